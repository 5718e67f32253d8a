#include "tessary/proxy/resources/APIIExternalResourceServerInternalProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalResourceServerInternal)

using S = Native::IExternalResourceServerInternal;
using W = IExternalResourceServerInternalNativeWrapper;

bool W::CanHandleModelPath(Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType,
                           bool isForFileOpen) {
  return shell(this).call(&S::canHandleModelPath, required("modelPath", modelPath),
                          required("resourceType", resourceType), optional("isForFileOpen", isForFileOpen));
}
Ref<ExternalResourceReferenceProxy> W::GetExternalResourceReferenceFromModelPath(
    Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType) {
  return shell(this).call(&S::getExternalResourceReferenceFromModelPath, required("modelPath", modelPath),
                          required("resourceType", resourceType));
}
String W::GetFullPathFromJournalPath(String displayPath) {
  return shell(this).call(&S::getFullPathFromJournalPath, required("displayPath", displayPath));
}
bool W::ResourceNeedsUpdateForWorksharing(Ref<ExternalResourceReferenceProxy> resource) {
  return shell(this).call(&S::resourceNeedsUpdateForWorksharing, required("resource", resource));
}
Ref<ExternalResourceReferenceUpdatedDataForWorksharingProxy> W::GetUpdatedResourceDataForWorksharing(
    Ref<ExternalResourceReferenceProxy> resource) {
  return shell(this).call(&S::getUpdatedResourceDataForWorksharing, required("resource", resource));
}
bool W::IsHiddenInUI() { return shell(this).call(&S::isHiddenInUI); }
String W::GetCacheRoot() { return shell(this).call(&S::getCacheRoot); }
void W::PreProcessResources(Ref<ResourceLoadDataList> loadData) {
  shell(this).call(&S::preProcessResources, required("loadData", loadData));
}
bool W::SupportBatchLoad() { return shell(this).call(&S::supportBatchLoad); }
bool W::HasCustomServerNameForSessionPath() { return shell(this).call(&S::hasCustomServerNameForSessionPath); }
bool W::RootBelongsToServer(String rootName) {
  return shell(this).call(&S::rootBelongsToServer, required("rootName", rootName));
}

}  // namespace Norvale::Tessary::Proxy
