// Internal resource servers: resource servers that also map model paths to references, take part in
// worksharing, name their cache root and can see a batch of loads before loading them.
//
// The model path that such a server receives is borrowed from an argument of the call and reads as dead once
// the call returns. References and updated data that it returns reach native code as copies; a null one makes
// the native call fail. Its bridge shares every slot of the plain resource server's.
#pragma once

#include "tessary/proxy/resources/APIIExternalResourceServerProxy.h"

namespace Norvale::Tessary::Proxy {

class IExternalResourceServerInternalBase : public virtual IExternalResourceServerBase {
 public:
  using ManagedBase = IExternalResourceServerBase;
  virtual bool CanHandleModelPath(Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType,
                                  bool isForFileOpen) = 0;
  virtual Ref<ExternalResourceReferenceProxy> GetExternalResourceReferenceFromModelPath(
      Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType) = 0;
  virtual String GetFullPathFromJournalPath(String displayPath) = 0;
  virtual bool ResourceNeedsUpdateForWorksharing(Ref<ExternalResourceReferenceProxy> resource) = 0;
  virtual Ref<ExternalResourceReferenceUpdatedDataForWorksharingProxy> GetUpdatedResourceDataForWorksharing(
      Ref<ExternalResourceReferenceProxy> resource) = 0;
  virtual bool IsHiddenInUI() = 0;
  virtual String GetCacheRoot() = 0;
  virtual void PreProcessResources(Ref<ResourceLoadDataList> loadData) = 0;
  virtual bool SupportBatchLoad() = 0;
  virtual bool HasCustomServerNameForSessionPath() = 0;
  virtual bool RootBelongsToServer(String rootName) = 0;
};

// Declared for callers outside this library; no converter here makes one.
class IExternalResourceServerInternalNativeWrapper
    : public DerivedProxy<IExternalResourceServerInternalNativeWrapper, Native::IExternalResourceServerInternal,
                          IExternalResourceServerNativeWrapper>,
      public virtual IExternalResourceServerInternalBase {
  TESSARY_PROXY_CLASS("DB", IExternalResourceServerInternalNativeWrapper, IExternalResourceServerInternal)

 public:
  using DerivedProxy::DerivedProxy;
  bool CanHandleModelPath(Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType,
                          bool isForFileOpen) override;
  Ref<ExternalResourceReferenceProxy> GetExternalResourceReferenceFromModelPath(
      Ref<ModelPathProxy> modelPath, Ref<ExternalResourceTypeProxy> resourceType) override;
  String GetFullPathFromJournalPath(String displayPath) override;
  bool ResourceNeedsUpdateForWorksharing(Ref<ExternalResourceReferenceProxy> resource) override;
  Ref<ExternalResourceReferenceUpdatedDataForWorksharingProxy> GetUpdatedResourceDataForWorksharing(
      Ref<ExternalResourceReferenceProxy> resource) override;
  bool IsHiddenInUI() override;
  String GetCacheRoot() override;
  void PreProcessResources(Ref<ResourceLoadDataList> loadData) override;
  bool SupportBatchLoad() override;
  bool HasCustomServerNameForSessionPath() override;
  bool RootBelongsToServer(String rootName) override;
};

class IExternalResourceServerInternalBridge
    : public ResourceServerBridgeOf<IExternalResourceServerInternalBridge, Native::IExternalResourceServerInternal,
                                    IExternalResourceServerInternalBase, IExternalResourceServerInternalNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IExternalResourceServerInternal)

  using Base = IExternalResourceServerInternalBase;
  using Reference = Native::ExternalResourceReference;
  using Type = Native::ExternalResourceType;

  // A model path by value is lent to the add-in for the call, and dies with the call.
  bool canHandleModelPath_(Native::ModelPath modelPath, Type resourceType, bool isForFileOpen) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::CanHandleModelPath, &modelPath, resourceType, isForFileOpen);
  }
  Reference getExternalResourceReferenceFromModelPath_(Native::ModelPath modelPath, Type resourceType) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Reference>(&Base::GetExternalResourceReferenceFromModelPath, &modelPath, resourceType);
  }
  Native::AString getFullPathFromJournalPath_(Native::AString displayPath) override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&Base::GetFullPathFromJournalPath, displayPath);
  }
  bool resourceNeedsUpdateForWorksharing_(Reference resource) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::ResourceNeedsUpdateForWorksharing, resource);
  }
  Native::ExternalResourceReferenceUpdatedDataForWorksharing getUpdatedResourceDataForWorksharing_(
      Reference resource) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::ExternalResourceReferenceUpdatedDataForWorksharing>(&Base::GetUpdatedResourceDataForWorksharing,
                                                                          resource);
  }
  bool isHiddenInUI_() override { return slot(__PRETTY_FUNCTION__).call<bool>(&Base::IsHiddenInUI); }
  Native::AString getCacheRoot_() override {
    return slot(__PRETTY_FUNCTION__).call<Native::AString>(&Base::GetCacheRoot);
  }
  void preProcessResources_(const Native::OwnerArr<Native::ExternalResourceLoadData>& loadData) override {
    slot(__PRETTY_FUNCTION__).call(&Base::PreProcessResources, loadData);
  }
  bool supportBatchLoad_() override { return slot(__PRETTY_FUNCTION__).call<bool>(&Base::SupportBatchLoad); }
  bool hasCustomServerNameForSessionPath_() override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::HasCustomServerNameForSessionPath);
  }
  bool rootBelongsToServer_(Native::AString rootName) override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&Base::RootBelongsToServer, rootName);
  }
};

}  // namespace Norvale::Tessary::Proxy
