// ViewSetProxy: a set of views, one entry per view id, in ascending id order.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APIViewProxy.h"

namespace Norvale::Tessary::Proxy {

class ViewSetProxy final : public BoxSetProxy<ViewSetProxy, ViewProxy, APIUnmanagedBoxComparators::ByIdProperty> {
  TESSARY_HANDWRITTEN_CLASS("DB", ViewSetProxy)

 public:
  ViewSetProxy() = default;
  explicit ViewSetProxy(NullReceiverTag tag) noexcept : BoxSetProxy(tag) {}
};
using ViewSetIteratorProxy = ViewSetProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
