#include "tessary/proxy/resources/APIExternalResourceUtilsProxy.h"

#include "tessary/proxy/core/MemberShell.h"

namespace Norvale::Tessary::Proxy {

using Native::ExternalResourceReferenceDebugModes;
using Native::ExternalResourceServerUtils;
using Native::ExternalResourceServiceUtils;
using Native::ExternalResourceUtils;

// --- Servers -----------------------------------------------------------------------------------------------

Ref<ResourceServerList> ExternalResourceServiceUtilsProxy::GetServers() {
  return shell<ExternalResourceServiceUtilsProxy>().call(&ExternalResourceServiceUtils::getServers);
}
Ref<ResourceServerList> ExternalResourceServiceUtilsProxy::GetServersByType(Ref<ExternalResourceTypeProxy> type) {
  return shell<ExternalResourceServiceUtilsProxy>().call(&ExternalResourceServiceUtils::getServersByType,
                                                         required("type", type));
}

// --- What servers support ----------------------------------------------------------------------------------

namespace {
using ServerUtils = ExternalResourceServerUtilsProxy;
}

bool ServerUtils::IsValidShortName(System::Guid serverId, String serverName) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::isValidShortName, optional("serverId", serverId),
                                   required("serverName", serverName));
}
bool ServerUtils::ServerSupportsKeynotes(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::serverSupportsKeynotes, required("extRef", extRef));
}
bool ServerUtils::ServerSupportsAssemblyCodeData(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::serverSupportsAssemblyCodeData,
                                   required("extRef", extRef));
}
bool ServerUtils::ServerSupportsTessaryLinks(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::serverSupportsTessaryLinks,
                                   required("extRef", extRef));
}
bool ServerUtils::ServerSupportsCADLinks(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::serverSupportsCADLinks, required("extRef", extRef));
}
bool ServerUtils::ServerSupportsIFCLinks(Ref<ExternalResourceReferenceProxy> extRef) {
  return shell<ServerUtils>().call(&ExternalResourceServerUtils::serverSupportsIFCLinks, required("extRef", extRef));
}

// --- Document-wide utilities -------------------------------------------------------------------------------

namespace {
using Utils = ExternalResourceUtilsProxy;
using Native::ADocument;
using Native::ElementId;
using Native::ExternalResourceType;
using IdSet = Native::crs_impl::Set<ElementId>;
}  // namespace

Ref<Utils::ElementIdSet> Utils::GetAllExternalResourceReferences(Ref<DocumentProxy> document,
                                                                 Ref<ExternalResourceTypeProxy> resourceType) {
  return shell<Utils>().call(
      select<ADocument*, ExternalResourceType>(&ExternalResourceUtils::getAllExternalResourceReferences),
      required("document", document), required("resourceType", resourceType));
}
Ref<Utils::ElementIdSet> Utils::GetAllExternalResourceReferences(Ref<DocumentProxy> document) {
  return shell<Utils>().call(select<ADocument*>(&ExternalResourceUtils::getAllExternalResourceReferences),
                             required("document", document));
}
bool Utils::IsCloudLink(Ref<ExternalResourceReferenceProxy> pRef, Ref<ModelPathProxy> modelPath) {
  return shell<Utils>().call(
      select<const Native::ExternalResourceReference&, Native::ModelPath*>(&ExternalResourceUtils::isCloudLink),
      required("pRef", pRef), optional("modelPath", modelPath));
}
bool Utils::IsCloudLink(Ref<ElementProxy> element, Ref<ModelPathProxy> modelPath) {
  return shell<Utils>().call(select<const Native::Element*, Native::ModelPath*>(&ExternalResourceUtils::isCloudLink),
                             required("element", element), optional("modelPath", modelPath));
}
bool Utils::IsLowTrustLink(Ref<ElementProxy> element) {
  return shell<Utils>().call(&ExternalResourceUtils::isLowTrustLink, required("element", element));
}
bool Utils::IsTypeVisibleIfSourceNotFound(Ref<ExternalResourceTypeProxy> resourceType) {
  return shell<Utils>().call(&ExternalResourceUtils::isTypeVisibleIfSourceNotFound,
                             required("resourceType", resourceType));
}

// --- Debug modes -------------------------------------------------------------------------------------------

namespace {
using DebugModes = ExternalResourceReferenceDebugModesProxy;
using NativeModes = ExternalResourceReferenceDebugModes;
}  // namespace

bool DebugModes::AllowNorvaleDriveLogger() { return shell<DebugModes>().call(&NativeModes::allowNorvaleDriveLogger); }
bool DebugModes::ThrowTessaryNeedsUpdateException() {
  return shell<DebugModes>().call(&NativeModes::throwTessaryNeedsUpdateException);
}
bool DebugModes::ThrowNorvaleDriveNeedsUpdateException() {
  return shell<DebugModes>().call(&NativeModes::throwNorvaleDriveNeedsUpdateException);
}
bool DebugModes::ForceNoPermanentIdForDockhaven() {
  return shell<DebugModes>().call(&NativeModes::forceNoPermanentIdForDockhaven);
}
bool DebugModes::UseVersionFromDockhaven() { return shell<DebugModes>().call(&NativeModes::useVersionFromDockhaven); }
void DebugModes::PostDebugWarnMessage(String message, String owner, String date) {
  shell<DebugModes>().call(&NativeModes::postDebugWarnMessage, required("message", message), required("owner", owner),
                           required("date", date));
}
void DebugModes::DumpMessage(String message, bool bOutputToScreen, bool bOutputToStdFile, bool bOutputToJournal,
                             bool timeStamp) {
  shell<DebugModes>().call(&NativeModes::dumpMessage, required("message", message),
                           optional("bOutputToScreen", bOutputToScreen), optional("bOutputToStdFile", bOutputToStdFile),
                           optional("bOutputToJournal", bOutputToJournal), optional("timeStamp", timeStamp));
}

}  // namespace Norvale::Tessary::Proxy
