/*
 * Builds and copies the state common to all event arguments, and applies the rule for cancelling.
 * The raiser is kept twice, as a raw AObject pointer and as a weak link, and the pointer is handed
 * out only while the link is alive. cancel() checks before it marks, so a refused call leaves the
 * flag unchanged.
 */
#include "tessary/native/database/events/TessaryAPIEventArgs.h"

#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

TessaryAPIEventArgs::TessaryAPIEventArgs(const EventSetup& setup)
    : raiser_(setup.raiser.object),
      raiserLink_(setup.raiser.link),
      document_(setup.document),
      cancellable_(setup.cancellable),
      modelModificationAllowed_(setup.modelModificationAllowed),
      appLimitation_(setup.appLimitation),
      docLimitation_(setup.docLimitation) {}

// Reads the raiser and document through their links, so copying after either has died stores null,
// not a stale pointer.
TessaryAPIEventArgs::TessaryAPIEventArgs(const TessaryAPIEventArgs& other)
    : MutableEvent(other),
      AObject(other),
      ReferenceableClass(other),
      raiser_(other.getRaisingObject()),
      raiserLink_(other.raiserLink_.ptr()),
      document_(other.getDocumentInternal()),
      cancellable_(other.cancellable_),
      modelModificationAllowed_(other.modelModificationAllowed_),
      appLimitation_(other.appLimitation_),
      docLimitation_(other.docLimitation_) {}

AObject* TessaryAPIEventArgs::getRaisingObject() const noexcept {
  return raiserLink_.ptr() != nullptr ? raiser_ : nullptr;
}

ADocument* TessaryAPIEventArgs::getDocumentInternal() const noexcept { return document_.ptr(); }

void TessaryAPIPreEventArgs::cancel() {
  if (!isCancellable()) throw InvalidOperationException(here(), "This event cannot be cancelled.");
  markCancelled();
}

}  // namespace Norvale::Tessary::Native
