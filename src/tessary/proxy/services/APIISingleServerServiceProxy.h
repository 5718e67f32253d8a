// A service that runs one server at a time: the active one of the document, or the default.
#pragma once

#include "tessary/proxy/services/APIIExternalServiceProxy.h"

namespace Norvale::Tessary::Proxy {

class ISingleServerServiceBase : public virtual IExternalServiceBase {
 public:
  using ManagedBase = IExternalServiceBase;
};

class ISingleServerServiceNativeWrapper
    : public DerivedProxy<ISingleServerServiceNativeWrapper, Native::ISingleServerService,
                          IExternalServiceNativeWrapper>,
      public virtual ISingleServerServiceBase {
  TESSARY_PROXY_CLASS("DB::ExternalService", ISingleServerServiceNativeWrapper, ISingleServerService)

 public:
  using DerivedProxy::DerivedProxy;
};

class ISingleServerServiceBridge : public ServiceBridgeOf<ISingleServerServiceBridge, Native::ISingleServerService,
                                                          ISingleServerServiceBase, ISingleServerServiceNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", ISingleServerService)
};

TESSARY_INTERFACE_CONVERTER(ISingleServerService)

}  // namespace Norvale::Tessary::Proxy
