// ElementSetProxy: a set of elements, one entry per element id, in ascending id order.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class ElementSetProxy final
    : public BoxSetProxy<ElementSetProxy, ElementProxy, APIUnmanagedBoxComparators::ByIdProperty> {
  TESSARY_HANDWRITTEN_CLASS("DB", ElementSetProxy)

 public:
  ElementSetProxy() = default;
  explicit ElementSetProxy(NullReceiverTag tag) noexcept : BoxSetProxy(tag) {}
};
using ElementSetIteratorProxy = ElementSetProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
