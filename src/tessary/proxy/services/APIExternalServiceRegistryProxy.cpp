#include "tessary/proxy/services/APIExternalServiceRegistryProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using N = Native::ExternalServiceOptions;
using GuidRef = const Native::GUIDvalue&;
using SingleOwner = Native::Owner<Native::ISingleServerService>&;
using MultiOwner = Native::Owner<Native::IMultiServerService>&;
using NativeRegistry = Native::ExternalServiceRegistry;
using ServiceRegistryProxy = ExternalServiceRegistryProxy;

System::Guid ExternalServiceRegistryProxy::RegisterService(Ref<ISingleServerServiceBase> service,
                                                           System::Guid defaultServerId,
                                                           Ref<ExternalServiceOptionsProxy> options) {
  return shell<ServiceRegistryProxy>().call(select<SingleOwner, GuidRef, const N*>(&NativeRegistry::registerService),
                                            required("service", service), optional("defaultServerId", defaultServerId),
                                            optional("options", options));
}
System::Guid ExternalServiceRegistryProxy::RegisterService(Ref<ISingleServerServiceBase> service,
                                                           Ref<ExternalServiceOptionsProxy> options) {
  return shell<ServiceRegistryProxy>().call(select<SingleOwner, const N*>(&NativeRegistry::registerService),
                                            required("service", service), optional("options", options));
}
System::Guid ExternalServiceRegistryProxy::RegisterService(Ref<IMultiServerServiceBase> service,
                                                           Ref<ExternalServiceOptionsProxy> options,
                                                           ExecutionPolicyProxy policy) {
  return shell<ServiceRegistryProxy>().call(
      select<MultiOwner, const N*, Native::ExecutionPolicy::Enum>(&NativeRegistry::registerService),
      required("service", service), optional("options", options), optional("policy", policy));
}
Ref<ExternalServiceProxy> ExternalServiceRegistryProxy::GetService(Ref<ExternalServiceIdProxy> serviceId) {
  return shell<ServiceRegistryProxy>().call(&NativeRegistry::getService, required("serviceId", serviceId));
}
Ref<System::IList<Ref<ExternalServiceProxy>>> ExternalServiceRegistryProxy::GetServices() {
  return shell<ServiceRegistryProxy>().call(&NativeRegistry::getServices);
}
ExternalServiceResultProxy ExternalServiceRegistryProxy::ExecuteService(System::Guid executionKey,
                                                                        System::Guid serverId,
                                                                        Ref<IExternalDataBase> data) {
  return shell<ServiceRegistryProxy>().call(
      select<GuidRef, GuidRef, Native::IExternalData*>(&NativeRegistry::executeService),
      optional("executionKey", executionKey), optional("serverId", serverId), required("data", data));
}
ExternalServiceResultProxy ExternalServiceRegistryProxy::ExecuteService(System::Guid executionKey,
                                                                        Ref<DocumentProxy> document,
                                                                        Ref<IExternalDataBase> data) {
  return shell<ServiceRegistryProxy>().call(
      select<GuidRef, Native::ADocument*, Native::IExternalData*>(&NativeRegistry::executeService),
      optional("executionKey", executionKey), required("document", document), required("data", data));
}
ExternalServiceResultProxy ExternalServiceRegistryProxy::ExecuteService(System::Guid executionKey,
                                                                        Ref<IExternalDataBase> data) {
  return shell<ServiceRegistryProxy>().call(select<GuidRef, Native::IExternalData*>(&NativeRegistry::executeService),
                                            optional("executionKey", executionKey), required("data", data));
}

}  // namespace Norvale::Tessary::Proxy
