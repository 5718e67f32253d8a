#include "tessary/native/database/events/DocumentEventArgs.h"

#include "tessary/native/database/model/Element.h"

namespace Norvale::Tessary::Native {
namespace {

// Dispatchers are never destroyed: observers may unregister while statics are torn down at exit.
template <class Args>
EventDispatcher<MutableEventPolicy>& dispatcherOf() {
  static auto* const dispatcher = new EventDispatcher<MutableEventPolicy>;
  return *dispatcher;
}

}  // namespace

DocumentSavingEventArgs::DocumentSavingEventArgs(ADocument* document, bool cancellable)
    : TessaryAPIPreDocEventArgs({.raiser = document,
                                 .document = document,
                                 .cancellable = cancellable,
                                 .modelModificationAllowed = true,
                                 .docLimitation = APILimitationNoSave}) {}

EventDispatcher<MutableEventPolicy>& DocumentSavingEventArgs::getDispatcherStatic() {
  return dispatcherOf<DocumentSavingEventArgs>();
}

DocumentSavedEventArgs::DocumentSavedEventArgs(RaisingObject raiser, ADocument* document, TessaryAPIEventStatus status)
    : TessaryAPIPostDocEventArgs({.raiser = raiser, .document = document}, status) {}

EventDispatcher<MutableEventPolicy>& DocumentSavedEventArgs::getDispatcherStatic() {
  return dispatcherOf<DocumentSavedEventArgs>();
}

DocumentSavingAsEventArgs::DocumentSavingAsEventArgs(ADocument* document, AString pathName, bool isSavingAsCentralFile,
                                                     bool cancellable)
    : TessaryAPIPreDocEventArgs({.raiser = document,
                                 .document = document,
                                 .cancellable = cancellable,
                                 .modelModificationAllowed = true,
                                 .docLimitation = APILimitationNoSave}),
      pathName_(std::move(pathName)),
      central_(isSavingAsCentralFile) {}

EventDispatcher<MutableEventPolicy>& DocumentSavingAsEventArgs::getDispatcherStatic() {
  return dispatcherOf<DocumentSavingAsEventArgs>();
}

DocumentSavedAsEventArgs::DocumentSavedAsEventArgs(RaisingObject raiser, ADocument* document,
                                                   TessaryAPIEventStatus status, AString originalPath,
                                                   bool isSavingAsCentralFile)
    : TessaryAPIPostDocEventArgs({.raiser = raiser, .document = document}, status),
      originalPath_(std::move(originalPath)),
      central_(isSavingAsCentralFile) {}

EventDispatcher<MutableEventPolicy>& DocumentSavedAsEventArgs::getDispatcherStatic() {
  return dispatcherOf<DocumentSavedAsEventArgs>();
}

DocumentChangedEventArgs::DocumentChangedEventArgs(ADocument* document, UndoOperation operation,
                                                   crs_impl::Set<ElementId>& added, crs_impl::Set<ElementId>& modified,
                                                   crs_impl::Set<ElementId>& deleted, Arr<AString>& transactionNames)
    : TessaryAPISingleEventArgs({.raiser = document, .document = document}),
      operation_(operation),
      added_(added),
      modified_(modified),
      deleted_(deleted),
      transactionNames_(transactionNames) {}

EventDispatcher<MutableEventPolicy>& DocumentChangedEventArgs::getDispatcherStatic() {
  return dispatcherOf<DocumentChangedEventArgs>();
}

}  // namespace Norvale::Tessary::Native
