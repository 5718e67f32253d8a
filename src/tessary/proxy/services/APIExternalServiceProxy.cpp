#include "tessary/proxy/services/APIExternalServiceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ExternalServiceProxy, ExternalService)
TESSARY_REGISTER_PROXY(SingleServerServiceProxy, SingleServerService)
TESSARY_REGISTER_PROXY(MultiServerServiceProxy, MultiServerService)

namespace {
Native::ExternalServiceOptions* ExternalServiceOptions_constructor() {
  return constructorShell().call(construct<Native::ExternalServiceOptions>);
}
}  // namespace

using N = Native::ExternalServiceOptions;
using GuidRef = const Native::GUIDvalue&;
using Doc = const Native::ADocument*;
using SingleOwner = Native::Owner<Native::ISingleServerService>&;
using MultiOwner = Native::Owner<Native::IMultiServerService>&;

// --- ExternalServiceOptionsProxy ---------------------------------------------------------------------------

ExternalServiceOptionsProxy::ExternalServiceOptionsProxy() : OwnedOnlyProxy(ExternalServiceOptions_constructor()) {}

bool ExternalServiceOptionsProxy::get_IsPublic() { return shell(this).call(&N::getIsPublic); }
void ExternalServiceOptionsProxy::set_IsPublic(bool isPublic) {
  shell(this).call(&N::setIsPublic, optional("isPublic", isPublic));
}
bool ExternalServiceOptionsProxy::get_IsRecordable() { return shell(this).call(&N::getIsRecordable); }
void ExternalServiceOptionsProxy::set_IsRecordable(bool isRecordable) {
  shell(this).call(&N::setIsRecordable, optional("isRecordable", isRecordable));
}
bool ExternalServiceOptionsProxy::get_IsSelfsynchronizing() { return shell(this).call(&N::getIsSelfsynchronizing); }
void ExternalServiceOptionsProxy::set_IsSelfsynchronizing(bool isSelfsynchronizing) {
  shell(this).call(&N::setIsSelfsynchronizing, optional("isSelfsynchronizing", isSelfsynchronizing));
}
bool ExternalServiceOptionsProxy::get_SupportActivation() { return shell(this).call(&N::getSupportActivation); }
void ExternalServiceOptionsProxy::set_SupportActivation(bool SupportActivation) {
  shell(this).call(&N::setSupportActivation, optional("SupportActivation", SupportActivation));
}

// --- ExternalServiceProxy ----------------------------------------------------------------------------------

using S = Native::ExternalService;

Ref<ExternalServiceIdProxy> ExternalServiceProxy::get_ServiceId() { return shell(this).call(&S::getServiceId); }
String ExternalServiceProxy::get_Name() { return shell(this).call(&S::getName); }
String ExternalServiceProxy::get_Description() { return shell(this).call(&S::getDescription); }
String ExternalServiceProxy::get_VendorId() { return shell(this).call(&S::getVendorId); }
bool ExternalServiceProxy::get_IsSerializable() { return shell(this).call(&S::isRecordable); }
bool ExternalServiceProxy::get_SupportActivation() { return shell(this).call(&S::supportActivation); }
int32_t ExternalServiceProxy::get_NumberOfServers() { return shell(this).call(&S::getNumberOfServers); }
Ref<ExternalServiceOptionsProxy> ExternalServiceProxy::GetOptions() { return shell(this).call(&S::getOptions); }
System::Guid ExternalServiceProxy::GetPublicAccessKey() { return shell(this).call(&S::getPublicAccessKey); }
void ExternalServiceProxy::AddServer(Ref<IExternalServerBase> server) {
  shell(this).call(&S::addServer, required("server", server));
}
void ExternalServiceProxy::RemoveServer(System::Guid serverId) {
  shell(this).call(&S::removeServer, optional("serverId", serverId));
}
Ref<IExternalServerBase> ExternalServiceProxy::GetServer(System::Guid serverId) {
  return shell(this).call(&S::getServer, optional("serverId", serverId));
}
System::Guid ExternalServiceProxy::GetDefaultServerId() { return shell(this).call(&S::getDefaultServerId); }
Ref<GuidList> ExternalServiceProxy::GetRegisteredServerIds() { return shell(this).call(&S::getRegisteredServerIds); }
bool ExternalServiceProxy::IsRegisteredServerId(System::Guid serverId) {
  return shell(this).call(&S::isRegisteredServerId, optional("serverId", serverId));
}

// --- SingleServerServiceProxy and MultiServerServiceProxy ----------------------------------------------------

using Single = Native::SingleServerService;
using Multi = Native::MultiServerService;

System::Guid SingleServerServiceProxy::GetActiveServerId(Ref<DocumentProxy> document) {
  return shell(this).call(select<Doc>(&Single::getActiveServerId), required("document", document));
}
System::Guid SingleServerServiceProxy::GetActiveServerId() {
  return shell(this).call(select<>(&Single::getActiveServerId));
}
void SingleServerServiceProxy::SetActiveServer(System::Guid serverId, Ref<DocumentProxy> document) {
  shell(this).call(select<Native::GUIDvalue, Doc>(&Single::setActiveServer), optional("serverId", serverId),
                   required("document", document));
}
void SingleServerServiceProxy::SetActiveServer(System::Guid serverId) {
  shell(this).call(select<Native::GUIDvalue>(&Single::setActiveServer), optional("serverId", serverId));
}
void SingleServerServiceProxy::UnsetActiveServer(Ref<DocumentProxy> document) {
  shell(this).call(&Single::unsetActiveServer, required("document", document));
}

ExecutionPolicyProxy MultiServerServiceProxy::get_ExecutionPolicy() {
  return shell(this).call(&Multi::getExecutionPolicy);
}
Ref<GuidList> MultiServerServiceProxy::GetActiveServerIds(Ref<DocumentProxy> document) {
  return shell(this).call(select<Doc>(&Multi::getActiveServerIds), required("document", document));
}
Ref<GuidList> MultiServerServiceProxy::GetActiveServerIds() {
  return shell(this).call(select<>(&Multi::getActiveServerIds));
}
void MultiServerServiceProxy::SetActiveServers(Ref<GuidList> serverIds, Ref<DocumentProxy> document) {
  shell(this).call(select<const Native::Arr<Native::GUIDvalue>&, Doc>(&Multi::setActiveServers),
                   required("serverIds", serverIds), required("document", document));
}
void MultiServerServiceProxy::SetActiveServers(Ref<GuidList> serverIds) {
  shell(this).call(select<const Native::Arr<Native::GUIDvalue>&>(&Multi::setActiveServers),
                   required("serverIds", serverIds));
}
bool MultiServerServiceProxy::SetServerState(System::Guid serverId, Ref<DocumentProxy> document, bool bActive) {
  return shell(this).call(&Multi::setServerState, optional("serverId", serverId), optional("document", document),
                          optional("bActive", bActive));
}

// --- ExternalServiceRegistryProxy --------------------------------------------------------------------------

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
