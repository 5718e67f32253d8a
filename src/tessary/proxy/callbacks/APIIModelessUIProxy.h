// Modeless user interfaces: an add-in window registers with the manager, receives a GUID, asks for access
// with it, and is called back when access is granted and whenever the selection changes.
//
//   auto manager = ModelessUIManagerProxy::Instance();
//   System::Guid id = manager->RegisterUI(gcnew<Palette>());   // the manager owns a bridge now
//   manager->RequestAccess(id);                                 // Palette::AccessGranted runs
#pragma once

#include "tessary/native/database/callbacks/ModelessUI.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class IModelessUIBase : public ProxyInterfaceBase {
 public:
  virtual void SelectionChanged() = 0;
  virtual void AccessGranted() = 0;
};

class IModelessUINativeWrapper
    : public NativeWrapperOf<IModelessUINativeWrapper, Native::IModelessUI, IModelessUIBase> {
  TESSARY_PROXY_CLASS("UI", IModelessUINativeWrapper, IModelessUI)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  void SelectionChanged() override;
  void AccessGranted() override;
};

class IModelessUIBridge
    : public BridgeOf<IModelessUIBridge, Native::IModelessUI, IModelessUIBase, IModelessUINativeWrapper> {
  TESSARY_BRIDGE_CLASS("UI", IModelessUI)

  void selectionChanged_() override { slot(__PRETTY_FUNCTION__).call(&IModelessUIBase::SelectionChanged); }
  void accessGranted_() override { slot(__PRETTY_FUNCTION__).call(&IModelessUIBase::AccessGranted); }
};

TESSARY_INTERFACE_CONVERTER(IModelessUI)

}  // namespace Norvale::Tessary::Proxy
