// As the save-coordinates callback, for a link unloaded only for the current user.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

enum class SaveModifiedLinksOptionsForUnloadLocallyProxy : int32_t { SaveLinks = 0, DoNotSaveLinks = 1, Cancel = 2 };

class ISaveSharedCoordinatesCallbackForUnloadLocallyBase : public ProxyInterfaceBase {
 public:
  virtual SaveModifiedLinksOptionsForUnloadLocallyProxy GetSaveModifiedLinksOptionForUnloadLocally(
      Ref<TessaryLinkTypeProxy> link) = 0;
};

class ISaveSharedCoordinatesCallbackForUnloadLocallyNativeWrapper
    : public NativeWrapperOf<ISaveSharedCoordinatesCallbackForUnloadLocallyNativeWrapper,
                             Native::ISaveSharedCoordinatesCallbackForUnloadLocally,
                             ISaveSharedCoordinatesCallbackForUnloadLocallyBase> {
  TESSARY_PROXY_CLASS("DB", ISaveSharedCoordinatesCallbackForUnloadLocallyNativeWrapper,
                      ISaveSharedCoordinatesCallbackForUnloadLocally)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  SaveModifiedLinksOptionsForUnloadLocallyProxy GetSaveModifiedLinksOptionForUnloadLocally(
      Ref<TessaryLinkTypeProxy> link) override;
};

class ISaveSharedCoordinatesCallbackForUnloadLocallyBridge
    : public BridgeOf<ISaveSharedCoordinatesCallbackForUnloadLocallyBridge,
                      Native::ISaveSharedCoordinatesCallbackForUnloadLocally,
                      ISaveSharedCoordinatesCallbackForUnloadLocallyBase,
                      ISaveSharedCoordinatesCallbackForUnloadLocallyNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ISaveSharedCoordinatesCallbackForUnloadLocally)

  Native::SaveModifiedLinksOptionsForUnloadLocally::Enum getSaveModifiedLinksOptionForUnloadLocally_(
      Native::TsyLinkSymbol* link) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::SaveModifiedLinksOptionsForUnloadLocally::Enum>(
            &ISaveSharedCoordinatesCallbackForUnloadLocallyBase::GetSaveModifiedLinksOptionForUnloadLocally, link);
  }
};

TESSARY_INTERFACE_CONVERTER(ISaveSharedCoordinatesCallbackForUnloadLocally)

}  // namespace Norvale::Tessary::Proxy
