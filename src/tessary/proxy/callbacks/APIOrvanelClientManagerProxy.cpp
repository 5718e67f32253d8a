// The adviser rule, parameter-button provider and client bridges, the client manager and its repositories,
// and the members that hand those callbacks over and read them back.
#include "tessary/proxy/callbacks/APIOrvanelClientManagerProxy.h"

#include "tessary/proxy/callbacks/APIParamDefExternalButtonValueProviderProxy.h"
#include "tessary/proxy/callbacks/APIPerformanceAdviserRuleProxy.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IPerformanceAdviserRule)
TESSARY_REGISTER_BRIDGE(IParamDefExternalButtonValueProvider)
TESSARY_REGISTER_BRIDGE(IOrvanelClientCallback)
TESSARY_REGISTER_BRIDGE(IGenericRepoHelper)
TESSARY_REGISTER_PROXY(GenericRepoLocalStorageProxy, AppInfoElementsAssociations)
TESSARY_REGISTER_PROXY(GenericRepoProxy, GenericRepo)
TESSARY_REGISTER_PROXY(ParamDefExternalButtonValueProviderRegistryProxy, ParamDefExternalButtonValueProviderRegistry)

using Native::ElementId;
using NativeIdSet = Native::crs_impl::Set<Native::ElementId>;

// --- Performance adviser rules ---------------------------------------------------------------------------

void IPerformanceAdviserRuleNativeWrapper::InitCheck(Ref<DocumentProxy> document) {
  shell(this).call(&Native::IPerformanceAdviserRule::initCheck, required("document", document));
}
void IPerformanceAdviserRuleNativeWrapper::FinalizeCheck(Ref<DocumentProxy> document) {
  shell(this).call(&Native::IPerformanceAdviserRule::finalizeCheck, required("document", document));
}
void IPerformanceAdviserRuleNativeWrapper::ExecuteElementCheck(Ref<DocumentProxy> document, Ref<ElementProxy> element) {
  shell(this).call(&Native::IPerformanceAdviserRule::executeElementCheck, required("document", document),
                   required("element", element));
}
bool IPerformanceAdviserRuleNativeWrapper::WillCheckElements() {
  return shell(this).call(&Native::IPerformanceAdviserRule::willCheckElements);
}
Ref<ElementFilterProxy> IPerformanceAdviserRuleNativeWrapper::GetElementFilter(Ref<DocumentProxy> document) {
  return shell(this).call(&Native::IPerformanceAdviserRule::getElementFilter, required("document", document));
}
String IPerformanceAdviserRuleNativeWrapper::GetName() {
  return shell(this).call(&Native::IPerformanceAdviserRule::getName);
}
String IPerformanceAdviserRuleNativeWrapper::GetDescription() {
  return shell(this).call(&Native::IPerformanceAdviserRule::getDescription);
}

void PerformanceAdviserProxy::AddRule(Ref<PerformanceAdviserRuleIdProxy> id, Ref<IPerformanceAdviserRuleBase> rule) {
  shell(this).call(&Native::PerformanceAdviser::addRule, required("id", id), required("rule", rule));
}

// --- Parameter-button providers ------------------------------------------------------------------------

String IParamDefExternalButtonValueProviderNativeWrapper::GetStringRepresentation(Ref<DocumentProxy> aDoc,
                                                                                  Ref<ElementIdProxy> elemId,
                                                                                  Ref<ElementIdProxy> paramId) {
  return shell(this).call(&Native::IParamDefExternalButtonValueProvider::getStringRepresentation,
                          required("aDoc", aDoc), required("elemId", elemId), required("paramId", paramId));
}
String IParamDefExternalButtonValueProviderNativeWrapper::GetParameterName(Ref<DocumentProxy> aDoc,
                                                                           Ref<ElementIdProxy> paramId) {
  return shell(this).call(&Native::IParamDefExternalButtonValueProvider::getParameterName, required("aDoc", aDoc),
                          required("paramId", paramId));
}
Ref<UpdaterIdProxy> IParamDefExternalButtonValueProviderNativeWrapper::GetProviderId() {
  return shell(this).call(&Native::IParamDefExternalButtonValueProvider::getProviderId);
}
String IParamDefExternalButtonValueProviderNativeWrapper::GetProviderName() {
  return shell(this).call(&Native::IParamDefExternalButtonValueProvider::getProviderName);
}
bool IParamDefExternalButtonValueProviderNativeWrapper::ShouldBeListed(Ref<DocumentProxy> aDoc) {
  return shell(this).call(&Native::IParamDefExternalButtonValueProvider::shouldBeListed, required("aDoc", aDoc));
}

