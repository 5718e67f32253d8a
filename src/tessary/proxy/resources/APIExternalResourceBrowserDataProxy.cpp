#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using Native::AString;
using Native::ExternalResourceBrowserData;
using Native::ExternalResourceInformation;
using Native::ExternalResourceMatchOptions;
using Native::ExternalResourceServerExtensions;
using Native::ExternalResourceSubFolder;

namespace {

ExternalResourceSubFolder* ExternalResourceSubFolder_constructor() {
  return constructorShell().call(construct<ExternalResourceSubFolder>);
}
ExternalResourceSubFolder* ExternalResourceSubFolder_constructor(const String& folderName, const String& iconPath) {
  return constructorShell().call(construct<ExternalResourceSubFolder, AString, AString>,
                                 required("folderName", folderName), required("iconPath", iconPath));
}
ExternalResourceMatchOptions* ExternalResourceMatchOptions_constructor(
    const Ref<ExternalResourceTypeProxy>& resourceType) {
  return constructorShell().call(construct<ExternalResourceMatchOptions, Native::ExternalResourceType>,
                                 required("resourceType", resourceType));
}
ExternalResourceBrowserData* ExternalResourceBrowserData_constructor(
    const Ref<DocumentProxy>& document, System::Guid serverId, const String& folderPath,
    const Ref<ExternalResourceMatchOptionsProxy>& matchOptions) {
  return constructorShell().call(construct<ExternalResourceBrowserData, Native::ADocument*, const Native::GUIDvalue&,
                                           AString, const ExternalResourceMatchOptions&>,
                                 optional("document", document), optional("serverId", serverId),
                                 required("folderPath", folderPath), required("matchOptions", matchOptions));
}

}  // namespace

// --- Sub-folders and match options -------------------------------------------------------------------------

ExternalResourceSubFolderProxy::ExternalResourceSubFolderProxy()
    : OwnedOnlyProxy(ExternalResourceSubFolder_constructor()) {}
ExternalResourceSubFolderProxy::ExternalResourceSubFolderProxy(const String& folderName, const String& iconPath)
    : OwnedOnlyProxy(ExternalResourceSubFolder_constructor(folderName, iconPath)) {}
String ExternalResourceSubFolderProxy::get_FolderName() {
  return shell(this).call(&ExternalResourceSubFolder::getFolderName);
}
void ExternalResourceSubFolderProxy::set_FolderName(String folderName) {
  shell(this).call(&ExternalResourceSubFolder::setFolderName, required("folderName", folderName));
}
String ExternalResourceSubFolderProxy::get_IconPath() {
  return shell(this).call(&ExternalResourceSubFolder::getIconPath);
}
void ExternalResourceSubFolderProxy::set_IconPath(String iconPath) {
  shell(this).call(&ExternalResourceSubFolder::setIconPath, required("iconPath", iconPath));
}

ExternalResourceMatchOptionsProxy::ExternalResourceMatchOptionsProxy(const Ref<ExternalResourceTypeProxy>& resourceType)
    : OwnedOnlyProxy(ExternalResourceMatchOptions_constructor(resourceType)) {}
Ref<ExternalResourceTypeProxy> ExternalResourceMatchOptionsProxy::get_ResourceType() {
  return shell(this).call(&ExternalResourceMatchOptions::getResourceType);
}

// --- Browser data ------------------------------------------------------------------------------------------

ExternalResourceBrowserDataProxy::ExternalResourceBrowserDataProxy(
    const Ref<DocumentProxy>& document, System::Guid serverId, const String& folderPath,
    const Ref<ExternalResourceMatchOptionsProxy>& matchOptions)
    : WeakOrOwnedProxy(Owning{},
                       ExternalResourceBrowserData_constructor(document, serverId, folderPath, matchOptions)) {}

