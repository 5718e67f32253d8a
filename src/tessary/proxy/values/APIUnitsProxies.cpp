/*
 * Forwards reads of type ids, format options and units to the native objects. Only UnitsProxy is
 * registered, because its converter copies through the creator, while the other two copy directly.
 */
#include "tessary/proxy/values/APIUnitsProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(UnitsProxy, AUnits)

String KelmTypeIdProxy::get_TypeId() { return shell(this).call(&Native::KelmTypeId::getTypeId); }
bool KelmTypeIdProxy::Empty() { return shell(this).call(&Native::KelmTypeId::empty); }

double FormatOptionsProxy::get_Accuracy() { return shell(this).call(&Native::FormatOptions::getAccuracy); }
bool FormatOptionsProxy::get_UseDefault() { return shell(this).call(&Native::FormatOptions::getUseDefault); }

System::Ref<FormatOptionsProxy> UnitsProxy::GetFormatOptions(System::Ref<KelmTypeIdProxy> quantityTypeId) {
  // The result owns a copy of the options, so it doesn't follow a later SetFormatOptions.
  return shell(this).call(&Native::AUnits::getFormatOptions, required("quantityTypeId", quantityTypeId));
}
void UnitsProxy::SetFormatOptions(System::Ref<KelmTypeIdProxy> quantityTypeId,
                                  System::Ref<FormatOptionsProxy> options) {
  // Each argument is wrapped with its own name, so that a refusal can tell which of the two it
  // concerns.
  shell(this).call(&Native::AUnits::setFormatOptions, required("quantityTypeId", quantityTypeId),
                   required("options", options));
}

}  // namespace Norvale::Tessary::Proxy
