#pragma once
// The arguments of the events about documents: their life cycle, worksharing, changes and failures. See
// TessaryAPIEventArgs.h for their lifetime.
//
//   DocumentSavingEventArgs saving(document);   // raised by TessaryApplication::saveDocument
//   DocumentChangedEventArgs::getDispatcherStatic().registerObserver(id, &observer);
//
// The operations of TessaryApplication and Transaction raise the life-cycle and change events themselves;
// a host raises the others with arguments it builds from an EventSetup.

#include "tessary/native/database/callbacks/Failures.h"
#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/filters/ElementFilter.h"
#include "tessary/native/database/worksharing/SynchronizeWithCentralOptions.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/native/fundil/events/SelfRegisteringEventObserver.h"

namespace Norvale::Tessary::Native {

enum class DocumentType : std::int32_t { Project = 0, ProjectTemplate = 1, Family = 2, FamilyTemplate = 3 };

// --- Life cycle ---------------------------------------------------------------------------------------------

// Raised before a document is saved under its own path; cancellable.
class DocumentSavingEventArgs : public RaisedAs<DocumentSavingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSavingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  explicit DocumentSavingEventArgs(ADocument* document, bool cancellable = true);
};

// Raised after a save, or after it was cancelled or failed. A document closed by a saving handler is reported
// as Failed, with no document.
class DocumentSavedEventArgs : public RaisedAs<DocumentSavedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSavedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  DocumentSavedEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status);
};

// Raised before a document is saved under a new path; cancellable.
class DocumentSavingAsEventArgs : public RaisedAs<DocumentSavingAsEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSavingAsEventArgs, TessaryAPIPreDocEventArgs)

 public:
  DocumentSavingAsEventArgs(ADocument* document, AString pathName, bool isSavingAsCentralFile, bool cancellable = true);
  const AString& getPathName() const noexcept { return pathName_; }
  bool getIsSavingAsCentralFile() const noexcept { return central_; }

 private:
  AString pathName_;
  bool central_;
};

class DocumentSavedAsEventArgs : public RaisedAs<DocumentSavedAsEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSavedAsEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // originalPath: where the document was saved before, empty if never.
  DocumentSavedAsEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status,
                           AString originalPath, bool isSavingAsCentralFile);
  const AString& getOriginalPath() const noexcept { return originalPath_; }
  bool getIsSavingAsCentralFile() const noexcept { return central_; }

 private:
  AString originalPath_;
  bool central_;
};

// Raised before a document is closed; cancellable.
class DocumentClosingEventArgs : public RaisedAs<DocumentClosingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentClosingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  explicit DocumentClosingEventArgs(ADocument* document, bool cancellable = true);
  std::int32_t getDocumentId() const noexcept { return documentId_; }

 private:
  std::int32_t documentId_;
};

// Raised by the application after a close; the document is gone, only its id is left.
class DocumentClosedEventArgs : public RaisedAs<DocumentClosedEventArgs, TessaryAPIPostEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentClosedEventArgs, TessaryAPIPostEventArgs)

 public:
  DocumentClosedEventArgs(RaisingObject raiser, TessaryAPIEventStatus status, std::int32_t documentId);
  std::int32_t getDocumentId() const noexcept { return documentId_; }

 private:
  std::int32_t documentId_;
};

// Raised by the application before it creates a document; cancellable.
class DocumentCreatingEventArgs : public RaisedAs<DocumentCreatingEventArgs, TessaryAPIPreEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentCreatingEventArgs, TessaryAPIPreEventArgs)

 public:
  DocumentCreatingEventArgs(RaisingObject raiser, AString templateName, DocumentType type, bool cancellable = true);
  const AString& getTemplate() const noexcept { return template_; }
  DocumentType getDocumentType() const noexcept { return type_; }

 private:
  AString template_;
  DocumentType type_;
};

class DocumentCreatedEventArgs : public RaisedAs<DocumentCreatedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentCreatedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup, status)
};

// Raised by the application before it opens a file; cancellable.
class DocumentOpeningEventArgs : public RaisedAs<DocumentOpeningEventArgs, TessaryAPIPreEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentOpeningEventArgs, TessaryAPIPreEventArgs)

 public:
  DocumentOpeningEventArgs(RaisingObject raiser, AString pathName, DocumentType type, bool cancellable = true);
  const AString& getPathName() const noexcept { return pathName_; }
  DocumentType getDocumentType() const noexcept { return type_; }

 private:
  AString pathName_;
  DocumentType type_;
};