using ProviderRegistry = ParamDefExternalButtonValueProviderRegistryProxy;
using NativeRegistry = Native::ParamDefExternalButtonValueProviderRegistry;
using ProviderOwner = Native::Owner<Native::IParamDefExternalButtonValueProvider>;

void ProviderRegistry::RegisterProvider(Ref<ElementIdProxy> paramId,
                                        Ref<IParamDefExternalButtonValueProviderBase> provider) {
  shell<ProviderRegistry>().call(select<const ElementId&, ProviderOwner&>(&NativeRegistry::registerProvider),
                                 required("paramId", paramId), required("provider", provider));
}
void ProviderRegistry::RegisterProvider(System::Guid paramGuid,
                                        Ref<IParamDefExternalButtonValueProviderBase> provider) {
  shell<ProviderRegistry>().call(select<const Native::GUIDvalue&, ProviderOwner&>(&NativeRegistry::registerProvider),
                                 optional("paramGuid", paramGuid), required("provider", provider));
}
void ProviderRegistry::UnregisterProvider(Ref<ElementIdProxy> paramId) {
  shell<ProviderRegistry>().call(select<const ElementId&>(&NativeRegistry::unregisterProvider),
                                 required("paramId", paramId));
}
void ProviderRegistry::UnregisterProvider(System::Guid paramGuid) {
  shell<ProviderRegistry>().call(select<const Native::GUIDvalue&>(&NativeRegistry::unregisterProvider),
                                 optional("paramGuid", paramGuid));
}
Ref<IParamDefExternalButtonValueProviderBase> ProviderRegistry::GetProvider(Ref<ElementIdProxy> paramId) {
  return shell<ProviderRegistry>().call(select<const ElementId&>(&NativeRegistry::getProvider),
                                        required("paramId", paramId));
}
Ref<IParamDefExternalButtonValueProviderBase> ProviderRegistry::GetProvider(System::Guid paramGuid) {
  return shell<ProviderRegistry>().call(select<const Native::GUIDvalue&>(&NativeRegistry::getProvider),
                                        optional("paramGuid", paramGuid));
}

// --- The client callback and storage helper --------------------------------------------------------------

bool IOrvanelClientCallbackNativeWrapper::HasTemporaryGraphicsOverrides(Ref<DocumentProxy> doc,
                                                                        Ref<ElementIdProxy> idElem) {
  return shell(this).call(&Native::IOrvanelClientCallback::hasTemporaryGraphicsOverrides, required("doc", doc),
                          required("idElem", idElem));
}
bool IOrvanelClientCallbackNativeWrapper::AddAssociationBetweenLocalElements(Ref<DocumentProxy> doc,
                                                                             Ref<IdSet> firstGroup,
                                                                             Ref<IdSet> secondGroup) {
  return shell(this).call(&Native::IOrvanelClientCallback::addAssociationBetweenLocalElements, required("doc", doc),
                          required("firstGroup", firstGroup), required("secondGroup", secondGroup));
}
bool IOrvanelClientCallbackNativeWrapper::RemoveAssociationsForLocalElement(Ref<DocumentProxy> doc,
                                                                            Ref<ElementIdProxy> id) {
  return shell(this).call(&Native::IOrvanelClientCallback::removeAssociationsForLocalElement, required("doc", doc),
                          required("id", id));
}
Ref<IdSet> IOrvanelClientCallbackNativeWrapper::GetLocalCounterParts(Ref<DocumentProxy> doc, Ref<ElementIdProxy> id) {
  return shell(this).call(&Native::IOrvanelClientCallback::getLocalCounterParts, required("doc", doc),
                          required("id", id));
}
Ref<IdSet> IOrvanelClientCallbackNativeWrapper::GetExternalCounterParts(Ref<DocumentProxy> doc,
                                                                        Ref<ElementIdProxy> id) {
  return shell(this).call(&Native::IOrvanelClientCallback::getExternalCounterParts, required("doc", doc),
                          required("id", id));
}
void IOrvanelClientCallbackNativeWrapper::ExecuteChangesRequestForElement(Ref<DocumentProxy> doc,
                                                                          Ref<ElementIdProxy> id, String changes) {
  shell(this).call(&Native::IOrvanelClientCallback::executeChangesRequestForElement, required("doc", doc),
                   required("id", id), required("changes", changes));
}

