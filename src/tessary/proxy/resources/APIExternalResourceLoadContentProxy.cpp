#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

using Native::ExternalResourceLoadContent;
using Native::ExternalResourceLoadContext;
using Native::ExternalResourceLoadData;
using Native::ExternalResourceReferenceUpdatedDataForWorksharing;
using Native::KeyBasedTreeEntriesLoadContent;
using Native::LinkLoadContent;

TESSARY_REGISTER_PROXY(ExternalResourceLoadContentProxy, ExternalResourceLoadContent)
TESSARY_REGISTER_PROXY(LinkLoadContentProxy, LinkLoadContent)
TESSARY_REGISTER_PROXY(KeyBasedTreeEntriesLoadContentProxy, KeyBasedTreeEntriesLoadContent)
TESSARY_REGISTER_TYPE(LinkLoadResultProxy, LinkLoadResult)

namespace {

ExternalResourceLoadData* ExternalResourceLoadData_constructor(const Ref<ExternalResourceLoadDataProxy>& other) {
  return constructorShell().call(construct<ExternalResourceLoadData, const ExternalResourceLoadData&>,
                                 required("other", other));
}
ExternalResourceReferenceUpdatedDataForWorksharing* ExternalResourceReferenceUpdatedDataForWorksharing_constructor(
    const Ref<ExternalResourceReferenceProxy>& updatedReference) {
  return constructorShell().call(
      construct<ExternalResourceReferenceUpdatedDataForWorksharing, Native::ExternalResourceReference>,
      required("updatedReference", updatedReference));
}
ExternalResourceReferenceUpdatedDataForWorksharing* ExternalResourceReferenceUpdatedDataForWorksharing_constructor(
    const Ref<FailureDefinitionIdProxy>& failureId) {
  return constructorShell().call(
      construct<ExternalResourceReferenceUpdatedDataForWorksharing, Native::FailureDefinitionId>,
      required("failureId", failureId));
}

}  // namespace

// --- Context -----------------------------------------------------------------------------------------------

LoadOperationTypeProxy ExternalResourceLoadContextProxy::get_LoadOperationType() {
  return shell(this).call(&ExternalResourceLoadContext::getLoadOperationType);
}
Ref<ExternalResourceReferenceProxy> ExternalResourceLoadContextProxy::GetCurrentlyLoadedReference() {
  return shell(this).call(&ExternalResourceLoadContext::getCurrentlyLoadedReference);
}
Ref<ModelPathProxy> ExternalResourceLoadContextProxy::GetCallingDocumentModelPath() {
  return shell(this).call(&ExternalResourceLoadContext::getCallingDocumentModelPath);
}
bool ExternalResourceLoadContextProxy::CallingDocumentHasModelPath() {
  return shell(this).call(&ExternalResourceLoadContext::callingDocumentHasModelPath);
}

// --- Content -----------------------------------------------------------------------------------------------

String ExternalResourceLoadContentProxy::get_Version() {
  return shell(this).call(&ExternalResourceLoadContent::getVersion);
}
void ExternalResourceLoadContentProxy::set_Version(String version) {
  shell(this).call(&ExternalResourceLoadContent::setVersion, required("version", version));
}
ExternalResourceLoadStatusProxy ExternalResourceLoadContentProxy::get_LoadStatus() {
  return shell(this).call(&ExternalResourceLoadContent::getLoadStatus);
}
void ExternalResourceLoadContentProxy::set_LoadStatus(ExternalResourceLoadStatusProxy loadStatus) {
  shell(this).call(&ExternalResourceLoadContent::setLoadStatus, optional("loadStatus", loadStatus));
}
void ExternalResourceLoadContentProxy::Sync(Ref<ExternalResourceLoadContentProxy> other) {
  shell(this).call(&ExternalResourceLoadContent::sync, required("other", other));
}
void ExternalResourceLoadContentProxy::SetIsDownloaded(bool isDownloaded) {
  shell(this).call(&ExternalResourceLoadContent::setIsDownloaded, optional("isDownloaded", isDownloaded));
}

// --- Load data ---------------------------------------------------------------------------------------------

ExternalResourceLoadDataProxy::ExternalResourceLoadDataProxy(const Ref<ExternalResourceLoadDataProxy>& other)
    : WeakOrOwnedProxy(Owning{}, ExternalResourceLoadData_constructor(other)) {}

