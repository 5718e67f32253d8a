// PlaneProxy: a plane that native code lends as a pointer to const or a reference. The proxy owns a copy
// (copyPlane) made through the creator registry, so later changes to the lent plane don't show in it. A plane
// handed over in an Owner becomes the proxy's own.
#pragma once

#include "tessary/native/geometry/Plane.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class PlaneProxy : public WeakOrOwnedProxy<PlaneProxy, Native::Plane> {
  TESSARY_PROXY_CLASS("DB", PlaneProxy, Plane)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  Ref<XYZProxy> get_Origin();
  Ref<XYZProxy> get_Normal();
};

struct APIPlaneProxyTypeConverter
    : ObjectConverter<PlaneProxy, Native::Plane, CopyThroughCreator, ValueReference, OwnerThroughCreator> {};
TESSARY_CONVERTER(Plane, APIPlaneProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
