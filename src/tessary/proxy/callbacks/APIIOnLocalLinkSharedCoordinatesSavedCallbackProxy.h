// Told that the shared coordinates of a local link were saved, with the resource as the add-in's own copy.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

class IOnLocalLinkSharedCoordinatesSavedCallbackBase : public ProxyInterfaceBase {
 public:
  virtual void OnLocalLinkSharedCoordinatesSaved(Ref<ExternalResourceReferenceProxy> changedResource) = 0;
};

class IOnLocalLinkSharedCoordinatesSavedCallbackNativeWrapper
    : public NativeWrapperOf<IOnLocalLinkSharedCoordinatesSavedCallbackNativeWrapper,
                             Native::IOnLocalLinkSharedCoordinatesSavedCallback,
                             IOnLocalLinkSharedCoordinatesSavedCallbackBase> {
  TESSARY_PROXY_CLASS("DB", IOnLocalLinkSharedCoordinatesSavedCallbackNativeWrapper,
                      IOnLocalLinkSharedCoordinatesSavedCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void OnLocalLinkSharedCoordinatesSaved(Ref<ExternalResourceReferenceProxy> changedResource) override;
};

class IOnLocalLinkSharedCoordinatesSavedCallbackBridge
    : public BridgeOf<
          IOnLocalLinkSharedCoordinatesSavedCallbackBridge, Native::IOnLocalLinkSharedCoordinatesSavedCallback,
          IOnLocalLinkSharedCoordinatesSavedCallbackBase, IOnLocalLinkSharedCoordinatesSavedCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IOnLocalLinkSharedCoordinatesSavedCallback)

  void onLocalLinkSharedCoordinatesSaved_(Native::ExternalResourceReference changedResource) const override {
    slot(__PRETTY_FUNCTION__)
        .call(&IOnLocalLinkSharedCoordinatesSavedCallbackBase::OnLocalLinkSharedCoordinatesSaved, &changedResource);
  }
};

TESSARY_INTERFACE_CONVERTER(IOnLocalLinkSharedCoordinatesSavedCallback)

}  // namespace Norvale::Tessary::Proxy
