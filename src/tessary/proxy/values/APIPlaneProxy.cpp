/*
 * Registers PlaneProxy for its native type and reads origin and normal from the native plane, each
 * handed back as a point proxy.
 */
#include "tessary/proxy/values/APIPlaneProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(PlaneProxy, Plane)

Ref<XYZProxy> PlaneProxy::get_Origin() { return shell(this).call(&Native::Plane::getOrigin); }
Ref<XYZProxy> PlaneProxy::get_Normal() { return shell(this).call(&Native::Plane::getNormal); }

}  // namespace Norvale::Tessary::Proxy
