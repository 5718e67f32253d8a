// ViewProxy: a view of the model. Only what the hand-written collections need of it is here.
#pragma once

#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class ViewProxy : public DerivedProxy<ViewProxy, Native::DBView, ElementProxy> {
  TESSARY_PROXY_CLASS("DB", ViewProxy, DBView)

 public:
  using DerivedProxy::DerivedProxy;
};

struct APIDBViewProxyTypeConverter : ObjectConverter<ViewProxy, Native::DBView, Registry> {};
TESSARY_CONVERTER(DBView, APIDBViewProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
