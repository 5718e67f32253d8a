// BlobProxy: bytes that native code handed over; the proxy owns them.
#pragma once

#include "tessary/native/fundil/Blob.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class BlobProxy : public WeakOrOwnedProxy<BlobProxy, Native::Blob> {
  TESSARY_PROXY_CLASS("DB", BlobProxy, Blob)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  int get_Size();
};

struct APIBlobProxyTypeConverter : ObjectConverter<BlobProxy, Native::Blob, OwnerThroughCreator> {};
TESSARY_CONVERTER(Blob, APIBlobProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
