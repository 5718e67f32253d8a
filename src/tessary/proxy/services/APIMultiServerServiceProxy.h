// A service whose active servers, per document or for the application, run by its execution policy.
#pragma once

#include "tessary/proxy/services/APIExternalServiceProxy.h"

namespace Norvale::Tessary::Proxy {

class MultiServerServiceProxy
    : public DerivedProxy<MultiServerServiceProxy, Native::MultiServerService, ExternalServiceProxy> {
  TESSARY_PROXY_CLASS("DB::ExternalService", MultiServerServiceProxy, MultiServerService)

 public:
  using DerivedProxy::DerivedProxy;
  ExecutionPolicyProxy get_ExecutionPolicy();
  Ref<GuidList> GetActiveServerIds(Ref<DocumentProxy> document);
  Ref<GuidList> GetActiveServerIds();
  void SetActiveServers(Ref<GuidList> serverIds, Ref<DocumentProxy> document);
  void SetActiveServers(Ref<GuidList> serverIds);
  // A null document sets the application's choice.
  bool SetServerState(System::Guid serverId, Ref<DocumentProxy> document, bool bActive);
};

}  // namespace Norvale::Tessary::Proxy
