#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/core/startup/Registration.h"

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ApplicationProxy, TessaryApplication)

void ApplicationProxy::setTessaryApplication(Native::TessaryApplication* application) {
  if (application) m_wpRefObject.assign(application);
  if (!m_pOwnedObject && !m_wpRefObject.isValid())
    Native::dbgWarn(__LINE__, __FILE__,
                    "Invalid instance passed to the application object during Macros Application Entry Point "
                    "initialization.",
                    "ApplicationProxy", "20260101", 8, Native::getDbgWarnDontSuppress());
}

}  // namespace Norvale::Tessary::Proxy
