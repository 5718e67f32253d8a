// ApplicationProxy: the front of the running native application.
#pragma once

#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class ApplicationProxy : public WeakOrOwnedProxy<ApplicationProxy, Native::TessaryApplication> {
  TESSARY_PROXY_CLASS("ApplicationServices", ApplicationProxy, TessaryApplication)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

  // Points the proxy at another application; warns when that leaves it without a live one.
  void setTessaryApplication(Native::TessaryApplication* application);
};

struct APITessaryApplicationProxyTypeConverter
    : ObjectConverter<ApplicationProxy, Native::TessaryApplication, Registry> {};
TESSARY_CONVERTER(TessaryApplication, APITessaryApplicationProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