void IGenericRepoHelperNativeWrapper::MergeIntoSelf(Ref<DocumentProxy> doc,
                                                    Ref<GenericRepoLocalStorageProxy> centralData,
                                                    Ref<IdSet> toDeleteFromOther) {
  shell(this).call(&Native::IGenericRepoHelper::mergeIntoSelf, required("doc", doc),
                   required("centralData", centralData), required("toDeleteFromOther", toDeleteFromOther));
}
void IGenericRepoHelperNativeWrapper::PrepareForSaveToCentral(Ref<DocumentProxy> doc) {
  shell(this).call(&Native::IGenericRepoHelper::prepareForSaveToCentral, required("doc", doc));
}
void IGenericRepoHelperNativeWrapper::SaveToCentralSucceeded(Ref<DocumentProxy> doc) {
  shell(this).call(&Native::IGenericRepoHelper::saveToCentralSucceeded, required("doc", doc));
}
void IGenericRepoHelperNativeWrapper::SaveToCentralFailed(Ref<DocumentProxy> doc) {
  shell(this).call(&Native::IGenericRepoHelper::saveToCentralFailed, required("doc", doc));
}

// --- The client manager ----------------------------------------------------------------------------------

using Manager = Native::OrvanelClientManager;

Ref<OrvanelClientManagerProxy> OrvanelClientManagerProxy::GetInstance() {
  return shell<OrvanelClientManagerProxy>().call(&Manager::getInstance);
}
Ref<IOrvanelClientCallbackBase> OrvanelClientManagerProxy::GetOrvanelClientCallback() {
  return shell(this).call(&Manager::getOrvanelClientCallback);
}
void OrvanelClientManagerProxy::RegisterOrvanelClientCallback(Ref<IOrvanelClientCallbackBase> callback) {
  shell(this).call(&Manager::registerOrvanelClientCallback, required("callback", callback));
}
void OrvanelClientManagerProxy::DeregisterOrvnelClientCallback() {
  shell(this).call(&Manager::deregisterOrvnelClientCallback);
}
void OrvanelClientManagerProxy::RegisterStorageHelper(Ref<IGenericRepoHelperBase> helper) {
  shell(this).call(&Manager::registerStorageHelper, required("helper", helper));
}
void OrvanelClientManagerProxy::DeregisterStorageHelper() { shell(this).call(&Manager::deregisterStorageHelper); }
void OrvanelClientManagerProxy::RequestGraphicalUpdateForElements(Ref<DocumentProxy> doc, Ref<IdSet> idsToUpdate) {
  shell(this).call(&Manager::requestGraphicalUpdateForElements, required("doc", doc),
                   required("idsToUpdate", idsToUpdate));
}
void OrvanelClientManagerProxy::RequestSchedulesUpdateAfterDocumentOpen(Ref<DocumentProxy> doc) {
  shell(this).call(&Manager::requestSchedulesUpdateAfterDocumentOpen, required("doc", doc));
}
void OrvanelClientManagerProxy::HighlightReferences(Ref<DocumentProxy> doc,
                                                    Ref<System::IList<Ref<ReferenceProxy>>> references) {
  shell(this).call(&Manager::highlightReferences, required("doc", doc), required("references", references));
}
void OrvanelClientManagerProxy::AssociationsRepoChanged(Ref<DocumentProxy> doc) {
  shell(this).call(&Manager::associationsRepoChanged, required("doc", doc));
}
bool OrvanelClientManagerProxy::HasAnyTemporaryGraphicsOverrides(Ref<DocumentProxy> doc) {
  return shell(this).call(&Manager::hasAnyTemporaryGraphicsOverrides, required("doc", doc));
}
bool OrvanelClientManagerProxy::HasTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId) {
  return shell(this).call(&Manager::hasTemporaryGraphicsOverrides, required("doc", doc), required("elemId", elemId));
}
void OrvanelClientManagerProxy::AddTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<IdSet> elemId) {
  shell(this).call(&Manager::addTemporaryGraphicsOverrides, required("doc", doc), required("elemId", elemId));
}
void OrvanelClientManagerProxy::RemoveTemporaryGraphicsOverrides(Ref<DocumentProxy> doc, Ref<IdSet> elemId) {
  shell(this).call(&Manager::removeTemporaryGraphicsOverrides, required("doc", doc), required("elemId", elemId));
}
Ref<IdSet> OrvanelClientManagerProxy::GetTemporaryGraphicsOverrides(Ref<DocumentProxy> doc) {
  return shell(this).call(&Manager::getTemporaryGraphicsOverrides, required("doc", doc));
}
void OrvanelClientManagerProxy::ChangesRequestForElementExecuted(Ref<DocumentProxy> doc, Ref<ElementIdProxy> elemId,
                                                                 String changeType) {
  shell(this).call(&Manager::changesRequestForElementExecuted, required("doc", doc), required("elemId", elemId),
                   required("changeType", changeType));
}

