// ElementProxy: the root of every element proxy (views, phases and the rest derive from it).
#pragma once

#include "tessary/native/database/model/Element.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class ElementProxy : public WeakOrOwnedProxy<ElementProxy, Native::Element> {
  TESSARY_PROXY_CLASS("DB", ElementProxy, Element)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  System::Ref<ElementIdProxy> get_Id();
};

struct APIElementProxyTypeConverter : ObjectConverter<ElementProxy, Native::Element, Registry> {};
TESSARY_CONVERTER(Element, APIElementProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
