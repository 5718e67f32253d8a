// CategoryNameMapProxy: categories by name. Keys order by the names' hash codes, not alphabetically.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APICategoryProxy.h"

namespace Norvale::Tessary::Proxy {

class CategoryNameMapProxy final
    : public BoxMapProxy<CategoryNameMapProxy, String, APIUnmanagedBoxComparators::ByHashCode, CategoryProxy,
                         APIUnmanagedBoxComparators::ByHashCode> {
  TESSARY_HANDWRITTEN_CLASS("DB", CategoryNameMapProxy)

 public:
  CategoryNameMapProxy() = default;
  explicit CategoryNameMapProxy(NullReceiverTag tag) noexcept : BoxMapProxy(tag) {}
};
using CategoryNameMapIteratorProxy = CategoryNameMapProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
