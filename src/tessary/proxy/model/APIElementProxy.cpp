#include "tessary/proxy/model/APIElementProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ElementProxy, Element)

System::Ref<ElementIdProxy> ElementProxy::get_Id() { return shell(this).call(&Native::Element::getId); }

}  // namespace Norvale::Tessary::Proxy
