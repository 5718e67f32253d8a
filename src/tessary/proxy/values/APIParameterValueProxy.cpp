/*
 * Registers ParameterValueProxy for its native type and passes reads and writes of the value to
 * the native object, keeping no copy of it here.
 */
#include "tessary/proxy/values/APIParameterValueProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ParameterValueProxy, ParameterValue)

double ParameterValueProxy::get_Value() { return shell(this).call(&Native::ParameterValue::getValue); }
void ParameterValueProxy::set_Value(double value) { shell(this).call(&Native::ParameterValue::setValue, value); }

}  // namespace Norvale::Tessary::Proxy
