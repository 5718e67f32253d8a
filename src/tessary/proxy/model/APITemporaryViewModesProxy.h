// TemporaryViewModesProxy: the one weak-or-owned root that stands on APIObjectProxy, as the hand-written proxies
// do. Its disposal runs its own release first, then the base's, then lets go of its weak link.
#pragma once

#include "tessary/native/database/model/ModelFamily.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"

namespace Norvale::Tessary::Proxy {

class TemporaryViewModesProxy
    : public WeakOrOwnedProxy<TemporaryViewModesProxy, Native::TemporaryViewModes, APIObjectProxy> {
  TESSARY_PROXY_CLASS("DB", TemporaryViewModesProxy, TemporaryViewModes)

 public:
  using WeakOrOwnedProxy::Dispose;
  using WeakOrOwnedProxy::get_IsValidObject;
  using WeakOrOwnedProxy::WeakOrOwnedProxy;

 protected:
  void Dispose(bool disposing) override;
};

TESSARY_FAMILY_CONVERTER(TemporaryViewModesProxy, TemporaryViewModes, Registry)

}  // namespace Norvale::Tessary::Proxy
