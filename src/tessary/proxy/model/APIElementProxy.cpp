#include "tessary/proxy/model/APIElementProxy.h"

#include "tessary/proxy/core/startup/Registration.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ElementProxy, Element)

}  // namespace Norvale::Tessary::Proxy
