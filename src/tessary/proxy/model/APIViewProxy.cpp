#include "tessary/proxy/model/APIViewProxy.h"

#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ViewProxy, DBView)

}  // namespace Norvale::Tessary::Proxy
