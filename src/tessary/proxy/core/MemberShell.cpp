#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy::detail {

void throwNullReceiver(const FunctionId& member, const char* declaringClass) {
  throw ArgumentNullExceptionProxy(member, publicClassName(declaringClass));
}

void runUndo(void (*undo)(void*), void* context) noexcept {
  try {
    undo(context);
  } catch (...) {
  }
}

// Thrown inside the handlers, so it reaches the caller as the shell's InternalExceptionProxy.
void throwReceiverOfAnotherClass() { throw std::bad_cast(); }

}  // namespace Norvale::Tessary::Proxy::detail
