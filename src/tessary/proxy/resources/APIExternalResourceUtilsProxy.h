// Static fronts of the external resource framework: its servers, what a reference's server supports, the
// references of a document, and the framework's debug switches.
//
//   Ref<System::IList<Ref<IExternalResourceServerBase>>> keynoteServers =
//       ExternalResourceServiceUtilsProxy::GetServersByType(keynoteType);
//
// None keeps state: every answer is the framework's at the time of the call.
#pragma once

#include "tessary/proxy/model/APIElementProxy.h"
#include "tessary/proxy/resources/APIIExternalResourceServerProxy.h"
#include "tessary/runtime/HashSet.h"

namespace Norvale::Tessary::Proxy {

#define TESSARY_STATIC_FRONT(Class, NativeName)                                                                      \
 public:                                                                                                             \
  Class() = delete;                                                                                                  \
  static constexpr ClassInfo classInfo{"Norvale::Tessary::Proxy::DB::" #Class, #NativeName, __FILE__, __LINE__, ""}; \
                                                                                                                     \
 private:

using ResourceServerList = System::IList<Ref<IExternalResourceServerBase>>;

class ExternalResourceServiceUtilsProxy final {
  TESSARY_STATIC_FRONT(ExternalResourceServiceUtilsProxy, ExternalResourceServiceUtils)

 public:
  // Add-in servers as their own objects, native ones as wrappers; one entry for each server, in order.
  static Ref<ResourceServerList> GetServers();
  static Ref<ResourceServerList> GetServersByType(Ref<ExternalResourceTypeProxy> type);
};

class ExternalResourceServerUtilsProxy final {
  TESSARY_STATIC_FRONT(ExternalResourceServerUtilsProxy, ExternalResourceServerUtils)

 public:
  static bool IsValidShortName(System::Guid serverId, String serverName);
  static bool ServerSupportsKeynotes(Ref<ExternalResourceReferenceProxy> extRef);
  static bool ServerSupportsAssemblyCodeData(Ref<ExternalResourceReferenceProxy> extRef);
  static bool ServerSupportsTessaryLinks(Ref<ExternalResourceReferenceProxy> extRef);
  static bool ServerSupportsCADLinks(Ref<ExternalResourceReferenceProxy> extRef);
  static bool ServerSupportsIFCLinks(Ref<ExternalResourceReferenceProxy> extRef);
};

class ExternalResourceUtilsProxy final {
  TESSARY_STATIC_FRONT(ExternalResourceUtilsProxy, ExternalResourceUtils)

 public:
  using ElementIdSet = System::ISet<Ref<ElementIdProxy>>;
  static Ref<ElementIdSet> GetAllExternalResourceReferences(Ref<DocumentProxy> document,
                                                            Ref<ExternalResourceTypeProxy> resourceType);
  static Ref<ElementIdSet> GetAllExternalResourceReferences(Ref<DocumentProxy> document);
  // Native code may write the cloud model's path into modelPath, which may be null.
  static bool IsCloudLink(Ref<ExternalResourceReferenceProxy> pRef, Ref<ModelPathProxy> modelPath);
  static bool IsCloudLink(Ref<ElementProxy> element, Ref<ModelPathProxy> modelPath);
  static bool IsLowTrustLink(Ref<ElementProxy> element);
  static bool IsTypeVisibleIfSourceNotFound(Ref<ExternalResourceTypeProxy> resourceType);
};

class ExternalResourceReferenceDebugModesProxy final {
  TESSARY_STATIC_FRONT(ExternalResourceReferenceDebugModesProxy, ExternalResourceReferenceDebugModes)

 public:
  static bool AllowNorvaleDriveLogger();
  static bool ThrowTessaryNeedsUpdateException();
  static bool ThrowNorvaleDriveNeedsUpdateException();
  static bool ForceNoPermanentIdForDockhaven();
  static bool UseVersionFromDockhaven();
  static void PostDebugWarnMessage(String message, String owner, String date);
  static void DumpMessage(String message, bool bOutputToScreen, bool bOutputToStdFile, bool bOutputToJournal,
                          bool timeStamp);
};

#undef TESSARY_STATIC_FRONT

}  // namespace Norvale::Tessary::Proxy
