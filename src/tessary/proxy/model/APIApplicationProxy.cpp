#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/Scopes.h"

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

EventHandlerPairs ApplicationProxy::m_eventHandlersMap;

void ApplicationProxy::addEventHandlers(System::Ref<System::Delegate> proxyHandler,
                                        System::Ref<System::Delegate> publicHandler) {
  m_eventHandlersMap.add(getValidObject(), proxyHandler, publicHandler);
}
void ApplicationProxy::removeEventHandlers(System::Ref<System::Delegate> proxyHandler) {
  m_eventHandlersMap.remove(getValidObject(), proxyHandler);
}
System::Ref<System::Delegate> ApplicationProxy::getProxyEventHandler(System::Ref<System::Delegate> publicHandler) {
  return m_eventHandlersMap.proxyHandlerOf(getValidObject(), publicHandler);
}
System::Ref<System::Delegate> ApplicationProxy::getCurrentPublicEventHandler() {
  return m_eventHandlersMap.publicHandlerOf(
      getValidObject(), System::dynamic_ref_cast<System::Delegate>(AddInDataScope::getTopManagedObject()));
}

}  // namespace Norvale::Tessary::Proxy
