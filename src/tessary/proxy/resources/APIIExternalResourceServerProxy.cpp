#include "tessary/proxy/resources/APIIExternalResourceServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalResourceServer)

using S = Native::IExternalResourceServer;
using W = IExternalResourceServerNativeWrapper;

bool W::SupportsExternalResourceType(Ref<ExternalResourceTypeProxy> type) {
  return shell(this).call(&S::supportsExternalResourceType, required("type", type));
}
void W::LoadResource(System::Guid loadRequestId, Ref<ExternalResourceTypeProxy> resourceType,
                     Ref<ExternalResourceReferenceProxy> desiredResource,
                     Ref<ExternalResourceLoadContextProxy> loadContext,
                     Ref<ExternalResourceLoadContentProxy> loadResults) {
  shell(this).call(&S::loadResource, optional("loadRequestId", loadRequestId), required("resourceType", resourceType),
                   required("desiredResource", desiredResource), required("loadContext", loadContext),
                   required("loadResults", loadResults));
}
bool W::IsResourceWellFormed(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell(this).call(&S::isResourceWellFormed, required("extRef", extRef));
}
String W::GetInSessionPath(Ref<ExternalResourceReferenceProxy> reference, String originalDisplayPath) {
  return shell(this).call(&S::getInSessionPath, required("reference", reference),
                          required("originalDisplayPath", originalDisplayPath));
}
ResourceVersionStatusProxy W::GetResourceVersionStatus(Ref<ExternalResourceReferenceProxy> reference) {
  return shell(this).call(&S::getResourceVersionStatus, required("reference", reference));
}
bool W::AreSameResources(Ref<ResourceInformationMap> reference1, Ref<ResourceInformationMap> reference2) {
  return shell(this).call(&S::areSameResources, required("reference1", reference1), required("reference2", reference2));
}
void W::SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> browseData) {
  shell(this).call(&S::setupBrowserData, required("browseData", browseData));
}
String W::GetIconPath() { return shell(this).call(&S::getIconPath); }
String W::GetShortName() { return shell(this).call(&S::getShortName); }
void W::GetTypeSpecificServerOperations(Ref<ExternalResourceServerExtensionsProxy> extensions) {
  shell(this).call(&S::getTypeSpecificServerOperations, required("extensions", extensions));
}
String W::GetInformationLink() { return shell(this).call(&S::getInformationLink); }

}  // namespace Norvale::Tessary::Proxy
