/*
 * Registers the event-argument proxies of the user interface and forwards their members to native
 * code. Each member gives shell(this).call a pointer to one native member function and, in the
 * getters, returns what comes back. The proxies keep no copy of a result, so every read asks the
 * native arguments again. Members that take an argument put it through required, under its
 * parameter name, before call receives it.
 */
#include "tessary/proxy/events/APIUIEventArgsProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

// Pairs each proxy class of the header with its native class. A further class needs its own line
// here as well as its declaration, since observers find the classes through this registration.
TESSARY_REGISTER_PROXY(ApplicationClosingEventArgsProxy, ApplicationClosingEventArgs)
TESSARY_REGISTER_PROXY(FormulaEditingEventArgsProxy, FormulaEditingEventArgs)
TESSARY_REGISTER_PROXY(TransferringProjectStandardsEventArgsProxy, TransferringProjectStandardsEventArgs)
TESSARY_REGISTER_PROXY(TransferredProjectStandardsEventArgsProxy, TransferredProjectStandardsEventArgs)
TESSARY_REGISTER_PROXY(ViewActivatingEventArgsProxy, ViewActivatingEventArgs)
TESSARY_REGISTER_PROXY(ViewActivatedEventArgsProxy, ViewActivatedEventArgs)

System::Ref<DocumentProxy> FormulaEditingEventArgsProxy::get_CurrentDocument() {
  return shell(this).call(&Native::FormulaEditingEventArgs::getCurrentDocument);
}
System::Ref<ElementIdProxy> FormulaEditingEventArgsProxy::get_ParameterId() {
  return shell(this).call(&Native::FormulaEditingEventArgs::getParameterId);
}
String FormulaEditingEventArgsProxy::get_Formula() {
  return shell(this).call(&Native::FormulaEditingEventArgs::getFormula);
}
void FormulaEditingEventArgsProxy::Apply(const String& formula) {
  // shell(this) is evaluated first, then required, and only then does call start, so a throw from
  // either leaves the native arguments untouched. The quoted name has to follow the parameter if
  // that is renamed.
  shell(this).call(&Native::FormulaEditingEventArgs::apply, required("formula", formula));
}
System::Ref<DocumentProxy> TransferringProjectStandardsEventArgsProxy::get_SourceDocument() {
  return shell(this).call(&Native::TransferringProjectStandardsEventArgs::getSourceDocument);
}
System::Ref<DocumentProxy> TransferringProjectStandardsEventArgsProxy::get_TargetDocument() {
  return shell(this).call(&Native::TransferringProjectStandardsEventArgs::getTargetDocument);
}
System::Ref<System::IDictionary<System::Guid, String>> TransferringProjectStandardsEventArgsProxy::GetExternalItems() {
  return shell(this).call(&Native::TransferringProjectStandardsEventArgs::getExternalItems);
}
void TransferringProjectStandardsEventArgsProxy::SetExternalItems(
    const System::Ref<System::IDictionary<System::Guid, String>>& externalItems) {
  // The dictionary goes to the native setter as a whole; nothing here merges it with what
  // GetExternalItems returned earlier.
  shell(this).call(&Native::TransferringProjectStandardsEventArgs::setExternalItems,
                   required("externalItems", externalItems));
}
System::Ref<DocumentProxy> TransferredProjectStandardsEventArgsProxy::get_SourceDocument() {
  return shell(this).call(&Native::TransferredProjectStandardsEventArgs::getSourceDocument);
}
System::Ref<DocumentProxy> TransferredProjectStandardsEventArgsProxy::get_TargetDocument() {
  return shell(this).call(&Native::TransferredProjectStandardsEventArgs::getTargetDocument);
}
System::Ref<System::IDictionary<System::Guid, String>>
TransferredProjectStandardsEventArgsProxy::GetSelectedExternalItems() {
  return shell(this).call(&Native::TransferredProjectStandardsEventArgs::getSelectedExternalItems);
}
System::Ref<ViewProxy> ViewActivatingEventArgsProxy::get_NewActiveView() {
  return shell(this).call(&Native::ViewActivatingEventArgs::getNewActiveView);
}
// ViewActivatedEventArgsProxy has a getter of the same name that reads a different native class.
// Here it is paired with the new view, there with the previous one.
System::Ref<ViewProxy> ViewActivatingEventArgsProxy::get_CurrentActiveView() {
  return shell(this).call(&Native::ViewActivatingEventArgs::getCurrentActiveView);
}
System::Ref<ViewProxy> ViewActivatedEventArgsProxy::get_CurrentActiveView() {
  return shell(this).call(&Native::ViewActivatedEventArgs::getCurrentActiveView);
}
System::Ref<ViewProxy> ViewActivatedEventArgsProxy::get_PreviousActiveView() {
  return shell(this).call(&Native::ViewActivatedEventArgs::getPreviousActiveView);
}

}  // namespace Norvale::Tessary::Proxy
