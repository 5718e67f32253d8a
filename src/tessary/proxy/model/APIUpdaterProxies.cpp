#include "tessary/proxy/model/APIUpdaterProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;
using IdCollection = System::ICollection<Ref<ElementIdProxy>>;

TESSARY_REGISTER_PROXY(UpdaterDataProxy, UpdaterData)
TESSARY_REGISTER_PROXY(UpdaterRegistryProxy, UpdaterRegistry)

Ref<DocumentProxy> UpdaterDataProxy::GetDocument() { return shell(this).call(&Native::UpdaterData::getDocument); }
Ref<IdCollection> UpdaterDataProxy::GetAddedElementIds() {
  return shell(this).call(&Native::UpdaterData::getAddedElementIds);
}
Ref<IdCollection> UpdaterDataProxy::GetModifiedElementIds() {
  return shell(this).call(&Native::UpdaterData::getModifiedElementIds);
}
Ref<IdCollection> UpdaterDataProxy::GetDeletedElementIds() {
  return shell(this).call(&Native::UpdaterData::getDeletedElementIds);
}

void UpdaterRegistryProxy::UnregisterUpdater(Ref<UpdaterIdProxy> id) {
  shell<UpdaterRegistryProxy>().call(select<const Native::UpdaterId&>(&Native::UpdaterRegistry::unregisterUpdater),
                                     required("id", id));
}
void UpdaterRegistryProxy::UnregisterUpdater(Ref<UpdaterIdProxy> id, Ref<DocumentProxy> document) {
  shell<UpdaterRegistryProxy>().call(
      select<const Native::UpdaterId&, const Native::ADocument*>(&Native::UpdaterRegistry::unregisterUpdater),
      required("id", id), required("document", document));
}
bool UpdaterRegistryProxy::IsUpdaterRegistered(Ref<UpdaterIdProxy> id) {
  return shell<UpdaterRegistryProxy>().call(
      select<const Native::UpdaterId&>(&Native::UpdaterRegistry::isUpdaterRegistered), required("id", id));
}

}  // namespace Norvale::Tessary::Proxy
