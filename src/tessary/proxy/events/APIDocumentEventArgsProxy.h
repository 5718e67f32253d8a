// Argument proxies of the events about documents: their life cycle, worksharing, changes and failures.
#pragma once

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Dictionary.h"

namespace Norvale::Tessary::Proxy {

class ApplicationProxy;

enum class UndoOperationProxy : int32_t {
  TransactionCommitted = 0,
  TransactionRolledBack = 1,
  TransactionGroupRolledBack = 2,
  TransactionUndone = 3,
  TransactionRedone = 4,
};

TESSARY_EVENT_ARGS_CLASS(DocumentSaving, PreDoc)

TESSARY_EVENT_ARGS_CLASS(DocumentSaved, PostDoc)

class DocumentSavingAsEventArgsProxy
    : public DerivedProxy<DocumentSavingAsEventArgsProxy, Native::DocumentSavingAsEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentSavingAsEventArgsProxy, DocumentSavingAsEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_PathName();
  bool get_IsSavingAsCentralFile();
};

class DocumentSavedAsEventArgsProxy
    : public DerivedProxy<DocumentSavedAsEventArgsProxy, Native::DocumentSavedAsEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentSavedAsEventArgsProxy, DocumentSavedAsEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_OriginalPath();
  bool get_IsSavingAsCentralFile();
};

class DocumentClosingEventArgsProxy
    : public DerivedProxy<DocumentClosingEventArgsProxy, Native::DocumentClosingEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentClosingEventArgsProxy, DocumentClosingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  int32_t get_DocumentId();
};

class DocumentClosedEventArgsProxy
    : public DerivedProxy<DocumentClosedEventArgsProxy, Native::DocumentClosedEventArgs, TessaryAPIPostEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentClosedEventArgsProxy, DocumentClosedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  int32_t get_DocumentId();
};

class DocumentCreatingEventArgsProxy
    : public DerivedProxy<DocumentCreatingEventArgsProxy, Native::DocumentCreatingEventArgs,
                          TessaryAPIPreEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentCreatingEventArgsProxy, DocumentCreatingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Template();
  DocumentTypeProxy get_DocumentType();
};

TESSARY_EVENT_ARGS_CLASS(DocumentCreated, PostDoc)

class DocumentOpeningEventArgsProxy
    : public DerivedProxy<DocumentOpeningEventArgsProxy, Native::DocumentOpeningEventArgs,
                          TessaryAPIPreEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentOpeningEventArgsProxy, DocumentOpeningEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_PathName();
  DocumentTypeProxy get_DocumentType();
};

TESSARY_EVENT_ARGS_CLASS(DocumentOpened, PostDoc)

class DocumentSynchronizingWithCentralEventArgsProxy
    : public DerivedProxy<DocumentSynchronizingWithCentralEventArgsProxy,
                          Native::DocumentSynchronizingWithCentralEventArgs, TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentSynchronizingWithCentralEventArgsProxy,
                      DocumentSynchronizingWithCentralEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Location();
  String get_Comments();
  System::Ref<SynchronizeWithCentralOptionsProxy> get_Options();
};

TESSARY_EVENT_ARGS_CLASS(DocumentSynchronizedWithCentral, PostDoc)

TESSARY_EVENT_ARGS_CLASS(DocumentReloadingLatest, PreDoc)

class DocumentReloadedLatestEventArgsProxy
    : public DerivedProxy<DocumentReloadedLatestEventArgsProxy, Native::DocumentReloadedLatestEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentReloadedLatestEventArgsProxy, DocumentReloadedLatestEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Location();
  void set_Location(const String& location);
};

class DocumentWorksharingEnabledEventArgsProxy
    : public DerivedProxy<DocumentWorksharingEnabledEventArgsProxy, Native::DocumentWorksharingEnabledEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentWorksharingEnabledEventArgsProxy, DocumentWorksharingEnabledEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<DocumentProxy> GetDocument();
};

class PositionsSavedEventArgsProxy : public DerivedProxy<PositionsSavedEventArgsProxy, Native::PositionsSavedEventArgs,
                                                         TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", PositionsSavedEventArgsProxy, PositionsSavedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_LinkedFilePath();
  String get_Unit();
  double get_CustomScale();
};

class DocumentChangedEventArgsProxy
    : public DerivedProxy<DocumentChangedEventArgsProxy, Native::DocumentChangedEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentChangedEventArgsProxy, DocumentChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  using Ids = System::ICollection<System::Ref<ElementIdProxy>>;
  UndoOperationProxy get_Operation();
  System::Ref<Ids> GetAddedElementIds();
  System::Ref<Ids> GetAddedElementIds(const System::Ref<ElementFilterProxy>& filter);
  System::Ref<Ids> GetModifiedElementIds();
  System::Ref<Ids> GetModifiedElementIds(const System::Ref<ElementFilterProxy>& filter);
  System::Ref<System::ICollection<System::Ref<ElementIdProxy>>> GetDeletedElementIds();
  System::Ref<DocumentProxy> GetDocument();
  System::Ref<System::IList<String>> GetTransactionNames();
};

class FailuresProcessingEventArgsProxy
    : public DerivedProxy<FailuresProcessingEventArgsProxy, Native::FailuresProcessingEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FailuresProcessingEventArgsProxy, FailuresProcessingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<FailuresAccessorProxy> GetFailuresAccessor();
  FailureProcessingResultProxy GetProcessingResult();
  void SetProcessingResult(FailureProcessingResultProxy result);
};

class ElementTypeDuplicatingEventArgsProxy
    : public DerivedProxy<ElementTypeDuplicatingEventArgsProxy, Native::ElementTypeDuplicatingEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ElementTypeDuplicatingEventArgsProxy, ElementTypeDuplicatingEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_ElementTypeId();
};

class ElementTypeDuplicatedEventArgsProxy
    : public DerivedProxy<ElementTypeDuplicatedEventArgsProxy, Native::ElementTypeDuplicatedEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ElementTypeDuplicatedEventArgsProxy, ElementTypeDuplicatedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ElementIdProxy> get_OriginalElementTypeId();
  String get_NewName();
  System::Ref<ElementIdProxy> get_NewElementTypeId();
};

class FamilyLoadingIntoDocumentEventArgsProxy
    : public DerivedProxy<FamilyLoadingIntoDocumentEventArgsProxy, Native::FamilyLoadingIntoDocumentEventArgs,
                          TessaryAPIPreDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FamilyLoadingIntoDocumentEventArgsProxy, FamilyLoadingIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_FamilyName();
  String get_FamilyPath();
};

class FamilyLoadedIntoDocumentEventArgsProxy
    : public DerivedProxy<FamilyLoadedIntoDocumentEventArgsProxy, Native::FamilyLoadedIntoDocumentEventArgs,
                          TessaryAPIPostDocEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", FamilyLoadedIntoDocumentEventArgsProxy, FamilyLoadedIntoDocumentEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_FamilyName();
  String get_FamilyPath();
  System::Ref<ElementIdProxy> get_OriginalFamilyId();
  System::Ref<ElementIdProxy> get_NewFamilyId();
};

}  // namespace Norvale::Tessary::Proxy
