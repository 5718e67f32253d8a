#include "tessary/proxy/services/APIExternalServiceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ExternalServiceProxy, ExternalService)

namespace {
Native::ExternalServiceOptions* ExternalServiceOptions_constructor() {
  return constructorShell().call(construct<Native::ExternalServiceOptions>);
}
}  // namespace

using N = Native::ExternalServiceOptions;
using GuidRef = const Native::GUIDvalue&;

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

}  // namespace Norvale::Tessary::Proxy
