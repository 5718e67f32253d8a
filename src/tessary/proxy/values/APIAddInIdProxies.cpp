#include "tessary/proxy/values/APIAddInIdProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

System::Guid AddInIdProxy::GetGUID() { return shell(this).call(&Native::AddInId::getGUID); }

}  // namespace Norvale::Tessary::Proxy
