// The data of a service run, as add-ins implement it: any add-in object that implements IExternalDataBase
// travels through the run unchanged and comes back as itself.
#pragma once

#include "tessary/native/database/services/ExternalService.h"
#include "tessary/proxy/core/BridgeShell.h"

namespace Norvale::Tessary::Proxy {

// A marker: any add-in object that implements it can travel through a service run unchanged.
class IExternalDataBase : public virtual ProxyInterfaceBase {};

class IExternalDataNativeWrapper
    : public NativeWrapperOf<IExternalDataNativeWrapper, Native::IExternalData, IExternalDataBase> {
  TESSARY_PROXY_CLASS("DB::ExternalService", IExternalDataNativeWrapper, IExternalData)

 public:
  using NativeWrapperOf::NativeWrapperOf;
};

class IExternalDataBridge
    : public BridgeOf<IExternalDataBridge, Native::IExternalData, IExternalDataBase, IExternalDataNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::ExternalService", IExternalData)
};

TESSARY_INTERFACE_CONVERTER(IExternalData)

}  // namespace Norvale::Tessary::Proxy