// --- Local storage and repositories ----------------------------------------------------------------------

using Storage = Native::AppInfoElementsAssociations;

Ref<GenericRepoLocalStorageProxy> GenericRepoLocalStorageProxy::GetGenericRepoLocalStorage(Ref<DocumentProxy> doc) {
  return shell<GenericRepoLocalStorageProxy>().call(&Storage::getGenericRepoLocalStorage, required("doc", doc));
}
Ref<GenericRepoProxy> GenericRepoLocalStorageProxy::GetRepoData(String repoName) {
  return shell(this).call(&Storage::getRepoData, required("repoName", repoName));
}
void GenericRepoLocalStorageProxy::SetRepoData(String repoName, Ref<System::IDictionary<String, String>> repoData) {
  shell(this).call(&Storage::setRepoData, required("repoName", repoName), required("repoData", repoData));
}
void GenericRepoLocalStorageProxy::RemoveRepo(String repoName) {
  shell(this).call(&Storage::removeRepo, required("repoName", repoName));
}
void GenericRepoLocalStorageProxy::RegisterUndoInfo(System::Guid undoInfoId) {
  shell(this).call(&Storage::registerUndoInfo, optional("undoInfoId", undoInfoId));
}
void GenericRepoLocalStorageProxy::RequestWorkSharingProtectionOfSensitiveData() {
  shell(this).call(&Storage::requestWorkSharingProtectionOfSensitiveData);
}

int32_t GenericRepoProxy::Count() { return shell(this).call(&Native::GenericRepo::count); }
Ref<GenericRepoProxy> GenericRepoProxy::GetGenericRepoIterator() {
  return shell(this).call(&Native::GenericRepo::getGenericRepoIterator);
}
bool GenericRepoProxy::Add(String key, String value) {
  return shell(this).call(&Native::GenericRepo::add, required("key", key), required("value", value));
}
bool GenericRepoProxy::AddOrUpdate(String key, String value) {
  return shell(this).call(&Native::GenericRepo::addOrUpdate, required("key", key), required("value", value));
}
bool GenericRepoProxy::Remove(String data) {
  return shell(this).call(&Native::GenericRepo::remove, required("data", data));
}
bool GenericRepoProxy::Find(String key, String& data) {
  return shell(this).call(&Native::GenericRepo::find, required("key", key), out("data", data));
}
bool GenericRepoProxy::MoveNext() { return shell(this).call(&Native::GenericRepo::moveNext); }
bool GenericRepoProxy::IsDone() { return shell(this).call(&Native::GenericRepo::isDone); }
void GenericRepoProxy::Reset() { shell(this).call(&Native::GenericRepo::reset); }
bool GenericRepoProxy::HasCurrent() { return shell(this).call(&Native::GenericRepo::hasCurrent); }
String GenericRepoProxy::GetKey() { return shell(this).call(&Native::GenericRepo::getKey); }
String GenericRepoProxy::GetValue() { return shell(this).call(&Native::GenericRepo::getValue); }

}  // namespace Norvale::Tessary::Proxy
