/*
 * Forwards each call on external data links and types to the native manager's matching method,
 * keeping no state between calls. Every body takes the same path: shell<X>().call receives a
 * pointer to the native method, then the arguments in order, each wrapped with its name and marked
 * required or optional. The native result, where there is one, becomes the member's own return
 * value. No order between calls is enforced here.
 */
#include "tessary/proxy/resources/APIExternalDataTypeManagerProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using M = Native::ExternalDataTypeManager;
using X = ExternalDataTypeManagerProxy;

// The strings repeat the C++ parameter names, so a rename has to change both to keep them
// matching.
X::Id X::AddLink(Doc doc, Data edt) { return shell<X>().call(&M::addLink, required("doc", doc), required("edt", edt)); }
// Takes handleId where RemoveLinkType takes handleTypeId. Both have the type Id, so the compiler
// does not catch one passed for the other.
void X::RemoveLink(Doc doc, Id handleId) {
  shell<X>().call(&M::removeLink, required("doc", doc), required("handleId", handleId));
}
void X::RemoveLinkType(Doc doc, Id handleTypeId) {
  shell<X>().call(&M::removeLinkType, required("doc", doc), required("handleTypeId", handleTypeId));
}
bool X::UpdateLinkToLatestExternalData(Doc doc, Id handleTypeId) {
  return shell<X>().call(&M::updateLinkToLatestExternalData, required("doc", doc),
                         required("handleTypeId", handleTypeId));
}
void X::UnloadLink(Doc doc, Id handleTypeId) {
  shell<X>().call(&M::unloadLink, required("doc", doc), required("handleTypeId", handleTypeId));
}
// A bool has no null state, so bChangeSource is marked optional; the Guid arguments elsewhere,
// also passed by value, are marked the same way.
void X::ReloadLink(Doc doc, Id handleTypeId, bool bChangeSource) {
  shell<X>().call(&M::reloadLink, required("doc", doc), required("handleTypeId", handleTypeId),
                  optional("bChangeSource", bChangeSource));
}
// Returns nothing to carry over to EndUpdateLinkToLatestExternalData, so the caller keeps the
// document and type id and passes them again there, together with the data.
void X::BeginUpdateLinkToLatestExternalData(Doc doc, Id handleTypeId) {
  shell<X>().call(&M::beginUpdateLinkToLatestExternalData, required("doc", doc),
                  required("handleTypeId", handleTypeId));
}
bool X::EndUpdateLinkToLatestExternalData(Doc doc, Id handleTypeId, Data edt) {
  return shell<X>().call(&M::endUpdateLinkToLatestExternalData, required("doc", doc),
                         required("handleTypeId", handleTypeId), required("edt", edt));
}
Ref<X::DataById> X::GetExternalDataTypeInstances(Doc doc, System::Guid serverId) {
  return shell<X>().call(&M::getExternalDataTypeInstances, required("doc", doc), optional("serverId", serverId));
}
void X::FixExternalParameters(Doc doc) { shell<X>().call(&M::fixExternalParameters, required("doc", doc)); }
Ref<IExternalDataTypeServerBase> X::GetExternalDataTypeServer(System::Guid id) {
  return shell<X>().call(&M::getExternalDataTypeServer, optional("id", id));
}
void X::UpdateExternalDataTypeForLink(Doc doc, Id handleTypeId, Data edt) {
  shell<X>().call(&M::updateExternalDataTypeForLink, required("doc", doc), required("handleTypeId", handleTypeId),
                  required("edt", edt));
}
String X::GetOriginalExternalId(Doc doc, Ref<ReferenceProxy> pick) {
  return shell<X>().call(&M::getOriginalExternalId, required("doc", doc), required("pick", pick));
}
// Two strings stand side by side: swapping originalExternalId and itemId still compiles, so their
// order here has to follow the native method.
Ref<ReferenceProxy> X::GetReferenceOfExternalObject(Doc doc, String originalExternalId, String itemId) {
  return shell<X>().call(&M::getReferenceOfExternalObject, required("doc", doc),
                         required("originalExternalId", originalExternalId), required("itemId", itemId));
}
// Selects by the data object and gives a set of ids, whereas GetExternalDataTypeInstances selects
// by server id and gives a DataById.
Ref<System::ISet<X::Id>> X::GetInstancesOfExternalDataType(Doc doc, Data edt) {
  return shell<X>().call(&M::getInstancesOfExternalDataType, required("doc", doc), required("edt", edt));
}
Ref<X::DataById> X::GetExternalDataTypes(Doc doc, System::Guid serverId) {
  return shell<X>().call(&M::getExternalDataTypes, required("doc", doc), optional("serverId", serverId));
}
X::Data X::GetExternalDataType(Doc doc, Id typeId) {
  return shell<X>().call(&M::getExternalDataType, required("doc", doc), required("typeId", typeId));
}
bool X::IsPrimaryProcess() { return shell<X>().call(&M::isPrimaryProcess); }
X::Id X::OnAddLink_Click(Doc doc, System::Guid serverId, bool isLocal) {
  return shell<X>().call(&M::onAddLink_Click, required("doc", doc), optional("serverId", serverId),
                         optional("isLocal", isLocal));
}
// The marks go with each argument, not its position: newEdt is required although it stands between
// two optional ones.
X::Id X::AddExternalDataType(Doc doc, System::Guid serverId, Data newEdt,
                             bool automaticallyAddNewInstanceIfTypeAlreadyExists) {
  return shell<X>().call(
      &M::addExternalDataType, required("doc", doc), optional("serverId", serverId), required("newEdt", newEdt),
      optional("automaticallyAddNewInstanceIfTypeAlreadyExists", automaticallyAddNewInstanceIfTypeAlreadyExists));
}
// The one place where a Data argument is marked optional; AddExternalDataType and
// UpdateExternalDataTypeForLink mark theirs required. Keep that difference when copying a call
// from one member to another.
bool X::ReloadExternalDataType(Doc doc, Id handleTypeId, bool bChangeSource, Data newEdt) {
  return shell<X>().call(&M::reloadExternalDataType, required("doc", doc), required("handleTypeId", handleTypeId),
                         optional("bChangeSource", bChangeSource), optional("newEdt", newEdt));
}
// Has the same parameters as UnloadLink but calls a different native method and reports a bool, so
// the two are not interchangeable.
bool X::UnloadExternalDataType(Doc doc, Id handleTypeId) {
  return shell<X>().call(&M::unloadExternalDataType, required("doc", doc), required("handleTypeId", handleTypeId));
}

}  // namespace Norvale::Tessary::Proxy
