/*
 * Builds a native UpdaterId from two GUIDs, gives it to the owning base class, and reads both
 * GUIDs back from it on request.
 */
#include "tessary/proxy/values/APIUpdaterIdProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"

namespace Norvale::Tessary::Proxy {

namespace {
// A free function, because it runs in the base initializer, before there is a finished proxy for
// shell(this) to work on.
Native::UpdaterId* UpdaterId_constructor(System::Guid addInId, System::Guid updaterGuid) {
  return constructorShell().call(construct<Native::UpdaterId, const Native::GUIDvalue&, const Native::GUIDvalue&>,
                                 addInId, updaterGuid);
}
}  // namespace

UpdaterIdProxy::UpdaterIdProxy(System::Guid addInId, System::Guid updaterGuid)
    : OwnedOnlyProxy(UpdaterId_constructor(addInId, updaterGuid)) {}

System::Guid UpdaterIdProxy::GetAddInId() { return shell(this).call(&Native::UpdaterId::getAddInId); }
System::Guid UpdaterIdProxy::GetGUID() { return shell(this).call(&Native::UpdaterId::getGUID); }

}  // namespace Norvale::Tessary::Proxy
