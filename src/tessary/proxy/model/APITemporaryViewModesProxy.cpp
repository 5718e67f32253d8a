#include "tessary/proxy/model/APITemporaryViewModesProxy.h"

#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(TemporaryViewModesProxy, TemporaryViewModes)

// Each step runs even if the one before raised. From the finalizer the weak holder is left to go with the proxy.
void TemporaryViewModesProxy::Dispose(bool disposing) {
  struct Last {
    TemporaryViewModesProxy& proxy;
    bool disposing;
    ~Last() {
      if (disposing) proxy.m_wpRefObject.Dispose();
    }
  } last{*this, disposing};
  struct Base {
    TemporaryViewModesProxy& proxy;
    bool disposing;
    ~Base() { proxy.APIObjectProxy::Dispose(disposing); }
  } base{*this, disposing};
  ReleaseUnmanagedResources(disposing);
}

}  // namespace Norvale::Tessary::Proxy
