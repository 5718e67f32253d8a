/*
 * Passes a managed CanExecute question on to a native multi-server service. The server and the
 * data must be given, but a null document is let through.
 */
#include "tessary/proxy/services/APIIMultiServerServiceProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IMultiServerService)

bool IMultiServerServiceNativeWrapper::CanExecute(Ref<IExternalServerBase> server, Ref<DocumentProxy> document,
                                                  Ref<IExternalDataBase> data) {
  return shell(this).call(&Native::IMultiServerService::canExecute, required("server", server),
                          optional("document", document), required("data", data));
}

}  // namespace Norvale::Tessary::Proxy
