#include "tessary/proxy/callbacks/APIModelessUIManagerProxy.h"

#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

Ref<ModelessUIManagerProxy> ModelessUIManagerProxy::Instance() {
  return shell<ModelessUIManagerProxy>().call(&Native::ModelessUIManager::Instance);
}
System::Guid ModelessUIManagerProxy::RegisterUI(Ref<IModelessUIBase> modelessUI) {
  return shell(this).call(&Native::ModelessUIManager::registerUI, required("modelessUI", modelessUI));
}
void ModelessUIManagerProxy::UnregisterUI(System::Guid guid) {
  shell(this).call(&Native::ModelessUIManager::unregisterUI, optional("guid", guid));
}
void ModelessUIManagerProxy::RequestAccess(System::Guid guid) {
  shell(this).call(&Native::ModelessUIManager::requestAccess, optional("guid", guid));
}
System::Guid ModelessUIManagerProxy::GetCurrentExecutingUI() {
  return shell(this).call(&Native::ModelessUIManager::getCurrentExecutingUI);
}

}  // namespace Norvale::Tessary::Proxy
