#include "tessary/proxy/values/APIBoundingBoxProxies.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

Ref<XYZProxy> OutlineProxy::get_MinimumPoint() { return shell(this).call(&Native::Outline::getMinimumPoint); }
Ref<XYZProxy> OutlineProxy::get_MaximumPoint() { return shell(this).call(&Native::Outline::getMaximumPoint); }
bool OutlineProxy::Contains(Ref<XYZProxy> point) {
  return shell(this).call(&Native::Outline::contains, required("point", point));
}

Ref<XYZProxy> BoundingBoxXYZProxy::get_Min() { return shell(this).call(&Native::BoundedSpace::getMin); }
Ref<XYZProxy> BoundingBoxXYZProxy::get_Max() { return shell(this).call(&Native::BoundedSpace::getMax); }

double BoundingBoxUVProxy::get_Width() { return shell(this).call(&Native::Envelope::getWidth); }
double BoundingBoxUVProxy::get_Height() { return shell(this).call(&Native::Envelope::getHeight); }

}  // namespace Norvale::Tessary::Proxy
