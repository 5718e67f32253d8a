#include "tessary/proxy/services/APIIExternalServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalServer)

System::Guid IExternalServerNativeWrapper::GetServerId() {
  return shell(this).call(&Native::IExternalServer::getServerId);
}
Ref<ExternalServiceIdProxy> IExternalServerNativeWrapper::GetServiceId() {
  return shell(this).call(&Native::IExternalServer::getServiceId);
}
String IExternalServerNativeWrapper::GetName() { return shell(this).call(&Native::IExternalServer::getName); }
String IExternalServerNativeWrapper::GetVendorId() { return shell(this).call(&Native::IExternalServer::getVendorId); }
String IExternalServerNativeWrapper::GetDescription() {
  return shell(this).call(&Native::IExternalServer::getDescription);
}

}  // namespace Norvale::Tessary::Proxy
