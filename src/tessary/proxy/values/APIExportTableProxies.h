// The export tables' proxies. Each owns the table that native code handed over in an Owner. The layer table
// becomes its proxy directly; the other four go through the creator registry.
#pragma once

#include "tessary/native/database/values/ExportTables.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

namespace Norvale::Tessary::Proxy {

// What every table proxy offers, whatever its shape.
template <class Self>
class ExportTableMembers {
 public:
  int get_Count();
  bool ContainsKey(String key);
};

class ExportLayerTableProxy : public OwnedOnlyProxy<ExportLayerTableProxy, Native::ExportLayerTable>,
                              public ExportTableMembers<ExportLayerTableProxy> {
  TESSARY_PROXY_CLASS("DB", ExportLayerTableProxy, ExportLayerTable)

 public:
  using OwnedOnlyProxy::OwnedOnlyProxy;
};

#define TESSARY_EXPORT_TABLE_PROXY(Name)                                                                           \
  class Name##Proxy : public WeakOrOwnedProxy<Name##Proxy, Native::Name>, public ExportTableMembers<Name##Proxy> { \
    TESSARY_PROXY_CLASS("DB", Name##Proxy, Name)                                                                   \
                                                                                                                   \
   public:                                                                                                         \
    using WeakOrOwnedProxy::WeakOrOwnedProxy;                                                                      \
  };                                                                                                               \
  struct API##Name##ProxyTypeConverter : ObjectConverter<Name##Proxy, Native::Name, OwnerThroughCreator> {};       \
  TESSARY_CONVERTER(Name, API##Name##ProxyTypeConverter)
TESSARY_EXPORT_TABLE_PROXY(ExportFontTable)
TESSARY_EXPORT_TABLE_PROXY(ExportLinetypeTable)
TESSARY_EXPORT_TABLE_PROXY(ExportLineweightTable)
TESSARY_EXPORT_TABLE_PROXY(ExportPatternTable)
#undef TESSARY_EXPORT_TABLE_PROXY

struct APIExportLayerTableProxyTypeConverter
    : ObjectConverter<ExportLayerTableProxy, Native::ExportLayerTable, OwnerNewProxy> {};
TESSARY_CONVERTER(ExportLayerTable, APIExportLayerTableProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