bool ExternalResourceLoadDataProxy::get_ErrorsReported() {
  return shell(this).call(&ExternalResourceLoadData::getErrorsReported);
}
void ExternalResourceLoadDataProxy::set_ErrorsReported(bool errorsReported) {
  shell(this).call(&ExternalResourceLoadData::setErrorsReported, optional("errorsReported", errorsReported));
}
Ref<ExternalResourceTypeProxy> ExternalResourceLoadDataProxy::get_ExternalResourceType() {
  return shell(this).call(&ExternalResourceLoadData::getExternalResourceType);
}
ExternalResourceLoadStatusProxy ExternalResourceLoadDataProxy::get_LoadStatus() {
  return shell(this).call(&ExternalResourceLoadData::getLoadStatus);
}
Ref<ExternalResourceReferenceProxy> ExternalResourceLoadDataProxy::GetExternalResourceReference() {
  return shell(this).call(&ExternalResourceLoadData::getExternalResourceReference);
}
Ref<ExternalResourceLoadContentProxy> ExternalResourceLoadDataProxy::GetLoadContent() {
  return shell(this).call(&ExternalResourceLoadData::getLoadContentForWrite);
}
System::Guid ExternalResourceLoadDataProxy::GetLoadRequestId() {
  return shell(this).call(&ExternalResourceLoadData::getLoadRequestId);
}
Ref<ExternalResourceLoadContextProxy> ExternalResourceLoadDataProxy::GetLoadContext() {
  return shell(this).call(&ExternalResourceLoadData::getLoadContext);
}
void ExternalResourceLoadDataProxy::SetExternalResourceReference(Ref<ExternalResourceReferenceProxy> resourceRef) {
  shell(this).call(&ExternalResourceLoadData::setExternalResourceReference, required("resourceRef", resourceRef));
}

// --- Updated data for worksharing --------------------------------------------------------------------------

ExternalResourceReferenceUpdatedDataForWorksharingProxy::ExternalResourceReferenceUpdatedDataForWorksharingProxy(
    const Ref<ExternalResourceReferenceProxy>& updatedReference)
    : OwnedOnlyProxy(ExternalResourceReferenceUpdatedDataForWorksharing_constructor(updatedReference)) {}
ExternalResourceReferenceUpdatedDataForWorksharingProxy::ExternalResourceReferenceUpdatedDataForWorksharingProxy(
    const Ref<FailureDefinitionIdProxy>& failureId)
    : OwnedOnlyProxy(ExternalResourceReferenceUpdatedDataForWorksharing_constructor(failureId)) {}

// --- Links -------------------------------------------------------------------------------------------------

LinkLoadResultTypeProxy LinkLoadResultProxy::get_LoadResult() {
  return shell(this).call(&Native::LinkLoadResult::getLoadResult);
}
Ref<ModelPathProxy> LinkLoadContentProxy::GetLinkDataPath() {
  return shell(this).call(&LinkLoadContent::getLinkDataPath);
}
void LinkLoadContentProxy::SetLinkDataPath(Ref<ModelPathProxy> path) {
  shell(this).call(&LinkLoadContent::setLinkDataPath, required("path", path));
}
Ref<LinkLoadResultProxy> LinkLoadContentProxy::GetLinkLoadResult() {
  return shell(this).call(&LinkLoadContent::getLinkLoadResult);
}

// --- Keyed tables ------------------------------------------------------------------------------------------

bool KeyBasedTreeEntriesLoadContentProxy::AddEntry(Ref<KeyBasedTreeEntryProxy> entry) {
  return shell(this).call(&KeyBasedTreeEntriesLoadContent::addEntry, required("entry", entry));
}
bool KeyBasedTreeEntriesLoadContentProxy::CanAddEntry(Ref<KeyBasedTreeEntryProxy> entry) {
  return shell(this).call(&KeyBasedTreeEntriesLoadContent::canAddEntry, required("entry", entry));
}
void KeyBasedTreeEntriesLoadContentProxy::BuildEntries() {
  shell(this).call(&KeyBasedTreeEntriesLoadContent::buildEntries);
}
Ref<KeyBasedTreeEntriesProxy> KeyBasedTreeEntriesLoadContentProxy::GetEntries() {
  return shell(this).call(&KeyBasedTreeEntriesLoadContent::getEntries);
}
Ref<System::IList<Ref<KeyBasedTreeEntryErrorProxy>>> KeyBasedTreeEntriesLoadContentProxy::GetLoadResults() {
  return shell(this).call(&KeyBasedTreeEntriesLoadContent::getLoadResults);
}
void KeyBasedTreeEntriesLoadContentProxy::Reset() { shell(this).call(&KeyBasedTreeEntriesLoadContent::reset); }
bool KeyBasedTreeEntriesLoadContentProxy::IsEntriesBuilt(Ref<KeyBasedTreeEntriesLoadContentProxy> content) {
  return shell<KeyBasedTreeEntriesLoadContentProxy>().call(&KeyBasedTreeEntriesLoadContent::isEntriesBuilt,
                                                           required("content", content));
}

}  // namespace Norvale::Tessary::Proxy
