// What a paste does with copied elements whose names the destination already has. The handler belongs to
// the CopyPasteOptions it was set on, and to their copies.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

enum class DuplicateTypeActionProxy : int32_t { UseDestinationTypes = 1, Abort = 2 };

class IDuplicateTypeNamesHandlerBase : public ProxyInterfaceBase {
 public:
  virtual DuplicateTypeActionProxy OnDuplicateTypeNamesFound(Ref<DuplicateTypeNamesHandlerArgsProxy> args) = 0;
};

class IDuplicateTypeNamesHandlerNativeWrapper
    : public NativeWrapperOf<IDuplicateTypeNamesHandlerNativeWrapper, Native::IDuplicateTypeNamesHandler,
                             IDuplicateTypeNamesHandlerBase> {
  TESSARY_PROXY_CLASS("DB", IDuplicateTypeNamesHandlerNativeWrapper, IDuplicateTypeNamesHandler)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  DuplicateTypeActionProxy OnDuplicateTypeNamesFound(Ref<DuplicateTypeNamesHandlerArgsProxy> args) override;
};

class IDuplicateTypeNamesHandlerBridge
    : public BridgeOf<IDuplicateTypeNamesHandlerBridge, Native::IDuplicateTypeNamesHandler,
                      IDuplicateTypeNamesHandlerBase, IDuplicateTypeNamesHandlerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IDuplicateTypeNamesHandler)

  // The add-in sees the native arguments themselves, not a copy.
  Native::DuplicateTypeAction::Enum onDuplicateTypeNamesFound_(
      Native::DuplicateTypeNamesHandlerArgs& args) const override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::DuplicateTypeAction::Enum>(&IDuplicateTypeNamesHandlerBase::OnDuplicateTypeNamesFound, &args);
  }
};

TESSARY_INTERFACE_CONVERTER(IDuplicateTypeNamesHandler)

}  // namespace Norvale::Tessary::Proxy
