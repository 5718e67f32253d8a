#include "tessary/proxy/callbacks/APIUpdaterProxy.h"

#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IUpdater)

void IUpdaterNativeWrapper::Execute(Ref<UpdaterDataProxy> data) {
  shell(this).call(&Native::IUpdater::execute, optional("data", data));
}
Ref<UpdaterIdProxy> IUpdaterNativeWrapper::GetUpdaterId() { return shell(this).call(&Native::IUpdater::getUpdaterId); }
ChangePriorityProxy IUpdaterNativeWrapper::GetChangePriority() {
  return shell(this).call(&Native::IUpdater::getChangePriority);
}
String IUpdaterNativeWrapper::GetUpdaterName() { return shell(this).call(&Native::IUpdater::getUpdaterName); }
String IUpdaterNativeWrapper::GetAdditionalInformation() {
  return shell(this).call(&Native::IUpdater::getAdditionalInformation);
}

using UpdaterOwner = Native::Owner<Native::IUpdater>;

void UpdaterRegistryProxy::RegisterUpdater(Ref<IUpdaterBase> updater) {
  shell<UpdaterRegistryProxy>().call(select<UpdaterOwner&>(&Native::UpdaterRegistry::registerUpdater),
                                     required("updater", updater));
}
void UpdaterRegistryProxy::RegisterUpdater(Ref<IUpdaterBase> updater, bool isOptional) {
  shell<UpdaterRegistryProxy>().call(select<UpdaterOwner&, bool>(&Native::UpdaterRegistry::registerUpdater),
                                     required("updater", updater), optional("isOptional", isOptional));
}
void UpdaterRegistryProxy::RegisterUpdater(Ref<IUpdaterBase> updater, Ref<DocumentProxy> document) {
  shell<UpdaterRegistryProxy>().call(
      select<UpdaterOwner&, const Native::ADocument*>(&Native::UpdaterRegistry::registerUpdater),
      required("updater", updater), required("document", document));
}
void UpdaterRegistryProxy::RegisterUpdater(Ref<IUpdaterBase> updater, Ref<DocumentProxy> document, bool isOptional) {
  shell<UpdaterRegistryProxy>().call(
      select<UpdaterOwner&, const Native::ADocument*, bool>(&Native::UpdaterRegistry::registerUpdater),
      required("updater", updater), required("document", document), optional("isOptional", isOptional));
}

}  // namespace Norvale::Tessary::Proxy
