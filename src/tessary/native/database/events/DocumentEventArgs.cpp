/*
 * Fills in the event setup for the document life-cycle events, so that a caller passes only what
 * varies. Events raised before an operation take a cancellable flag, and those on an existing
 * document also bar saving while handlers run; creating and opening have no document yet and name
 * just a raiser. Events raised afterwards pass on the operation's status instead.
 */
#include "tessary/native/database/events/DocumentEventArgs.h"

#include "tessary/native/database/model/Document.h"

namespace Norvale::Tessary::Native {

template <>
void SelfRegisteringEventObserver<FailuresProcessingEventArgs>::handleBaseEvent(MutableEvent& event) {
  // The cast is unchecked: this observer must only ever be handed failures-processing arguments.
  handleEvent(static_cast<FailuresProcessingEventArgs&>(event));
}

// Handlers may still edit the model, since this comes before the save, but the limitation keeps
// them from starting another save inside this one.
DocumentSavingEventArgs::DocumentSavingEventArgs(ADocument* document, bool cancellable)
    : RaisedAs(EventSetup{.raiser = document,
                          .document = document,
                          .cancellable = cancellable,
                          .modelModificationAllowed = true,
                          .docLimitation = APILimitationNoSave}) {}

// The raiser is passed separately because the document may be null by now.
DocumentSavedEventArgs::DocumentSavedEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status)
    : RaisedAs(EventSetup{.raiser = raiser, .document = document}, status) {}

DocumentSavingAsEventArgs::DocumentSavingAsEventArgs(ADocument* document, AString pathName, bool isSavingAsCentralFile,
                                                     bool cancellable)
    : RaisedAs(EventSetup{.raiser = document,
                          .document = document,
                          .cancellable = cancellable,
                          .modelModificationAllowed = true,
                          .docLimitation = APILimitationNoSave}),
      pathName_(std::move(pathName)),
      central_(isSavingAsCentralFile) {}

DocumentSavedAsEventArgs::DocumentSavedAsEventArgs(RaisingObject raiser, ADocument* document,
                                                   TessaryAPIEventStatus status, AString originalPath,
                                                   bool isSavingAsCentralFile)
    : RaisedAs(EventSetup{.raiser = raiser, .document = document}, status),
      originalPath_(std::move(originalPath)),
      central_(isSavingAsCentralFile) {}

// Unlike the saving events, this does not ask for model modification. The id is read now, while
// the document exists: a document with id 12 gives 12, a null one gives -1.
DocumentClosingEventArgs::DocumentClosingEventArgs(ADocument* document, bool cancellable)
    : RaisedAs(EventSetup{
          .raiser = document, .document = document, .cancellable = cancellable, .docLimitation = APILimitationNoSave}),
      documentId_(document ? document->getDocumentId() : -1) {}

// The setup names no document, so the id is the only link to the one that closed.
DocumentClosedEventArgs::DocumentClosedEventArgs(RaisingObject raiser, TessaryAPIEventStatus status,
                                                 std::int32_t documentId)
    : RaisedAs(EventSetup{.raiser = raiser}, status), documentId_(documentId) {}

DocumentCreatingEventArgs::DocumentCreatingEventArgs(RaisingObject raiser, AString templateName, DocumentType type,
                                                     bool cancellable)
    : RaisedAs(EventSetup{.raiser = raiser, .cancellable = cancellable}),
      template_(std::move(templateName)),
      type_(type) {}

DocumentOpeningEventArgs::DocumentOpeningEventArgs(RaisingObject raiser, AString pathName, DocumentType type,
                                                   bool cancellable)
    : RaisedAs(EventSetup{.raiser = raiser, .cancellable = cancellable}), pathName_(std::move(pathName)), type_(type) {}

// The options are copied into the arguments. Edits made by handlers do not reach the caller's
// object, so the raiser must read them back through getOptions.
DocumentSynchronizingWithCentralEventArgs::DocumentSynchronizingWithCentralEventArgs(
    const EventSetup& setup, AString location, AString comments, const SynchronizeWithCentralOptions& options)
    : RaisedAs(setup), location_(std::move(location)), comments_(std::move(comments)), options_(options) {}

DocumentChangedEventArgs::DocumentChangedEventArgs(ADocument* document, UndoOperation operation,
                                                   crs_impl::Set<ElementId>& added, crs_impl::Set<ElementId>& modified,
                                                   crs_impl::Set<ElementId>& deleted, Arr<AString>& transactionNames)
    : RaisedAs(EventSetup{.raiser = document, .document = document}),
      operation_(operation),
      added_(added),
      modified_(modified),
      deleted_(deleted),
      transactionNames_(transactionNames) {}

}  // namespace Norvale::Tessary::Native
