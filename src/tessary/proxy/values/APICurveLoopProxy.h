// CurveLoopProxy: a chain of curves, referred to when native code lends it and owned when it hands it over.
#pragma once

#include "tessary/native/geometry/CurveLoop.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class CurveLoopProxy : public WeakOrOwnedProxy<CurveLoopProxy, Native::CurveLoop> {
  TESSARY_PROXY_CLASS("DB", CurveLoopProxy, CurveLoop)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  int NumberOfCurves();
  double GetExactLength();
  bool IsOpen();
};

struct APICurveLoopProxyTypeConverter
    : ObjectConverter<CurveLoopProxy, Native::CurveLoop, Registry, OwnerThroughCreator> {};
TESSARY_CONVERTER(CurveLoop, APICurveLoopProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
