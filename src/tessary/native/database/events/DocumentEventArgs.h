#pragma once
// The arguments of the document events that the model raises itself: saving (under the document's path or a
// new one) and committed changes. See TessaryAPIEventArgs.h for their lifetime.
//
//   DocumentSavingEventArgs saving(document);   // raised by TessaryApplication::saveDocument
//   DocumentChangedEventArgs::getDispatcherStatic().registerObserver(id, &observer);

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Set.h"

namespace Norvale::Tessary::Native {

// Raised before a document is saved under its own path; cancellable.
class DocumentSavingEventArgs : public TessaryAPIPreDocEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSavingEventArgs, TessaryAPIPreDocEventArgs)

 public:
  explicit DocumentSavingEventArgs(ADocument* document, bool cancellable = true);
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic();
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }
};

// Raised after a save, or after it was cancelled or failed. A document closed by a saving handler is reported
// as Failed, with no document.
class DocumentSavedEventArgs : public TessaryAPIPostDocEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSavedEventArgs, TessaryAPIPostDocEventArgs)

 public:
  DocumentSavedEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status);
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic();
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }
};

// Raised before a document is saved under a new path; cancellable.
class DocumentSavingAsEventArgs : public TessaryAPIPreDocEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSavingAsEventArgs, TessaryAPIPreDocEventArgs)

 public:
  DocumentSavingAsEventArgs(ADocument* document, AString pathName, bool isSavingAsCentralFile, bool cancellable = true);
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic();
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }

  const AString& getPathName() const noexcept { return pathName_; }
  bool getIsSavingAsCentralFile() const noexcept { return central_; }

 private:
  AString pathName_;
  bool central_;
};

class DocumentSavedAsEventArgs : public TessaryAPIPostDocEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSavedAsEventArgs, TessaryAPIPostDocEventArgs)

 public:
  // originalPath: where the document was saved before, empty if never.
  DocumentSavedAsEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status,
                           AString originalPath, bool isSavingAsCentralFile);
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic();
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }

  const AString& getOriginalPath() const noexcept { return originalPath_; }
  bool getIsSavingAsCentralFile() const noexcept { return central_; }

 private:
  AString originalPath_;
  bool central_;
};

// What produced a DocumentChanged raise.
enum class UndoOperation : std::int32_t {
  TransactionCommitted = 0,
  TransactionRolledBack = 1,
  TransactionGroupRolledBack = 2,
  TransactionUndone = 3,
  TransactionRedone = 4,
};

// Raised after a transaction's changes are in the document, with the ids that it added, modified and
// deleted (each id in at most one of the three).
class DocumentChangedEventArgs : public TessaryAPISingleEventArgs {
  TESSARY_NATIVE_CLASS(DocumentChangedEventArgs, TessaryAPISingleEventArgs)

 public:
  // Takes the three sets and the names.
  DocumentChangedEventArgs(ADocument* document, UndoOperation operation, crs_impl::Set<ElementId>& added,
                           crs_impl::Set<ElementId>& modified, crs_impl::Set<ElementId>& deleted,
                           Arr<AString>& transactionNames);
  static EventDispatcher<MutableEventPolicy>& getDispatcherStatic();
  EventDispatcher<MutableEventPolicy>& getDispatcher() const override { return getDispatcherStatic(); }

  ADocument* getDocument() const noexcept { return getDocumentInternal(); }
  UndoOperation getOperation() const noexcept { return operation_; }
  const crs_impl::Set<ElementId>& getAddedElementIds() const noexcept { return added_; }
  const crs_impl::Set<ElementId>& getModifiedElementIds() const noexcept { return modified_; }
  const crs_impl::Set<ElementId>& getDeletedElementIds() const noexcept { return deleted_; }
  const Arr<AString>& getTransactionNames() const noexcept { return transactionNames_; }

 private:
  UndoOperation operation_;
  crs_impl::Set<ElementId> added_;
  crs_impl::Set<ElementId> modified_;
  crs_impl::Set<ElementId> deleted_;
  Arr<AString> transactionNames_;
};

}  // namespace Norvale::Tessary::Native
