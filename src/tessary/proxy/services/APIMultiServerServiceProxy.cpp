/*
 * Exposes a native multi-server service to managed callers, who read its execution policy and read
 * or change which servers are active. The overloads with and without a document share one native
 * name, so select picks the native overload by its parameter types before the shell makes the
 * call.
 */
#include "tessary/proxy/services/APIMultiServerServiceProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(MultiServerServiceProxy, MultiServerService)

using Doc = const Native::ADocument*;
using Multi = Native::MultiServerService;

ExecutionPolicyProxy MultiServerServiceProxy::get_ExecutionPolicy() {
  return shell(this).call(&Multi::getExecutionPolicy);
}
Ref<GuidList> MultiServerServiceProxy::GetActiveServerIds(Ref<DocumentProxy> document) {
  return shell(this).call(select<Doc>(&Multi::getActiveServerIds), required("document", document));
}
// The empty type list selects the native overload that takes no parameters.
Ref<GuidList> MultiServerServiceProxy::GetActiveServerIds() {
  return shell(this).call(select<>(&Multi::getActiveServerIds));
}
void MultiServerServiceProxy::SetActiveServers(Ref<GuidList> serverIds, Ref<DocumentProxy> document) {
  // The listed types must match the native parameters exactly, including the const reference to
  // the array.
  shell(this).call(select<const Native::Arr<Native::GUIDvalue>&, Doc>(&Multi::setActiveServers),
                   required("serverIds", serverIds), required("document", document));
}
void MultiServerServiceProxy::SetActiveServers(Ref<GuidList> serverIds) {
  shell(this).call(select<const Native::Arr<Native::GUIDvalue>&>(&Multi::setActiveServers),
                   required("serverIds", serverIds));
}
// The native member is named without select, which works while it has a single overload. Of the
// three optional arguments only the document can be null; the Guid and the bool are plain values.
bool MultiServerServiceProxy::SetServerState(System::Guid serverId, Ref<DocumentProxy> document, bool bActive) {
  return shell(this).call(&Multi::setServerState, optional("serverId", serverId), optional("document", document),
                          optional("bActive", bActive));
}

}  // namespace Norvale::Tessary::Proxy
