// FailureMessageKeyProxy: the key of a posted failure message, as a copy the proxy owns.
#pragma once

#include "tessary/native/database/values/FailureMessageKey.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class FailureMessageKeyProxy : public OwnedOnlyProxy<FailureMessageKeyProxy, Native::FailureMessageKey> {
  TESSARY_PROXY_CLASS("DB", FailureMessageKeyProxy, FailureMessageKey)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

struct APIFailureMessageKeyProxyTypeConverter
    : ObjectConverter<FailureMessageKeyProxy, Native::FailureMessageKey, Copy> {};
TESSARY_CONVERTER(FailureMessageKey, APIFailureMessageKeyProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
