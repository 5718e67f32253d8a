// A service with one active server at a time, per document or for the application.
#pragma once

#include "tessary/proxy/services/APIExternalServiceProxy.h"

namespace Norvale::Tessary::Proxy {

class SingleServerServiceProxy
    : public DerivedProxy<SingleServerServiceProxy, Native::SingleServerService, ExternalServiceProxy> {
  TESSARY_PROXY_CLASS("DB::ExternalService", SingleServerServiceProxy, SingleServerService)

 public:
  using DerivedProxy::DerivedProxy;
  System::Guid GetActiveServerId(Ref<DocumentProxy> document);
  System::Guid GetActiveServerId();
  void SetActiveServer(System::Guid serverId, Ref<DocumentProxy> document);
  void SetActiveServer(System::Guid serverId);
  void UnsetActiveServer(Ref<DocumentProxy> document);
};

}  // namespace Norvale::Tessary::Proxy