class DocumentOpenedEventArgs : public RaisedAs<DocumentOpenedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentOpenedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup, status)
};

// --- Worksharing --------------------------------------------------------------------------------------------

// The arguments own the options that the synchronisation will use; handlers see them live.
class DocumentSynchronizingWithCentralEventArgs
    : public RaisedAs<DocumentSynchronizingWithCentralEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSynchronizingWithCentralEventArgs, TessaryAPIPreDocEventArgs)

 public:
  DocumentSynchronizingWithCentralEventArgs(const EventSetup& setup, AString location, AString comments,
                                            const SynchronizeWithCentralOptions& options);
  const AString& getLocation() const noexcept { return location_; }
  const AString& getComments() const noexcept { return comments_; }
  SynchronizeWithCentralOptions* getOptions() noexcept { return &options_; }

 private:
  AString location_;
  AString comments_;
  SynchronizeWithCentralOptions options_;
};

class DocumentSynchronizedWithCentralEventArgs
    : public RaisedAs<DocumentSynchronizedWithCentralEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentSynchronizedWithCentralEventArgs, TessaryAPIPostDocEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup, status)
};

class DocumentReloadingLatestEventArgs : public RaisedAs<DocumentReloadingLatestEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentReloadingLatestEventArgs, TessaryAPIPreDocEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
};

// A handler may say where the reloaded model came from; the raiser reads it back.
class DocumentReloadedLatestEventArgs : public RaisedAs<DocumentReloadedLatestEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentReloadedLatestEventArgs, TessaryAPIPostDocEventArgs)

 public:
  DocumentReloadedLatestEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, AString location)
      : RaisedAs(setup, status), location_(std::move(location)) {}
  const AString& getLocation() const noexcept { return location_; }
  void setLocation(const AString& location) { location_ = location; }

 private:
  AString location_;
};

class DocumentWorksharingEnabledEventArgs
    : public RaisedAs<DocumentWorksharingEnabledEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentWorksharingEnabledEventArgs, TessaryAPISingleEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
  ADocument* getDocument() const noexcept { return getDocumentInternal(); }
};

class PositionsSavedEventArgs : public RaisedAs<PositionsSavedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(PositionsSavedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  PositionsSavedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, AString linkedFilePath, AString unit,
                          double customScale)
      : RaisedAs(setup, status),
        linkedFilePath_(std::move(linkedFilePath)),
        unit_(std::move(unit)),
        customScale_(customScale) {}
  const AString& getLinkedFilePath() const noexcept { return linkedFilePath_; }
  const AString& getUnit() const noexcept { return unit_; }
  double getCustomScale() const noexcept { return customScale_; }

 private:
  AString linkedFilePath_;
  AString unit_;
  double customScale_;
};

// --- Changes and failures -----------------------------------------------------------------------------------

// What produced a DocumentChanged raise.
enum class UndoOperation : std::int32_t {
  TransactionCommitted = 0,
  TransactionRolledBack = 1,
  TransactionGroupRolledBack = 2,
  TransactionUndone = 3,
  TransactionRedone = 4,
};

// Raised after a transaction's changes are in the document, or after a rollback took them out, with the ids
// that the operation added, modified and deleted (each id in at most one of the three).
class DocumentChangedEventArgs : public RaisedAs<DocumentChangedEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(DocumentChangedEventArgs, TessaryAPISingleEventArgs)

 public:
  // Takes the three sets and the names.
  DocumentChangedEventArgs(ADocument* document, UndoOperation operation, crs_impl::Set<ElementId>& added,
                           crs_impl::Set<ElementId>& modified, crs_impl::Set<ElementId>& deleted,
                           Arr<AString>& transactionNames);

  ADocument* getDocument() const noexcept { return getDocumentInternal(); }
  UndoOperation getOperation() const noexcept { return operation_; }
  const crs_impl::Set<ElementId>& getAddedElementIds() const noexcept { return added_; }
  const crs_impl::Set<ElementId>& getModifiedElementIds() const noexcept { return modified_; }
  // Only the ids whose element, in the document as it is now, passes the filter.
  crs_impl::Set<ElementId> getAddedElementIds(const ElementFilter& filter) const {
    return filter.filter(getDocument(), added_);
  }
  crs_impl::Set<ElementId> getModifiedElementIds(const ElementFilter& filter) const {
    return filter.filter(getDocument(), modified_);
  }
  const crs_impl::Set<ElementId>& getDeletedElementIds() const noexcept { return deleted_; }
  const Arr<AString>& getTransactionNames() const noexcept { return transactionNames_; }

 private:
  UndoOperation operation_;
  crs_impl::Set<ElementId> added_;
  crs_impl::Set<ElementId> modified_;
  crs_impl::Set<ElementId> deleted_;
  Arr<AString> transactionNames_;
};

