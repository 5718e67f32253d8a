// ModelessUIManagerProxy: the front of the native manager of modeless UIs. The manager is a singleton;
// every proxy of it refers to it without owning it.
#pragma once

#include "tessary/proxy/callbacks/APIIModelessUIProxy.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/runtime/Guid.h"

namespace Norvale::Tessary::Proxy {

class ModelessUIManagerProxy : public WeakOrOwnedProxy<ModelessUIManagerProxy, Native::ModelessUIManager> {
  TESSARY_PROXY_CLASS("UI", ModelessUIManagerProxy, ModelessUIManager)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  static Ref<ModelessUIManagerProxy> Instance();
  System::Guid RegisterUI(Ref<IModelessUIBase> modelessUI);
  void UnregisterUI(System::Guid guid);
  void RequestAccess(System::Guid guid);
  System::Guid GetCurrentExecutingUI();
};

struct APIModelessUIManagerProxyTypeConverter
    : ObjectConverter<ModelessUIManagerProxy, Native::ModelessUIManager, NewProxy, NewProxyFromReference> {};
TESSARY_CONVERTER(ModelessUIManager, APIModelessUIManagerProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
