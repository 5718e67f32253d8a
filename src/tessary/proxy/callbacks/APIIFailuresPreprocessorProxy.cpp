#include "tessary/proxy/callbacks/APIIFailuresPreprocessorProxy.h"

#include "tessary/proxy/callbacks/APIFailuresProcessorProxy.h"
#include "tessary/proxy/callbacks/APIITransactionFinalizerProxy.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(IFailuresPreprocessor)
TESSARY_REGISTER_BRIDGE(IFailuresProcessor)
TESSARY_REGISTER_BRIDGE(ITransactionFinalizer)

FailureProcessingResultProxy IFailuresPreprocessorNativeWrapper::PreprocessFailures(
    Ref<FailuresAccessorProxy> failuresAccessor) {
  return shell(this).call(&Native::IFailuresPreprocessor::preprocessFailures,
                          required("failuresAccessor", failuresAccessor));
}

FailureProcessingResultProxy IFailuresProcessorNativeWrapper::ProcessFailures(Ref<FailuresAccessorProxy> data) {
  return shell(this).call(&Native::IFailuresProcessor::processFailures, required("data", data));
}
void IFailuresProcessorNativeWrapper::Dismiss(Ref<DocumentProxy> document) {
  shell(this).call(&Native::IFailuresProcessor::dismiss, required("document", document));
}

void ITransactionFinalizerNativeWrapper::OnCommitted(Ref<DocumentProxy> document, String strTransactionName) {
  shell(this).call(&Native::ITransactionFinalizer::onCommitted, required("document", document),
                   required("strTransactionName", strTransactionName));
}
void ITransactionFinalizerNativeWrapper::OnRolledBack(Ref<DocumentProxy> document, String strTransactionName) {
  shell(this).call(&Native::ITransactionFinalizer::onRolledBack, required("document", document),
                   required("strTransactionName", strTransactionName));
}

Ref<FailureHandlingOptionsProxy> FailureHandlingOptionsProxy::SetFailuresPreprocessor(
    Ref<IFailuresPreprocessorBase> preprocessor) {
  return shell(this).fluent(&Native::FailureHandlingOptions::setFailuresPreprocessor,
                            required("preprocessor", preprocessor));
}
Ref<FailureHandlingOptionsProxy> FailureHandlingOptionsProxy::SetTransactionFinalizer(
    Ref<ITransactionFinalizerBase> finalizer) {
  return shell(this).fluent(&Native::FailureHandlingOptions::setTransactionFinalizer, required("finalizer", finalizer));
}
Ref<IFailuresPreprocessorBase> FailureHandlingOptionsProxy::GetFailuresPreprocessor() {
  return shell(this).call(&Native::FailureHandlingOptions::getFailuresPreprocessor);
}
Ref<ITransactionFinalizerBase> FailureHandlingOptionsProxy::GetTransactionFinalizer() {
  return shell(this).call(&Native::FailureHandlingOptions::getTransactionFinalizer);
}

void EditScopeProxy::Commit(Ref<IFailuresPreprocessorBase> failurePreprocessor) {
  shell(this).call(&Native::EditScope::commit, required("failurePreprocessor", failurePreprocessor));
}

void ApplicationProxy::RegisterFailuresProcessor(Ref<IFailuresProcessorBase> processor) {
  shell<ApplicationProxy>().call(&Native::TessaryApplication::registerFailuresProcessor,
                                 required("processor", processor));
}

}  // namespace Norvale::Tessary::Proxy
