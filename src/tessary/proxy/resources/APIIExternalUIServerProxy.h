// External UI servers: add-in servers that show the management window of a server's external data when native
// code asks. The document is borrowed for the call; the window arrives as a pointer-sized integer of the same
// value, zero when native code has no window to give.
#pragma once

#include <cstdint>

#include "tessary/native/database/resources/ExternalData.h"
#include "tessary/proxy/services/APIIExternalServerProxy.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class IExternalUIServerBase : public virtual IExternalServerBase {
 public:
  using ManagedBase = IExternalServerBase;
  virtual void ShowExternalDataManagementWindow(Ref<DocumentProxy> doc, System::Guid serverId, intptr_t hWnd) = 0;
};

class IExternalUIServerNativeWrapper
    : public DerivedProxy<IExternalUIServerNativeWrapper, Native::IExternalUIServer, IExternalServerNativeWrapper>,
      public virtual IExternalUIServerBase {
  TESSARY_PROXY_CLASS("DB", IExternalUIServerNativeWrapper, IExternalUIServer)

 public:
  using DerivedProxy::DerivedProxy;
  void ShowExternalDataManagementWindow(Ref<DocumentProxy> doc, System::Guid serverId, intptr_t hWnd) override;
};

class IExternalUIServerBridge : public ServerBridgeOf<IExternalUIServerBridge, Native::IExternalUIServer,
                                                      IExternalUIServerBase, IExternalUIServerNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IExternalUIServer)

  void showExternalDataManagementWindow_(Native::ADocument* doc, const Native::GUIDvalue& serverId,
                                         void* hWnd) override {
    slot(__PRETTY_FUNCTION__).call(&IExternalUIServerBase::ShowExternalDataManagementWindow, doc, serverId, hWnd);
  }
};

}  // namespace Norvale::Tessary::Proxy
