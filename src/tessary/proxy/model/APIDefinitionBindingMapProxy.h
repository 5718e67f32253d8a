// DefinitionBindingMapProxy: bindings by parameter definition, keyed in the definitions' CompareTo order;
// BindingProxy: what a definition is bound to, the categories whose elements carry it.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APICategorySetProxy.h"
#include "tessary/proxy/model/APIDefinitionProxy.h"

namespace Norvale::Tessary::Proxy {

class BindingProxy : public APIObjectProxy {
 public:
  // A binding to these categories; a null set binds to none.
  explicit BindingProxy(System::Ref<CategorySetProxy> categories = nullptr);
  explicit BindingProxy(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}
  System::Ref<CategorySetProxy> get_Categories() const { return categories_; }

 private:
  System::Ref<CategorySetProxy> categories_;
};

class DefinitionBindingMapProxy final
    : public BoxMapProxy<DefinitionBindingMapProxy, DefinitionProxy, APIUnmanagedBoxComparators::ByCompareTo,
                         BindingProxy, APIUnmanagedBoxComparators::ByHashCode> {
  TESSARY_HANDWRITTEN_CLASS("DB", DefinitionBindingMapProxy)

 public:
  DefinitionBindingMapProxy() = default;
  explicit DefinitionBindingMapProxy(NullReceiverTag tag) noexcept : BoxMapProxy(tag) {}
};
using DefinitionBindingMapIteratorProxy = DefinitionBindingMapProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
