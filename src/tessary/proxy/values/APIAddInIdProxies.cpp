#include "tessary/proxy/values/APIAddInIdProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

System::Guid AddInIdProxy::GetGUID() { return shell(this).call(&Native::AddInId::getGUID); }
System::Guid UpdaterIdProxy::GetGUID() { return shell(this).call(&Native::UpdaterId::getGUID); }

}  // namespace Norvale::Tessary::Proxy
