/*
 * Out-of-line failure paths of the member shell, which turn whatever a member's body threw into
 * the exception its caller sees.
 */
#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy::detail {

void throwNullReceiver(const char* file, int line, const char* scope, const char* member, const char* declaringClass) {
  throw ArgumentNullExceptionProxy(FunctionId{file, line, scope, member}, publicClassName(declaringClass));
}

void translateFailure(const char* file, int line, const char* scope, const char* member) {
  const FunctionId id{file, line, scope, member};
  try {
    // Needs an exception in flight: called outside a catch block, this bare rethrow would end the
    // process through std::terminate.
    throw;
  } catch (const NullReceiverFailure& failure) {
    throw ArgumentNullExceptionProxy(id, publicClassName(failure.declaringClass));
  } catch (...) {
    translateCurrentException(id);
  }
}

void runUndo(void (*undo)(void*), void* context) noexcept {
  try {
    // An exception leaving this noexcept function would terminate; once swallowed here, the
    // original failure is again the current one for translateFailure to rethrow.
    undo(context);
  } catch (...) {
  }
}

// Thrown inside the handlers, so it reaches the caller as the shell's InternalExceptionProxy.
void throwReceiverOfAnotherClass() { throw std::bad_cast(); }

}  // namespace Norvale::Tessary::Proxy::detail
