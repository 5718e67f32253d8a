// ReferenceProxy: a pick of an element or of a point on its geometry. It owns the pick when it took it from
// an Owner, and refers to it otherwise.
#pragma once

#include "tessary/native/geometry/Pick.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class ReferenceProxy : public WeakOrOwnedProxy<ReferenceProxy, Native::Pick> {
  TESSARY_PROXY_CLASS("DB", ReferenceProxy, Pick)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  const Native::Pick* getNativeObjectAsConstPick() const { return nativeObject(); }
  Ref<ElementIdProxy> get_ElementId();
  Ref<XYZProxy> get_GlobalPoint();
};

struct APIPickProxyTypeConverter : ObjectConverter<ReferenceProxy, Native::Pick, NewProxy, OwnerNewProxy, ConstOwner> {
};
TESSARY_CONVERTER(Pick, APIPickProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
