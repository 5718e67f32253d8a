// Browsing a server's resources, and the operations a server installs for its kinds of resource.
//
//   void SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> data) override {
//     if (data->get_FolderPath() == "/") data->AddSubFolder("standards");
//     else data->AddResource("keynotes.txt", "3");
//   }
//
// Browser data and server extensions handed to a server are borrowed: they read as dead once native code is
// done with them. Sub-folders and match options are always the proxy's own copies.
#pragma once

#include "tessary/native/database/resources/ExternalResourceBrowse.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

enum class ExternalResourceUIBrowseResultTypeProxy : int32_t { Success = 0, FolderNotFound = 1, ResourceNotFound = 2 };

class ExternalResourceSubFolderProxy
    : public OwnedOnlyProxy<ExternalResourceSubFolderProxy, Native::ExternalResourceSubFolder> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceSubFolderProxy, ExternalResourceSubFolder)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  ExternalResourceSubFolderProxy();
  ExternalResourceSubFolderProxy(const String& folderName, const String& iconPath);
  String get_FolderName();
  void set_FolderName(String folderName);
  String get_IconPath();
  void set_IconPath(String iconPath);
};

class ExternalResourceMatchOptionsProxy
    : public OwnedOnlyProxy<ExternalResourceMatchOptionsProxy, Native::ExternalResourceMatchOptions> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceMatchOptionsProxy, ExternalResourceMatchOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  explicit ExternalResourceMatchOptionsProxy(const Ref<ExternalResourceTypeProxy>& resourceType);
  Ref<ExternalResourceTypeProxy> get_ResourceType();
};

class ExternalResourceBrowserDataProxy
    : public WeakOrOwnedProxy<ExternalResourceBrowserDataProxy, Native::ExternalResourceBrowserData> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceBrowserDataProxy, ExternalResourceBrowserData)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // A new browser data that the proxy owns; the document may be null.
  ExternalResourceBrowserDataProxy(const Ref<DocumentProxy>& document, System::Guid serverId, const String& folderPath,
                                   const Ref<ExternalResourceMatchOptionsProxy>& matchOptions);

  System::Guid get_ServerId();
  String get_FolderPath();
  void AddResource(String resourceName, String version, Ref<ResourceInformationMap> referenceInformation);
  void AddResource(String resourceName, String version);
  void AddResource(String resourceName, Ref<ResourceInformationMap> referenceInformation);
  void AddResource(String resourceName);
  void AddSubFolder(String folderName, String iconPath);
  void AddSubFolder(String folderName);
  Ref<ExternalResourceMatchOptionsProxy> GetMatchOptions();
  Ref<ResourceReferenceList> GetResources();
  Ref<System::IList<Ref<ExternalResourceSubFolderProxy>>> GetSubFoldersData();
  bool IsValidResourceName(String resourceName);
  bool IsValidFolderName(String folderName);
  // Null when the browsing document has no path.
  Ref<ModelPathProxy> GetCallingDocumentModelPath();
  bool CallingDocumentHasModelPath();
};

class ExternalResourceServerExtensionsProxy
    : public WeakOrOwnedProxy<ExternalResourceServerExtensionsProxy, Native::ExternalResourceServerExtensions> {
  TESSARY_PROXY_CLASS("DB", ExternalResourceServerExtensionsProxy, ExternalResourceServerExtensions)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  // Borrowed from the extensions: they read as dead with them.
  Ref<TessaryLinkOperationsProxy> GetTessaryLinkOperations();
  Ref<CADLinkOperationsProxy> GetCADLinkOperations();
};

struct APIExternalResourceSubFolderProxyTypeConverter
    : ObjectConverter<ExternalResourceSubFolderProxy, Native::ExternalResourceSubFolder, Clone> {};
struct APIExternalResourceMatchOptionsProxyTypeConverter
    : ObjectConverter<ExternalResourceMatchOptionsProxy, Native::ExternalResourceMatchOptions, Clone, ValueReference> {
};
struct APIExternalResourceBrowserDataProxyTypeConverter
    : ObjectConverter<ExternalResourceBrowserDataProxy, Native::ExternalResourceBrowserData, NewProxy> {};
struct APIExternalResourceServerExtensionsProxyTypeConverter
    : ObjectConverter<ExternalResourceServerExtensionsProxy, Native::ExternalResourceServerExtensions, NewProxy> {};
TESSARY_CONVERTER(ExternalResourceSubFolder, APIExternalResourceSubFolderProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceMatchOptions, APIExternalResourceMatchOptionsProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceBrowserData, APIExternalResourceBrowserDataProxyTypeConverter)
TESSARY_CONVERTER(ExternalResourceServerExtensions, APIExternalResourceServerExtensionsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
