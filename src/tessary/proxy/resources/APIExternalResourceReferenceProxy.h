// External resource references: which server serves a resource and what it needs to find it.
//
//   auto info = gcnew<System::Dictionary<String, String>>();
//   info->Add("Path", "/standards/keynotes.txt");
//   auto keynotes = gcnew<ExternalResourceReferenceProxy>(serverId, info, "3", "keynotes.txt");
//   keynotes->set_Version("4");   // this proxy's own copy: nothing stored changes
//
// A reference proxy always owns its native reference, a private copy. References that native code hands out
// arrive as such copies; passing one back gives native code the proxy's own object to copy from.
#pragma once

#include <cstdint>

#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/WorksharingFamily.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Dictionary.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;
using ResourceInformationMap = System::IDictionary<String, String>;

enum class ResourceVersionStatusProxy : int32_t { Current = 0, OutOfDate = 1, Unknown = 2 };
enum class PathTypeProxy : int32_t { Relative = 0, Absolute = 1, Server = 2, Cloud = 3 };

class ExternalResourceReferenceProxy
    : public OwnedOnlyProxy<ExternalResourceReferenceProxy, Native::ExternalResourceReference> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceReferenceProxy, ExternalResourceReference)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  // A copy of other's reference.
  explicit ExternalResourceReferenceProxy(const Ref<ExternalResourceReferenceProxy>& other);
  ExternalResourceReferenceProxy(System::Guid serverId, const Ref<ResourceInformationMap>& referenceInformation,
                                 const String& version, const String& inSessionPath);

  System::Guid get_ServerId();
  String get_Version();
  void set_Version(String version);
  String get_InSessionPath();
  void set_InSessionPath(String inSessionPath);
  Ref<ResourceInformationMap> GetReferenceInformation();
  bool IsValidReference(Ref<ExternalResourceTypeProxy> resourceType);
  ResourceVersionStatusProxy GetResourceVersionStatus();
  String GetResourceShortDisplayName();
  bool HasValidDisplayPath();

  // Null when native code makes no reference of the path.
  static Ref<ExternalResourceReferenceProxy> CreateLocalResource(Ref<DocumentProxy> doc,
                                                                 Ref<ExternalResourceTypeProxy> resourceType,
                                                                 Ref<ModelPathProxy> path, PathTypeProxy pathType);
  static Ref<ExternalResourceReferenceProxy> CreateFromCloudPath(Ref<ModelPathProxy> path);
};

using ResourceReferenceList = System::IList<Ref<ExternalResourceReferenceProxy>>;
using ResourceReferencesByType =
    System::IDictionary<Ref<ExternalResourceTypeProxy>, Ref<ExternalResourceReferenceProxy>>;
using ResourceReferenceListsByType = System::IDictionary<Ref<ExternalResourceTypeProxy>, Ref<ResourceReferenceList>>;

struct APIExternalResourceReferenceProxyTypeConverter
    : ObjectConverter<ExternalResourceReferenceProxy, Native::ExternalResourceReference, Clone, OwnerNewProxy,
                      ValueReference> {};
TESSARY_CONVERTER(ExternalResourceReference, APIExternalResourceReferenceProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
