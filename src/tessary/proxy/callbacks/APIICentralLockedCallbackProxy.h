// Whether an operation on a central model that another user has locked waits for the lock or gives up.
// The callback belongs to the TransactWithCentralOptions it was set on, and to their copies.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

class ICentralLockedCallbackBase : public ProxyInterfaceBase {
 public:
  virtual bool ShouldWaitForLockAvailability() = 0;
};

class ICentralLockedCallbackNativeWrapper
    : public NativeWrapperOf<ICentralLockedCallbackNativeWrapper, Native::ICentralLockedCallback,
                             ICentralLockedCallbackBase> {
  TESSARY_PROXY_CLASS("DB", ICentralLockedCallbackNativeWrapper, ICentralLockedCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  bool ShouldWaitForLockAvailability() override;
};

class ICentralLockedCallbackBridge : public BridgeOf<ICentralLockedCallbackBridge, Native::ICentralLockedCallback,
                                                     ICentralLockedCallbackBase, ICentralLockedCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", ICentralLockedCallback)

  bool ShouldWaitForLockAvailability_() override {
    return slot(__PRETTY_FUNCTION__).call<bool>(&ICentralLockedCallbackBase::ShouldWaitForLockAvailability);
  }
};

TESSARY_INTERFACE_CONVERTER(ICentralLockedCallback)

}  // namespace Norvale::Tessary::Proxy
