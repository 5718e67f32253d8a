// The base of proxies that native code may hand out for reading only: geometry and rendering assets.
//
//   class GeometryObjectProxy : public WeakOrOwnedProxy<GeometryObjectProxy, Native::GNode, ReadOnlyProxy> { ... };
//
// The converters mark a proxy made from a pointer to const (SetReadOnlyInternal); the mark belongs to the
// proxy, not to the native object, so another proxy of the same object may be writable.
#pragma once

#include "tessary/proxy/core/lifetime/APIObjectProxy.h"

namespace Norvale::Tessary::Proxy {

class ReadOnlyProxy : public ProxyObject, public ReadOnlyMark {
 public:
  bool get_IsReadOnly() const {
    requireReceiver();
    return ReadOnlyMark::get_IsReadOnly();
  }

 protected:
  ReadOnlyProxy() noexcept = default;
  explicit ReadOnlyProxy(NullReceiverTag tag) noexcept : ProxyObject(tag) {}
};

}  // namespace Norvale::Tessary::Proxy
