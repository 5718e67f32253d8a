/*
 * Turns a handler's cancel request into a mark on the arguments, or throws before marking
 * anything.
 */
#include "tessary/native/database/events/ApplicationEventArgs.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void ProgressChangedEventArgs::cancel() {
  if (!isCancellable()) throw InvalidOperationException(here(), "This operation cannot be cancelled.");
  markCancelled();
}

}  // namespace Norvale::Tessary::Native
