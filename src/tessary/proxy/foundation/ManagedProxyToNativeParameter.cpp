#include "tessary/proxy/foundation/ManagedProxyToNativeParameter.h"

#include <string>

#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace Norvale::Tessary::Proxy {

String ManagedProxyToNativeParameter::ToString() const {
  return String(std::string("The argument \"") + argName_ + "\" of " + functionId_.name().toUtf8() +
                (nullAllowed() ? " may be null." : " cannot be null."));
}

void throwNullArgument(const ManagedProxyToNativeParameter& descriptor, const FunctionId& converter) {
  throw ArgumentNullExceptionProxy(converter, descriptor.get_ArgName(), descriptor.ToString());
}

bool nullRuleAllowsConversion(bool isNull, const ManagedProxyToNativeParameter* descriptor,
                              const FunctionId& converter) {
  if (!isNull) return true;
  if (descriptor && !descriptor->nullAllowed()) throwNullArgument(*descriptor, converter);
  return false;
}

}  // namespace Norvale::Tessary::Proxy
