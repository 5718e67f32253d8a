#include "tessary/proxy/callbacks/APIIModelessUIProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IModelessUI)

void IModelessUINativeWrapper::SelectionChanged() { shell(this).call(&Native::IModelessUI::selectionChanged); }
void IModelessUINativeWrapper::AccessGranted() { shell(this).call(&Native::IModelessUI::accessGranted); }

}  // namespace Norvale::Tessary::Proxy
