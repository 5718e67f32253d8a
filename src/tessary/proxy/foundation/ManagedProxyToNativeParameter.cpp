/*
 * Raises the exception for a null argument, with a message that names the argument and the
 * function it belongs to.
 */
#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"

#include <string>

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

String ManagedProxyToNativeParameter::ToString() const {
  return String(std::string("The argument \"") + argName_ + "\" of " + functionId_.name().toUtf8() +
                (nullAllowed() ? " may be null." : " cannot be null."));
}

// The exception is attributed to the converter that met the null, while its text names the
// function stored in the descriptor.
void throwNullArgument(const ManagedProxyToNativeParameter& descriptor, const FunctionId& converter) {
  throw ArgumentNullExceptionProxy(converter, descriptor.get_ArgName(), descriptor.ToString());
}

}  // namespace Norvale::Tessary::Proxy
