#include "tessary/proxy/services/APIIExternalDataProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IExternalData)

}  // namespace Norvale::Tessary::Proxy
