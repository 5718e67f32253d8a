#include "tessary/proxy/model/APICallbackHolderProxies.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_PROXY(LinkOperationsProxy, LinkOperations)
TESSARY_REGISTER_PROXY(TessaryLinkOperationsProxy, TessaryLinkOperations)
TESSARY_REGISTER_PROXY(TessaryLinkTypeProxy, TsyLinkSymbol)
TESSARY_REGISTER_PROXY(ElementFilterProxy, ElementFilter)
TESSARY_REGISTER_PROXY(EditScopeProxy, EditScope)
TESSARY_REGISTER_PROXY(TransactWithCentralOptionsProxy, TransactWithCentralOptions)
TESSARY_REGISTER_PROXY(QTXGeometrySerializationOptionsProxy, QTXGeometrySerializationOptions)

namespace {
// The construction function of a proxy whose native object starts as its class's default.
template <class Proxy>
typename Proxy::NativeClass* defaultConstructed() {
  return constructorShellOf<Proxy>().call(construct<typename Proxy::NativeClass>);
}
Native::PDFParameter* PDFParameter_constructor(String value) {
  return constructorShell().call(construct<Native::PDFParameter, Native::AString>, required("value", value));
}
}  // namespace

Ref<DocumentProxy> FailuresAccessorProxy::GetDocument() {
  return shell(this).call(&Native::FailuresAccessor::getDocument);
}
String FailuresAccessorProxy::GetTransactionName() {
  return shell(this).call(&Native::FailuresAccessor::getTransactionName);
}
int32_t FailuresAccessorProxy::GetNumberOfErrors() {
  return shell(this).call(&Native::FailuresAccessor::getNumberOfErrors);
}
void FailuresAccessorProxy::DeleteAllWarnings() { shell(this).call(&Native::FailuresAccessor::deleteAllWarnings); }

FailureHandlingOptionsProxy::FailureHandlingOptionsProxy()
    : OwnedOnlyProxy(defaultConstructed<FailureHandlingOptionsProxy>()) {}

TransactWithCentralOptionsProxy::TransactWithCentralOptionsProxy()
    : WeakOrOwnedProxy(Owning{}, defaultConstructed<TransactWithCentralOptionsProxy>()) {}

OpenOptionsProxy::OpenOptionsProxy() : OwnedOnlyProxy(defaultConstructed<OpenOptionsProxy>()) {}

Ref<DocumentProxy> DuplicateTypeNamesHandlerArgsProxy::get_Document() {
  return shell(this).call(&Native::DuplicateTypeNamesHandlerArgs::getDocument);
}
Ref<System::ICollection<Ref<ElementIdProxy>>> DuplicateTypeNamesHandlerArgsProxy::GetTypeIds() {
  return shell(this).call(&Native::DuplicateTypeNamesHandlerArgs::getTypeIds);
}

CopyPasteOptionsProxy::CopyPasteOptionsProxy()
    : WeakOrOwnedProxy(Owning{}, defaultConstructed<CopyPasteOptionsProxy>()) {}

PDFParameterProxy::PDFParameterProxy(String value) : WeakOrOwnedProxy(Owning{}, PDFParameter_constructor(value)) {}
String PDFParameterProxy::get_Value() { return shell(this).call(&Native::PDFParameter::getValue); }

PDFExportOptionsProxy::PDFExportOptionsProxy()
    : WeakOrOwnedProxy(Owning{}, defaultConstructed<PDFExportOptionsProxy>()) {}

Ref<PerformanceAdviserProxy> PerformanceAdviserProxy::GetPerformanceAdviser() {
  return shell<PerformanceAdviserProxy>().call(&Native::PerformanceAdviser::getPerformanceAdviser);
}

}  // namespace Norvale::Tessary::Proxy
