#include "tessary/proxy/values/APIExportTableProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ExportFontTableProxy, ExportFontTable)
TESSARY_REGISTER_PROXY(ExportLinetypeTableProxy, ExportLinetypeTable)
TESSARY_REGISTER_PROXY(ExportLineweightTableProxy, ExportLineweightTable)
TESSARY_REGISTER_PROXY(ExportPatternTableProxy, ExportPatternTable)

template <class Self>
int ExportTableMembers<Self>::get_Count() {
  return shell(static_cast<Self*>(this)).call(&Native::ExportTable::size);
}
template <class Self>
bool ExportTableMembers<Self>::ContainsKey(String key) {
  return shell(static_cast<Self*>(this)).call(&Native::ExportTable::contains, required("key", key));
}

template class ExportTableMembers<ExportLayerTableProxy>;
template class ExportTableMembers<ExportFontTableProxy>;
template class ExportTableMembers<ExportLinetypeTableProxy>;
template class ExportTableMembers<ExportLineweightTableProxy>;
template class ExportTableMembers<ExportPatternTableProxy>;

}  // namespace Norvale::Tessary::Proxy
