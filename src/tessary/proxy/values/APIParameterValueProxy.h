// ParameterValueProxy: a parameter's value, referred to when lent and owned when handed over.
#pragma once

#include "tessary/native/fundil/ParameterValue.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class ParameterValueProxy : public WeakOrOwnedProxy<ParameterValueProxy, Native::ParameterValue> {
  TESSARY_PROXY_CLASS("DB", ParameterValueProxy, ParameterValue)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  double get_Value();
  void set_Value(double value);
};

struct APIParameterValueProxyTypeConverter
    : ObjectConverter<ParameterValueProxy, Native::ParameterValue, Registry, OwnerThroughCreator> {};
TESSARY_CONVERTER(ParameterValue, APIParameterValueProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
