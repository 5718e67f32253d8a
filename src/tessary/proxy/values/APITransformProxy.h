// TransformProxy: a transform the proxy always owns, either copied from one native code lent, or taken from
// an Owner that native code handed over.
#pragma once

#include "tessary/native/fundil/Trf.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class TransformProxy : public OwnedOnlyProxy<TransformProxy, Native::Trf> {
  TESSARY_PROXY_CLASS("DB", TransformProxy, Trf)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  Ref<XYZProxy> get_Origin();
  void set_Origin(Ref<XYZProxy> origin);
  bool get_IsIdentity();
  Ref<XYZProxy> OfPoint(Ref<XYZProxy> point);
};

struct APITrfProxyTypeConverter : ObjectConverter<TransformProxy, Native::Trf, Copy, OwnerNewProxy, ValueReference> {};
TESSARY_CONVERTER(Trf, APITrfProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
