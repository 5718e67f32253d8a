#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/Scopes.h"

#include <functional>

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(DocumentProxy, ADocument)

bool DocumentProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* document = dynamic_cast<const DocumentProxy*>(other.get());
  if (!document || typeid(*document) != typeid(*this)) return false;
  return document == this || document->getValidObject() == getValidObject();
}

int32_t DocumentProxy::GetHashCode() const { return static_cast<int32_t>(std::hash<const void*>{}(getValidObject())); }

const Native::ControlledConstDocAccess* DocumentProxy::getConstDocAccess() {
  if (!m_pCCDA) {
    m_pCCDA = new Native::ControlledConstDocAccess(getValidObject());
    System::GC::ReRegisterForFinalize(this);  // the access object must be released even if nothing else is
  }
  return m_pCCDA;
}

void DocumentProxy::Dispose(bool disposing) {
  struct ReleaseAccess {
    DocumentProxy& proxy;
    bool disposing;
    ~ReleaseAccess() {
      if (proxy.m_pCCDA)
        releaseOwnedObject(std::exchange(proxy.m_pCCDA, nullptr), disposing,
                           releaserOf<Native::ControlledConstDocAccess>);
    }
  } after{*this, disposing};
  WeakOrOwnedProxy::Dispose(disposing);
}

EventHandlerPairs DocumentProxy::m_eventHandlersMap;

void DocumentProxy::addEventHandlers(System::Ref<System::Delegate> proxyHandler,
                                     System::Ref<System::Delegate> publicHandler) {
  m_eventHandlersMap.add(getValidObject(), proxyHandler, publicHandler);
}
void DocumentProxy::removeEventHandlers(System::Ref<System::Delegate> proxyHandler) {
  m_eventHandlersMap.remove(getValidObject(), proxyHandler);
}
System::Ref<System::Delegate> DocumentProxy::getProxyEventHandler(System::Ref<System::Delegate> publicHandler) {
  return m_eventHandlersMap.proxyHandlerOf(getValidObject(), publicHandler);
}
System::Ref<System::Delegate> DocumentProxy::getCurrentPublicEventHandler() {
  return m_eventHandlersMap.publicHandlerOf(
      getValidObject(), System::dynamic_ref_cast<System::Delegate>(AddInDataScope::getTopManagedObject()));
}

}  // namespace Norvale::Tessary::Proxy
