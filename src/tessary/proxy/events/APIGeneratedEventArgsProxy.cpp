/*
 * Registers the base argument proxies and forwards their shared members, cancellation, status and
 * document, to the native object, so that the concrete event classes inherit them.
 */
#include "tessary/proxy/events/APIEventArgsProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

TESSARY_REGISTER_PROXY(TessaryAPIEventArgsProxy, TessaryAPIEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPISingleEventArgsProxy, TessaryAPISingleEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPreEventArgsProxy, TessaryAPIPreEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPostEventArgsProxy, TessaryAPIPostEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPreDocEventArgsProxy, TessaryAPIPreDocEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPostDocEventArgsProxy, TessaryAPIPostDocEventArgs)

bool TessaryAPIEventArgsProxy::get_Cancellable() {
  return shell(this).call(&Native::TessaryAPIEventArgs::isCancellable);
}
bool TessaryAPIEventArgsProxy::IsCancelled() { return shell(this).call(&Native::TessaryAPIEventArgs::isCancelled); }
// Does not consult get_Cancellable first, so a handler should ask before calling; how a refusal
// shows is up to the native cancel.
void TessaryAPIPreEventArgsProxy::Cancel() { shell(this).call(&Native::TessaryAPIPreEventArgs::cancel); }
// Succeeded has the value 0, with Failed at -1 and Cancelled at 1, so compare with the named
// values and never treat nonzero as success.
TessaryAPIEventStatusProxy TessaryAPIPostEventArgsProxy::get_Status() {
  return shell(this).call(&Native::TessaryAPIPostEventArgs::getStatus);
}
Ref<DocumentProxy> TessaryAPIPreDocEventArgsProxy::get_Document() {
  return shell(this).call(&Native::TessaryAPIPreDocEventArgs::getDocument);
}
Ref<DocumentProxy> TessaryAPIPostDocEventArgsProxy::get_Document() {
  return shell(this).call(&Native::TessaryAPIPostDocEventArgs::getDocument);
}

}  // namespace Norvale::Tessary::Proxy
