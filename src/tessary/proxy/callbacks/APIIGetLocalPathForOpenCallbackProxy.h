// Where a linked resource is opened from: the add-in gives a local path for the reference, as its own copy.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/resources/APIExternalResourceReferenceProxy.h"

namespace Norvale::Tessary::Proxy {

class IGetLocalPathForOpenCallbackBase : public ProxyInterfaceBase {
 public:
  virtual String GetLocalPathForOpen(Ref<ExternalResourceReferenceProxy> desiredResource) = 0;
};

class IGetLocalPathForOpenCallbackNativeWrapper
    : public NativeWrapperOf<IGetLocalPathForOpenCallbackNativeWrapper, Native::IGetLocalPathForOpenCallback,
                             IGetLocalPathForOpenCallbackBase> {
  TESSARY_PROXY_CLASS("DB", IGetLocalPathForOpenCallbackNativeWrapper, IGetLocalPathForOpenCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  String GetLocalPathForOpen(Ref<ExternalResourceReferenceProxy> desiredResource) override;
};

class IGetLocalPathForOpenCallbackBridge
    : public BridgeOf<IGetLocalPathForOpenCallbackBridge, Native::IGetLocalPathForOpenCallback,
                      IGetLocalPathForOpenCallbackBase, IGetLocalPathForOpenCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IGetLocalPathForOpenCallback)

  Native::AString getLocalPathForOpen_(Native::ExternalResourceReference desiredResource) const override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(&IGetLocalPathForOpenCallbackBase::GetLocalPathForOpen, &desiredResource);
  }
};

TESSARY_INTERFACE_CONVERTER(IGetLocalPathForOpenCallback)

}  // namespace Norvale::Tessary::Proxy
