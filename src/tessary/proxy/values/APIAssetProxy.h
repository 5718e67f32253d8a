// AssetProxy: a rendering asset of the document's library, referred to weakly; one lent as a pointer to
// const reads as IsReadOnly.
#pragma once

#include "tessary/native/database/values/RenderingAsset.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/values/ReadOnlyProxy.h"

namespace Norvale::Tessary::Proxy {

class AssetProxy : public WeakOrOwnedProxy<AssetProxy, Native::RenderingAsset, ReadOnlyProxy> {
  TESSARY_PROXY_CLASS("DB", AssetProxy, RenderingAsset)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  String get_Name();
};

struct APIRenderingAssetProxyTypeConverter : ObjectConverter<AssetProxy, Native::RenderingAsset, Registry, ReadOnly> {};
TESSARY_CONVERTER(RenderingAsset, APIRenderingAssetProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
