// CategorySetProxy: a set of categories, ordered by hash code; categories of equal codes are one entry.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APICategoryProxy.h"

namespace Norvale::Tessary::Proxy {

class CategorySetProxy final
    : public BoxSetProxy<CategorySetProxy, CategoryProxy, APIUnmanagedBoxComparators::ByHashCode> {
  TESSARY_HANDWRITTEN_CLASS("DB", CategorySetProxy)

 public:
  CategorySetProxy() = default;
  explicit CategorySetProxy(NullReceiverTag tag) noexcept : BoxSetProxy(tag) {}
};
using CategorySetIteratorProxy = CategorySetProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
