/*
 * Implements the application proxy's relinking, its handler pairing and a few hand-written calls
 * into native code. The pairing methods forward to one static map and pass the result of
 * getValidObject() to say whose pairs are meant. The remaining members go through the member
 * shell, which runs a native member function or a small lambda on the converted arguments.
 */
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/foundation/Scopes.h"

#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(ApplicationProxy, TessaryApplication)

void ApplicationProxy::setTessaryApplication(Native::TessaryApplication* application) {
  // A null application does not clear the proxy: it keeps what it had, and the check below warns
  // only if that is neither an owned object nor a live weak reference.
  if (application) linkTo(application);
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
// The proxy handler alone identifies the pair to remove.
void ApplicationProxy::removeEventHandlers(System::Ref<System::Delegate> proxyHandler) {
  m_eventHandlersMap.remove(getValidObject(), proxyHandler);
}
System::Ref<System::Delegate> ApplicationProxy::getProxyEventHandler(System::Ref<System::Delegate> publicHandler) {
  return m_eventHandlersMap.proxyHandlerOf(getValidObject(), publicHandler);
}
// Works only from inside a running handler: the innermost AddInDataScope on this thread must hold
// the proxy delegate. With no scope open, or one holding something other than a delegate, the map
// is asked about null.
System::Ref<System::Delegate> ApplicationProxy::getCurrentPublicEventHandler() {
  return m_eventHandlersMap.publicHandlerOf(
      getValidObject(), System::dynamic_ref_cast<System::Delegate>(AddInDataScope::getTopManagedObject()));
}

System::Ref<DocumentProxy> ApplicationProxy::NewFamilyDocument(const String& templateFileName) {
  return shell(this).uncheckedCall(&Native::TessaryApplication::newFamilyDocument,
                                   required("templateFileName", templateFileName), false);
}

void ApplicationProxy::PostInHouseDbgWarn(const String& message) {
  shell(this).uncheckedCall(
      [](const Native::AString& text) {
        // The file and line expand here, so warnings posted through this member report this spot
        // and not the caller's; only the text tells them apart.
        Native::dbgWarn(__LINE__, __FILE__, text.toUtf8(), "ApplicationProxy", "20110216", 8,
                        Native::getDbgWarnDontSuppress());
      },
      required("message", message));
}

void ApplicationProxy::PostInHouseDbgInfo(const String& message) {
  shell(this).uncheckedCall(
      [](const Native::AString& text) { Native::JournalData::fyiComment(text.toUtf8(), false, false); },
      required("message", message));
}

}  // namespace Norvale::Tessary::Proxy
