#include "tessary/proxy/services/APIIExternalServiceProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalService)

Ref<ExternalServiceIdProxy> IExternalServiceNativeWrapper::GetServiceId() {
  return shell(this).call(&Native::IExternalService::getServiceId);
}
String IExternalServiceNativeWrapper::GetName() { return shell(this).call(&Native::IExternalService::getName); }
String IExternalServiceNativeWrapper::GetVendorId() { return shell(this).call(&Native::IExternalService::getVendorId); }
String IExternalServiceNativeWrapper::GetDescription() {
  return shell(this).call(&Native::IExternalService::getDescription);
}
bool IExternalServiceNativeWrapper::IsValidServer(Ref<IExternalServerBase> server) {
  return shell(this).call(&Native::IExternalService::isValidServer, required("server", server));
}
bool IExternalServiceNativeWrapper::Execute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document,
                                            Ref<IExternalDataBase> data) {
  return shell(this).call(&Native::IExternalService::execute, required("server", server),
                          optional("document", document), required("data", data));
}
DisparityResponseProxy IExternalServiceNativeWrapper::OnServersDisparity(Ref<DocumentProxy> document,
                                                                         Ref<GuidList> oldServers) {
  return shell(this).call(&Native::IExternalService::onServersDisparity, required("document", document),
                          required("oldServers", oldServers));
}
void IExternalServiceNativeWrapper::OnServersChanged(Ref<DocumentProxy> document, ServerChangeCauseProxy cause,
                                                     Ref<GuidList> oldServers) {
  shell(this).call(&Native::IExternalService::onServersChanged, required("document", document),
                   optional("cause", cause), required("oldServers", oldServers));
}

}  // namespace Norvale::Tessary::Proxy
