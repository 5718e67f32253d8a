// Whether a link's changed shared coordinates are saved when the link is unloaded or its positions saved.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

enum class SaveModifiedLinksOptionsProxy : int32_t { SaveLinks = 0, DoNotSaveLinks = 1, Cancel = 2 };

class ISaveSharedCoordinatesCallbackBase : public ProxyInterfaceBase {
 public:
  virtual SaveModifiedLinksOptionsProxy GetSaveModifiedLinksOption(Ref<TessaryLinkTypeProxy> link) = 0;
};

class ISaveSharedCoordinatesCallbackNativeWrapper
    : public NativeWrapperOf<ISaveSharedCoordinatesCallbackNativeWrapper, Native::ISaveSharedCoordinatesCallback,
                             ISaveSharedCoordinatesCallbackBase> {
  TESSARY_PROXY_CLASS("DB", ISaveSharedCoordinatesCallbackNativeWrapper, ISaveSharedCoordinatesCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  SaveModifiedLinksOptionsProxy GetSaveModifiedLinksOption(Ref<TessaryLinkTypeProxy> link) override;
};

class ISaveSharedCoordinatesCallbackBridge
    : public BridgeOf<ISaveSharedCoordinatesCallbackBridge, Native::ISaveSharedCoordinatesCallback,
                      ISaveSharedCoordinatesCallbackBase, ISaveSharedCoordinatesCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ISaveSharedCoordinatesCallback)

  Native::SaveModifiedLinksOptions::Enum getSaveModifiedLinksOption_(Native::TsyLinkSymbol* link) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::SaveModifiedLinksOptions::Enum>(&ISaveSharedCoordinatesCallbackBase::GetSaveModifiedLinksOption,
                                                      link);
  }
};

TESSARY_INTERFACE_CONVERTER(ISaveSharedCoordinatesCallback)

}  // namespace Norvale::Tessary::Proxy
