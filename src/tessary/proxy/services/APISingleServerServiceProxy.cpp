/*
 * Lets managed callers read, set and unset the active server of a native single-server service.
 * Where a member exists with and without a document, select chooses the native overload by its
 * parameter types.
 */
#include "tessary/proxy/services/APISingleServerServiceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(SingleServerServiceProxy, SingleServerService)

using Doc = const Native::ADocument*;
using Single = Native::SingleServerService;

System::Guid SingleServerServiceProxy::GetActiveServerId(Ref<DocumentProxy> document) {
  return shell(this).call(select<Doc>(&Single::getActiveServerId), required("document", document));
}
System::Guid SingleServerServiceProxy::GetActiveServerId() {
  return shell(this).call(select<>(&Single::getActiveServerId));
}
// A Guid is a value and cannot be null, so it is passed as optional, and an empty one is not
// refused at this point.
void SingleServerServiceProxy::SetActiveServer(System::Guid serverId, Ref<DocumentProxy> document) {
  shell(this).call(select<Native::GUIDvalue, Doc>(&Single::setActiveServer), optional("serverId", serverId),
                   required("document", document));
}
void SingleServerServiceProxy::SetActiveServer(System::Guid serverId) {
  shell(this).call(select<Native::GUIDvalue>(&Single::setActiveServer), optional("serverId", serverId));
}
// The document is required, so passing null is no way to unset the choice made without a document.
void SingleServerServiceProxy::UnsetActiveServer(Ref<DocumentProxy> document) {
  shell(this).call(&Single::unsetActiveServer, required("document", document));
}

}  // namespace Norvale::Tessary::Proxy
