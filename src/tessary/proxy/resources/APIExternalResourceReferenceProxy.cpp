#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

using Native::ExternalResourceReference;

TESSARY_REGISTER_TYPE(ExternalResourceReferenceProxy, ExternalResourceReference)

namespace {

ExternalResourceReference* ExternalResourceReference_constructor(const Ref<ExternalResourceReferenceProxy>& other) {
  return constructorShell().call(construct<ExternalResourceReference, const ExternalResourceReference&>,
                                 required("other", other));
}
ExternalResourceReference* ExternalResourceReference_constructor(
    System::Guid serverId, const Ref<ResourceInformationMap>& referenceInformation, const String& version,
    const String& inSessionPath) {
  return constructorShell().call(
      construct<ExternalResourceReference, const Native::GUIDvalue&, const Native::ExternalResourceInformation&,
                Native::AString, Native::AString>,
      optional("serverId", serverId), required("referenceInformation", referenceInformation),
      required("version", version), required("inSessionPath", inSessionPath));
}

}  // namespace

ExternalResourceReferenceProxy::ExternalResourceReferenceProxy(const Ref<ExternalResourceReferenceProxy>& other)
    : OwnedOnlyProxy(ExternalResourceReference_constructor(other)) {}
ExternalResourceReferenceProxy::ExternalResourceReferenceProxy(System::Guid serverId,
                                                               const Ref<ResourceInformationMap>& referenceInformation,
                                                               const String& version, const String& inSessionPath)
    : OwnedOnlyProxy(ExternalResourceReference_constructor(serverId, referenceInformation, version, inSessionPath)) {}

System::Guid ExternalResourceReferenceProxy::get_ServerId() {
  return shell(this).call(&ExternalResourceReference::getServerId);
}
String ExternalResourceReferenceProxy::get_Version() {
  return shell(this).call(&ExternalResourceReference::getVersion);
}
void ExternalResourceReferenceProxy::set_Version(String version) {
  shell(this).call(&ExternalResourceReference::setVersion, required("version", version));
}
String ExternalResourceReferenceProxy::get_InSessionPath() {
  return shell(this).call(&ExternalResourceReference::getInSessionPath);
}
void ExternalResourceReferenceProxy::set_InSessionPath(String inSessionPath) {
  shell(this).call(&ExternalResourceReference::setInSessionPath, required("inSessionPath", inSessionPath));
}
Ref<ResourceInformationMap> ExternalResourceReferenceProxy::GetReferenceInformation() {
  return shell(this).call(&ExternalResourceReference::getReferenceInformation);
}
bool ExternalResourceReferenceProxy::IsValidReference(Ref<ExternalResourceTypeProxy> resourceType) {
  return shell(this).call(&ExternalResourceReference::isValidReference, required("resourceType", resourceType));
}
ResourceVersionStatusProxy ExternalResourceReferenceProxy::GetResourceVersionStatus() {
  return shell(this).call(&ExternalResourceReference::getResourceVersionStatus);
}
String ExternalResourceReferenceProxy::GetResourceShortDisplayName() {
  return shell(this).call(&ExternalResourceReference::getResourceShortDisplayNameForAPI);
}
bool ExternalResourceReferenceProxy::HasValidDisplayPath() {
  return shell(this).call(&ExternalResourceReference::hasValidDisplayPath);
}

Ref<ExternalResourceReferenceProxy> ExternalResourceReferenceProxy::CreateLocalResource(
    Ref<DocumentProxy> doc, Ref<ExternalResourceTypeProxy> resourceType, Ref<ModelPathProxy> path,
    PathTypeProxy pathType) {
  return shell<ExternalResourceReferenceProxy>().call(&ExternalResourceReference::createLocalResource,
                                                      required("doc", doc), required("resourceType", resourceType),
                                                      required("path", path), optional("pathType", pathType));
}
Ref<ExternalResourceReferenceProxy> ExternalResourceReferenceProxy::CreateFromCloudPath(Ref<ModelPathProxy> path) {
  return shell<ExternalResourceReferenceProxy>().call(&ExternalResourceReference::createFromCloudPath,
                                                      required("path", path));
}

// --- The element's references ------------------------------------------------------------------------------

Ref<ResourceReferencesByType> ElementProxy::GetExternalResourceReferences() {
  return shell(this).call(&Native::Element::getExternalResourceReferences);
}
Ref<ResourceReferenceListsByType> ElementProxy::GetExternalResourceReferencesExpanded() {
  return shell(this).call(&Native::Element::getExternalResourceReferencesExpanded);
}
Ref<ExternalResourceReferenceProxy> ElementProxy::GetExternalResourceReference(
    Ref<ExternalResourceTypeProxy> resourceType) {
  return shell(this).call(&Native::Element::getExternalResourceReference, required("resourceType", resourceType));
}
Ref<ResourceReferenceList> ElementProxy::GetExternalResourceReferenceExpanded(
    Ref<ExternalResourceTypeProxy> resourceType) {
  return shell(this).call(&Native::Element::getExternalResourceReferenceExpanded,
                          required("resourceType", resourceType));
}
bool ElementProxy::RefersToExternalResourceReference() {
  return shell(this).call(&Native::Element::refersToExternalResourceReference);
}

}  // namespace Norvale::Tessary::Proxy
