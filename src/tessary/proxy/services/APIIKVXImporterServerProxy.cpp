/*
 * Forwards a managed import request to a native KVX importer server and registers the bridge for
 * the opposite direction.
 */
#include "tessary/proxy/services/APIIKVXImporterServerProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IKVXImporterServer)

bool IKVXImporterServerNativeWrapper::ImportKVX(Ref<KVXImporterServiceDataProxy> data) {
  return shell(this).call(&Native::IKVXImporterServer::importKVX, required("data", data));
}

}  // namespace Norvale::Tessary::Proxy
