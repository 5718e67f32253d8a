// AddInIdProxy: the GUID that names an add-in. The proxy owns
// its id; native code only ever lends ids, which the proxy copies.
#pragma once

#include "tessary/native/fundil/AddInIds.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class AddInIdProxy : public OwnedOnlyProxy<AddInIdProxy, Native::AddInId> {
  TESSARY_PROXY_CLASS("DB", AddInIdProxy, AddInId)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  System::Guid GetGUID();
};

struct APIAddInIdProxyTypeConverter : ObjectConverter<AddInIdProxy, Native::AddInId> {};
TESSARY_CONVERTER(AddInId, APIAddInIdProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
