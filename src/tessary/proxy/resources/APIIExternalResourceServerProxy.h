// External resource servers: add-in servers that find, browse and load resources kept outside the model
// (linked models, keynote and assembly-code tables, CAD files).
//
//   class Keynotes : public IExternalResourceServerBase {
//     bool SupportsExternalResourceType(Ref<ExternalResourceTypeProxy> type) override;
//     void SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> browseData) override;
//     void LoadResource(System::Guid, Ref<ExternalResourceTypeProxy>, Ref<ExternalResourceReferenceProxy>,
//                       Ref<ExternalResourceLoadContextProxy>, Ref<ExternalResourceLoadContentProxy>) override;
//     ...
//   };
//   ExternalServiceRegistryProxy::GetService(resourceServiceId)->AddServer(gcnew<Keynotes>());
//
// What a server receives: types, references and load contexts as its own copies, which stay readable after
// the call; the load content, browser data and server extensions borrowed from native code, which read as
// dead once native code destroys them. A null string that a server returns reaches native code as an empty
// one. The eleven slots of the interface are written once, in ResourceServerBridgeOf, which the internal
// resource server's bridge reuses.
#pragma once

#include "tessary/native/database/resources/ExternalResourceServer.h"
#include "tessary/proxy/resources/APIExternalResourceBrowserDataProxy.h"
#include "tessary/proxy/resources/APIExternalResourceLoadContentProxy.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"

namespace Norvale::Tessary::Proxy {

class IExternalResourceServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  virtual bool SupportsExternalResourceType(Ref<ExternalResourceTypeProxy> type) = 0;
  virtual void LoadResource(System::Guid loadRequestId, Ref<ExternalResourceTypeProxy> resourceType,
                            Ref<ExternalResourceReferenceProxy> desiredResource,
                            Ref<ExternalResourceLoadContextProxy> loadContext,
                            Ref<ExternalResourceLoadContentProxy> loadResults) = 0;
  virtual bool IsResourceWellFormed(Ref<ExternalResourceReferenceProxy> extRef) = 0;
  virtual String GetInSessionPath(Ref<ExternalResourceReferenceProxy> reference, String originalDisplayPath) = 0;
  virtual ResourceVersionStatusProxy GetResourceVersionStatus(Ref<ExternalResourceReferenceProxy> reference) = 0;
  virtual bool AreSameResources(Ref<ResourceInformationMap> reference1, Ref<ResourceInformationMap> reference2) = 0;
  virtual void SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> browseData) = 0;
  virtual String GetIconPath() = 0;
  virtual String GetShortName() = 0;
  virtual void GetTypeSpecificServerOperations(Ref<ExternalResourceServerExtensionsProxy> extensions) = 0;
  virtual String GetInformationLink() = 0;
};

class IExternalResourceServerNativeWrapper
    : public DerivedProxy<IExternalResourceServerNativeWrapper, Native::IExternalResourceServer,
                          IExternalServerNativeWrapper>,
      public virtual IExternalResourceServerBase {
  TESSARY_PROXY_CLASS("DB", IExternalResourceServerNativeWrapper, IExternalResourceServer)

 public:
  using DerivedProxy::DerivedProxy;
  bool SupportsExternalResourceType(Ref<ExternalResourceTypeProxy> type) override;
  void LoadResource(System::Guid loadRequestId, Ref<ExternalResourceTypeProxy> resourceType,
                    Ref<ExternalResourceReferenceProxy> desiredResource,
                    Ref<ExternalResourceLoadContextProxy> loadContext,
                    Ref<ExternalResourceLoadContentProxy> loadResults) override;
  bool IsResourceWellFormed(Ref<ExternalResourceReferenceProxy> extRef) override;
  String GetInSessionPath(Ref<ExternalResourceReferenceProxy> reference, String originalDisplayPath) override;
  ResourceVersionStatusProxy GetResourceVersionStatus(Ref<ExternalResourceReferenceProxy> reference) override;
  bool AreSameResources(Ref<ResourceInformationMap> reference1, Ref<ResourceInformationMap> reference2) override;
  void SetupBrowserData(Ref<ExternalResourceBrowserDataProxy> browseData) override;
  String GetIconPath() override;
  String GetShortName() override;
  void GetTypeSpecificServerOperations(Ref<ExternalResourceServerExtensionsProxy> extensions) override;
  String GetInformationLink() override;
};

// The slots of every resource server bridge, after the five of every server.
template <class Self, class NativeI, class ManagedI, class Wrapper>
class ResourceServerBridgeOf : public ServerBridgeOf<Self, NativeI, ManagedI, Wrapper> {
  using Base = IExternalResourceServerBase;

 public:
  using BridgeBase = ResourceServerBridgeOf;
  using ServerBridgeOf<Self, NativeI, ManagedI, Wrapper>::ServerBridgeOf;

 protected:
  bool supportsExternalResourceType_(const Native::ExternalResourceType& type) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::SupportsExternalResourceType, type);
  }
  void loadResource_(Native::GUIDvalue loadRequestId, Native::ExternalResourceType resourceType,
                     Native::ExternalResourceReference desiredResource, Native::ExternalResourceLoadContext loadContext,
                     Native::ExternalResourceLoadContent* loadResults) override {
    this->slot(__PRETTY_FUNCTION__)
        .call(&Base::LoadResource, loadRequestId, resourceType, desiredResource, loadContext, loadResults);
  }
  bool isResourceWellFormed_(Native::ExternalResourceReference& extRef) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::IsResourceWellFormed, extRef);
  }
  Native::AString getInSessionPath_(Native::ExternalResourceReference reference,
                                    Native::AString originalDisplayPath) override {
    return this->slot(__PRETTY_FUNCTION__)
        .template call<Native::AString>(&Base::GetInSessionPath, reference, originalDisplayPath);
  }
  Native::ResourceVersionStatus::Enum getResourceVersionStatus_(Native::ExternalResourceReference reference) override {
    return this->slot(__PRETTY_FUNCTION__)
        .template call<Native::ResourceVersionStatus::Enum>(&Base::GetResourceVersionStatus, reference);
  }
  bool areSameResources_(Native::ExternalResourceInformationMap reference1,
                         Native::ExternalResourceInformationMap reference2) override {
    return this->slot(__PRETTY_FUNCTION__).template call<bool>(&Base::AreSameResources, reference1, reference2);
  }
  void setupBrowserData_(Native::ExternalResourceBrowserData* browseData) override {
    this->slot(__PRETTY_FUNCTION__).call(&Base::SetupBrowserData, browseData);
  }
  Native::AString getIconPath_() override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&Base::GetIconPath);
  }
  Native::AString getShortName_() override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&Base::GetShortName);
  }
  void getTypeSpecificServerOperations_(Native::ExternalResourceServerExtensions* extensions) override {
    this->slot(__PRETTY_FUNCTION__).call(&Base::GetTypeSpecificServerOperations, extensions);
  }
  Native::AString getInformationLink_() override {
    return this->slot(__PRETTY_FUNCTION__).template call<Native::AString>(&Base::GetInformationLink);
  }
};

class IExternalResourceServerBridge
    : public ResourceServerBridgeOf<IExternalResourceServerBridge, Native::IExternalResourceServer,
                                    IExternalResourceServerBase, IExternalResourceServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IExternalResourceServer)
};

TESSARY_INTERFACE_CONVERTER(IExternalResourceServer)

}  // namespace Norvale::Tessary::Proxy
