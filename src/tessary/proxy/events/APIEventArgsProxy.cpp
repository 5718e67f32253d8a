#include "tessary/proxy/events/APIEventArgsProxy.h"

#include "tessary/native/fundil/dbg.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {
namespace {
constexpr const char* kEventArgsSource = "TessaryDBAPI/Source/APIEventArgsProxy";
constexpr int kNativeCancelledStatus = 84;

Native::PostEventArgs* requireArguments(Native::PostEventArgs* args) {
  if (!args)
    throw ArgumentNullExceptionProxy(
        FunctionIdProxy(kEventArgsSource, __LINE__, "Norvale::Tessary::Proxy::PostEventArgsProxy::PostEventArgsProxy"),
        "object");
  return args;
}
}  // namespace

TessaryEventArgsProxy::TessaryEventArgsProxy(Native::TessaryEventArgs* args) : m_pEventArgs(args) {
  if (!args)
    Native::dbgWarn(__LINE__, kEventArgsSource, "The native EventArg is NULL!", "APIEventArgsProxy", "May 28, 2008", 10,
                    Native::getDbgWarnDontSuppress(), -1, false, "");
}

System::Ref<DocumentProxy> TessaryEventArgsProxy::get_documentForOperation() const {
  System::Ref<DocumentProxy> document;
  InternalAPITypeConverter::NativeToManaged(m_pEventArgs ? m_pEventArgs->getDocumentInternal() : nullptr, document);
  return document;
}

PostEventArgsProxy::PostEventArgsProxy(Native::PostEventArgs* args) : TessaryEventArgsProxy(requireArguments(args)) {
  int status = args->eventStatus;
  m_Status = status == 0                        ? EventStatusProxy::Succeeded
             : status == kNativeCancelledStatus ? EventStatusProxy::Cancelled
                                                : EventStatusProxy::Failed;
}

}  // namespace Norvale::Tessary::Proxy
