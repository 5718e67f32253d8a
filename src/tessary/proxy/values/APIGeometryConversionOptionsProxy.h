// GeometryConversionOptionsProxy: a consumer's conversion options, lent to an add-in; the proxy refers to
// them and reads dead once the consumer is done.
#pragma once

#include "tessary/native/geometry/GeometryConversionOptions.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class GeometryConversionOptionsProxy
    : public WeakOrOwnedProxy<GeometryConversionOptionsProxy, Native::QTXTessaryConsumerGeometryConversionOptions> {
  TESSARY_PROXY_CLASS("DB", GeometryConversionOptionsProxy, QTXTessaryConsumerGeometryConversionOptions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  double get_Tolerance();
  void set_Tolerance(double tolerance);
  bool get_IncludeInvisible();
};

struct APIQTXTessaryConsumerGeometryConversionOptionsProxyTypeConverter
    : ObjectConverter<GeometryConversionOptionsProxy, Native::QTXTessaryConsumerGeometryConversionOptions, NewProxy> {};
TESSARY_CONVERTER(QTXTessaryConsumerGeometryConversionOptions,
                  APIQTXTessaryConsumerGeometryConversionOptionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
