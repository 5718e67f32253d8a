/*
 * Reads the element id and the global point from the native pick and returns them as value
 * proxies.
 */
#include "tessary/proxy/values/APIReferenceProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

Ref<ElementIdProxy> ReferenceProxy::get_ElementId() { return shell(this).call(&Native::Pick::getElementId); }
Ref<XYZProxy> ReferenceProxy::get_GlobalPoint() { return shell(this).call(&Native::Pick::getGlobalPoint); }

}  // namespace Norvale::Tessary::Proxy
