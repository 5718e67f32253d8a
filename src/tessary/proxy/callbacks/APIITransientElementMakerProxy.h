// Makes transient elements when the document asks; the bridge serves that one call.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

class ITransientElementMakerBase : public ProxyInterfaceBase {
 public:
  virtual void Execute() = 0;
};

class ITransientElementMakerNativeWrapper
    : public NativeWrapperOf<ITransientElementMakerNativeWrapper, Native::ITransientElementMaker,
                             ITransientElementMakerBase> {
  TESSARY_PROXY_CLASS("DB", ITransientElementMakerNativeWrapper, ITransientElementMaker)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void Execute() override;
};

class ITransientElementMakerBridge : public BridgeOf<ITransientElementMakerBridge, Native::ITransientElementMaker,
                                                     ITransientElementMakerBase, ITransientElementMakerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ITransientElementMaker)

  void Execute_() override { slot(__PRETTY_FUNCTION__).call(&ITransientElementMakerBase::Execute); }
};

TESSARY_INTERFACE_CONVERTER(ITransientElementMaker)

}  // namespace Norvale::Tessary::Proxy
