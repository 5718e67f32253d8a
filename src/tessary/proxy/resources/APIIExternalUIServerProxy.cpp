#include "tessary/proxy/resources/APIIExternalUIServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalUIServer)

void IExternalUIServerNativeWrapper::ShowExternalDataManagementWindow(Ref<DocumentProxy> doc, System::Guid serverId,
                                                                      intptr_t hWnd) {
  shell(this).call(&Native::IExternalUIServer::showExternalDataManagementWindow, required("doc", doc),
                   optional("serverId", serverId), optional("hWnd", hWnd));
}

}  // namespace Norvale::Tessary::Proxy