// Raised while a transaction ends with failures; a handler answers through the processing result, which the
// raiser reads back. The accessor belongs to the raiser.
class FailuresProcessingEventArgs : public RaisedAs<FailuresProcessingEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(FailuresProcessingEventArgs, TessaryAPISingleEventArgs)

 public:
  FailuresProcessingEventArgs(const EventSetup& setup, FailuresAccessor* accessor)
      : RaisedAs(setup), accessor_(accessor) {}
  FailuresAccessor* getFailuresAccessor() const noexcept { return accessor_; }
  FailureProcessingResult::Enum getProcessingResult() const noexcept { return result_; }
  void setProcessingResult(FailureProcessingResult::Enum result) noexcept { result_ = result; }

 private:
  FailuresAccessor* accessor_;
  FailureProcessingResult::Enum result_ = FailureProcessingResult::Continue;
};

// The failures event's observers are entered through the model's own definition, in DocumentEventArgs.cpp.
template <>
void SelfRegisteringEventObserver<FailuresProcessingEventArgs>::handleBaseEvent(MutableEvent& event);

class ElementTypeDuplicatingEventArgs : public RaisedAs<ElementTypeDuplicatingEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(ElementTypeDuplicatingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  ElementTypeDuplicatingEventArgs(const EventSetup& setup, ElementId elementTypeId)
      : RaisedAs(setup), elementTypeId_(elementTypeId) {}
  ElementId getElementTypeId() const noexcept { return elementTypeId_; }

 private:
  ElementId elementTypeId_;
};

class ElementTypeDuplicatedEventArgs : public RaisedAs<ElementTypeDuplicatedEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(ElementTypeDuplicatedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  ElementTypeDuplicatedEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, ElementId originalId,
                                 AString newName, ElementId newId)
      : RaisedAs(setup, status), originalId_(originalId), newName_(std::move(newName)), newId_(newId) {}
  ElementId getOriginalElementTypeId() const noexcept { return originalId_; }
  const AString& getNewName() const noexcept { return newName_; }
  ElementId getNewElementTypeId() const noexcept { return newId_; }

 private:
  ElementId originalId_;
  AString newName_;
  ElementId newId_;
};

class FamilyLoadingIntoDocumentEventArgs
    : public RaisedAs<FamilyLoadingIntoDocumentEventArgs, TessaryAPIPreDocEventArgs> {
  TESSARY_NATIVE_CLASS(FamilyLoadingIntoDocumentEventArgs, TessaryAPIPreDocEventArgs)

 public:
  FamilyLoadingIntoDocumentEventArgs(const EventSetup& setup, AString familyName, AString familyPath)
      : RaisedAs(setup), familyName_(std::move(familyName)), familyPath_(std::move(familyPath)) {}
  const AString& getFamilyName() const noexcept { return familyName_; }
  const AString& getFamilyPath() const noexcept { return familyPath_; }

 private:
  AString familyName_;
  AString familyPath_;
};

class FamilyLoadedIntoDocumentEventArgs
    : public RaisedAs<FamilyLoadedIntoDocumentEventArgs, TessaryAPIPostDocEventArgs> {
  TESSARY_NATIVE_CLASS(FamilyLoadedIntoDocumentEventArgs, TessaryAPIPostDocEventArgs)

 public:
  FamilyLoadedIntoDocumentEventArgs(const EventSetup& setup, TessaryAPIEventStatus status, AString familyName,
                                    AString familyPath, ElementId originalFamilyId, ElementId newFamilyId)
      : RaisedAs(setup, status),
        familyName_(std::move(familyName)),
        familyPath_(std::move(familyPath)),
        originalFamilyId_(originalFamilyId),
        newFamilyId_(newFamilyId) {}
  const AString& getFamilyName() const noexcept { return familyName_; }
  const AString& getFamilyPath() const noexcept { return familyPath_; }
  ElementId getOriginalFamilyId() const noexcept { return originalFamilyId_; }
  ElementId getNewFamilyId() const noexcept { return newFamilyId_; }

 private:
  AString familyName_;
  AString familyPath_;
  ElementId originalFamilyId_;
  ElementId newFamilyId_;
};

}  // namespace Norvale::Tessary::Native
