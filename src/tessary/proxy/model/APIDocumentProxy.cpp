#include "tessary/proxy/model/APIDocumentProxy.h"

#include <functional>

namespace Norvale::Tessary::Proxy {

bool DocumentProxy::Equals(const System::Ref<System::Object>& other) const {
  auto* document = dynamic_cast<const DocumentProxy*>(other.get());
  if (!document || typeid(*document) != typeid(*this)) return false;
  return document == this || document->getValidObject() == getValidObject();
}

int32_t DocumentProxy::GetHashCode() const {
  return static_cast<int32_t>(std::hash<const void*>{}(getValidObject()));
}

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

}  // namespace Norvale::Tessary::Proxy
