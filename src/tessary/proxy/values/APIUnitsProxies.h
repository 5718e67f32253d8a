// Units and what they are made of: UnitsProxy, FormatOptionsProxy and KelmTypeIdProxy. Each owns a copy of
// what native code lent it, so later changes on either side stay on that side.
#pragma once

#include "tessary/native/fundil/Units.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

class KelmTypeIdProxy : public OwnedOnlyProxy<KelmTypeIdProxy, Native::KelmTypeId> {
  TESSARY_PROXY_CLASS("DB", KelmTypeIdProxy, KelmTypeId)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  String get_TypeId();
  bool Empty();
};

class FormatOptionsProxy : public OwnedOnlyProxy<FormatOptionsProxy, Native::FormatOptions> {
  TESSARY_PROXY_CLASS("DB", FormatOptionsProxy, FormatOptions)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
  double get_Accuracy();
  bool get_UseDefault();
};

// Registered, so it is weak-or-owned like every class a creator builds; the conversions always make it own.
class UnitsProxy : public WeakOrOwnedProxy<UnitsProxy, Native::AUnits> {
  TESSARY_PROXY_CLASS("DB", UnitsProxy, AUnits)

 public:
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  System::Ref<FormatOptionsProxy> GetFormatOptions(System::Ref<KelmTypeIdProxy> quantityTypeId);
  void SetFormatOptions(System::Ref<KelmTypeIdProxy> quantityTypeId, System::Ref<FormatOptionsProxy> options);
};

struct APIKelmTypeIdProxyTypeConverter : ObjectConverter<KelmTypeIdProxy, Native::KelmTypeId, Copy, ValueReference> {};
struct APIFormatOptionsProxyTypeConverter : ObjectConverter<FormatOptionsProxy, Native::FormatOptions, Copy> {};
struct APIAUnitsProxyTypeConverter : ObjectConverter<UnitsProxy, Native::AUnits, CopyThroughCreator> {};
TESSARY_CONVERTER(KelmTypeId, APIKelmTypeIdProxyTypeConverter)
TESSARY_CONVERTER(FormatOptions, APIFormatOptionsProxyTypeConverter)
TESSARY_CONVERTER(AUnits, APIAUnitsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
