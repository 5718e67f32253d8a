// Proxies of externally tagged geometry: the tag itself (a copy the proxy owns), the tagged objects seen
// through their common base (referred to), and the tagged non-solid objects (a clone the proxy owns).
#pragma once

#include "tessary/native/geometry/ExternalGeometry.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class ExternalGeometryIdProxy : public OwnedOnlyProxy<ExternalGeometryIdProxy, Native::ExternalGeometryId> {
  TESSARY_PROXY_CLASS("DB", ExternalGeometryIdProxy, ExternalGeometryId)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  String ToString() const override;
};

class ExternallyTaggedGeometryObjectProxy
    : public WeakOrOwnedProxy<ExternallyTaggedGeometryObjectProxy, Native::ExternallyTaggedGeometryBase> {
  TESSARY_PROXY_CLASS("DB", ExternallyTaggedGeometryObjectProxy, ExternallyTaggedGeometryBase)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  System::Ref<ExternalGeometryIdProxy> get_ExternalId();
};

class ExternallyTaggedNonBRepsProxy
    : public OwnedOnlyProxy<ExternallyTaggedNonBRepsProxy, Native::ExternallyTaggedGeometryObjects> {
  TESSARY_PROXY_CLASS("DB", ExternallyTaggedNonBRepsProxy, ExternallyTaggedGeometryObjects)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  int get_Count();
};

struct APIExternalGeometryIdProxyTypeConverter
    : ObjectConverter<ExternalGeometryIdProxy, Native::ExternalGeometryId, Copy, ValueReference> {};
struct APIExternallyTaggedGeometryBaseProxyTypeConverter
    : ObjectConverter<ExternallyTaggedGeometryObjectProxy, Native::ExternallyTaggedGeometryBase, Registry> {};
struct APIExternallyTaggedGeometryObjectsProxyTypeConverter
    : ObjectConverter<ExternallyTaggedNonBRepsProxy, Native::ExternallyTaggedGeometryObjects, Clone, ValueReference> {};
TESSARY_CONVERTER(ExternalGeometryId, APIExternalGeometryIdProxyTypeConverter)
TESSARY_CONVERTER(ExternallyTaggedGeometryBase, APIExternallyTaggedGeometryBaseProxyTypeConverter)
TESSARY_CONVERTER(ExternallyTaggedGeometryObjects, APIExternallyTaggedGeometryObjectsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
