/*
 * Forwards to the native transform that the proxy owns, converting points on the way in and out.
 * set_Origin changes that transform itself, while OfPoint hands its result back as another point.
 */
#include "tessary/proxy/values/APITransformProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

Ref<XYZProxy> TransformProxy::get_Origin() { return shell(this).call(&Native::Trf::getOrigin); }
void TransformProxy::set_Origin(Ref<XYZProxy> origin) {
  shell(this).call(&Native::Trf::setOrigin, required("origin", origin));
}
bool TransformProxy::get_IsIdentity() { return shell(this).call(&Native::Trf::isIdentity); }
Ref<XYZProxy> TransformProxy::OfPoint(Ref<XYZProxy> point) {
  return shell(this).call(&Native::Trf::ofPoint, required("point", point));
}

}  // namespace Norvale::Tessary::Proxy
