#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

using System::Ref;

TESSARY_REGISTER_PROXY(TessaryAPIEventArgsProxy, TessaryAPIEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPISingleEventArgsProxy, TessaryAPISingleEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPreEventArgsProxy, TessaryAPIPreEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPostEventArgsProxy, TessaryAPIPostEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPreDocEventArgsProxy, TessaryAPIPreDocEventArgs)
TESSARY_REGISTER_PROXY(TessaryAPIPostDocEventArgsProxy, TessaryAPIPostDocEventArgs)
#define TESSARY_REGISTER_EVENT_ARGS(Event, Kind) TESSARY_REGISTER_PROXY(Event##EventArgsProxy, Event##EventArgs)
TESSARY_APPLICATION_EVENTS(TESSARY_REGISTER_EVENT_ARGS)

bool TessaryAPIEventArgsProxy::get_Cancellable() {
  return shell(this).call(&Native::TessaryAPIEventArgs::isCancellable);
}
bool TessaryAPIEventArgsProxy::IsCancelled() { return shell(this).call(&Native::TessaryAPIEventArgs::isCancelled); }
void TessaryAPIPreEventArgsProxy::Cancel() { shell(this).call(&Native::TessaryAPIPreEventArgs::cancel); }
TessaryAPIEventStatusProxy TessaryAPIPostEventArgsProxy::get_Status() {
  return shell(this).call(&Native::TessaryAPIPostEventArgs::getStatus);
}
Ref<DocumentProxy> TessaryAPIPreDocEventArgsProxy::get_Document() {
  return shell(this).call(&Native::TessaryAPIPreDocEventArgs::getDocument);
}
Ref<DocumentProxy> TessaryAPIPostDocEventArgsProxy::get_Document() {
  return shell(this).call(&Native::TessaryAPIPostDocEventArgs::getDocument);
}

Ref<DocumentProxy> DocumentChangedEventArgsProxy::GetDocument() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getDocument);
}
UndoOperationProxy DocumentChangedEventArgsProxy::get_Operation() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getOperation);
}
Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetAddedElementIds() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getAddedElementIds);
}
Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetModifiedElementIds() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getModifiedElementIds);
}
Ref<DocumentChangedEventArgsProxy::Ids> DocumentChangedEventArgsProxy::GetDeletedElementIds() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getDeletedElementIds);
}
Ref<System::IList<String>> DocumentChangedEventArgsProxy::GetTransactionNames() {
  return shell(this).call(&Native::DocumentChangedEventArgs::getTransactionNames);
}

}  // namespace Norvale::Tessary::Proxy
