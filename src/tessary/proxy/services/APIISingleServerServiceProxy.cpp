/*
 * Registers the single-server service bridge, which adds no overrides of its own.
 */
#include "tessary/proxy/services/APIISingleServerServiceProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(ISingleServerService)

}  // namespace Norvale::Tessary::Proxy