System::Guid ExternalResourceBrowserDataProxy::get_ServerId() {
  return shell(this).call(&ExternalResourceBrowserData::getServerId);
}
String ExternalResourceBrowserDataProxy::get_FolderPath() {
  return shell(this).call(&ExternalResourceBrowserData::getFolderPath);
}
void ExternalResourceBrowserDataProxy::AddResource(String resourceName, String version,
                                                   Ref<ResourceInformationMap> referenceInformation) {
  shell(this).call(select<const AString&, const AString&, const ExternalResourceInformation&>(
                       &ExternalResourceBrowserData::addResource),
                   required("resourceName", resourceName), required("version", version),
                   required("referenceInformation", referenceInformation));
}
void ExternalResourceBrowserDataProxy::AddResource(String resourceName, String version) {
  shell(this).call(select<const AString&, const AString&>(&ExternalResourceBrowserData::addResource),
                   required("resourceName", resourceName), required("version", version));
}
void ExternalResourceBrowserDataProxy::AddResource(String resourceName,
                                                   Ref<ResourceInformationMap> referenceInformation) {
  shell(this).call(
      select<const AString&, const ExternalResourceInformation&>(&ExternalResourceBrowserData::addResource),
      required("resourceName", resourceName), required("referenceInformation", referenceInformation));
}
void ExternalResourceBrowserDataProxy::AddResource(String resourceName) {
  shell(this).call(select<const AString&>(&ExternalResourceBrowserData::addResource),
                   required("resourceName", resourceName));
}
void ExternalResourceBrowserDataProxy::AddSubFolder(String folderName, String iconPath) {
  shell(this).call(select<const AString&, const AString&>(&ExternalResourceBrowserData::addSubFolder),
                   required("folderName", folderName), required("iconPath", iconPath));
}
void ExternalResourceBrowserDataProxy::AddSubFolder(String folderName) {
  shell(this).call(select<const AString&>(&ExternalResourceBrowserData::addSubFolder),
                   required("folderName", folderName));
}
Ref<ExternalResourceMatchOptionsProxy> ExternalResourceBrowserDataProxy::GetMatchOptions() {
  return shell(this).call(&ExternalResourceBrowserData::getMatchOptions);
}
Ref<ResourceReferenceList> ExternalResourceBrowserDataProxy::GetResources() {
  return shell(this).call(&ExternalResourceBrowserData::getResources);
}
Ref<System::IList<Ref<ExternalResourceSubFolderProxy>>> ExternalResourceBrowserDataProxy::GetSubFoldersData() {
  return shell(this).call(&ExternalResourceBrowserData::getSubFoldersData);
}
bool ExternalResourceBrowserDataProxy::IsValidResourceName(String resourceName) {
  return shell(this).call(&ExternalResourceBrowserData::isValidResourceName, required("resourceName", resourceName));
}
bool ExternalResourceBrowserDataProxy::IsValidFolderName(String folderName) {
  return shell(this).call(&ExternalResourceBrowserData::isValidFolderName, required("folderName", folderName));
}
Ref<ModelPathProxy> ExternalResourceBrowserDataProxy::GetCallingDocumentModelPath() {
  return shell(this).call(&ExternalResourceBrowserData::getCallingDocumentModelPath);
}
bool ExternalResourceBrowserDataProxy::CallingDocumentHasModelPath() {
  return shell(this).call(&ExternalResourceBrowserData::callingDocumentHasModelPath);
}

// --- Server extensions -------------------------------------------------------------------------------------

Ref<TessaryLinkOperationsProxy> ExternalResourceServerExtensionsProxy::GetTessaryLinkOperations() {
  return shell(this).call(&ExternalResourceServerExtensions::getTessaryLinkOperations);
}
Ref<CADLinkOperationsProxy> ExternalResourceServerExtensionsProxy::GetCADLinkOperations() {
  return shell(this).call(&ExternalResourceServerExtensions::getCADLinkOperations);
}

}  // namespace Norvale::Tessary::Proxy
