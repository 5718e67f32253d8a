// The application's failures processor: it sees the failures that the preprocessor and the
// failures-processing handlers left, and is dismissed when a document goes while failures wait for it.
#pragma once

#include "tessary/proxy/callbacks/APIIFailuresPreprocessorProxy.h"

namespace Norvale::Tessary::Proxy {

class IFailuresProcessorBase : public ProxyInterfaceBase {
 public:
  virtual FailureProcessingResultProxy ProcessFailures(Ref<FailuresAccessorProxy> data) = 0;
  virtual void Dismiss(Ref<DocumentProxy> document) = 0;
};

class IFailuresProcessorNativeWrapper
    : public NativeWrapperOf<IFailuresProcessorNativeWrapper, Native::IFailuresProcessor, IFailuresProcessorBase> {
  TESSARY_PROXY_CLASS("DB", IFailuresProcessorNativeWrapper, IFailuresProcessor)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  FailureProcessingResultProxy ProcessFailures(Ref<FailuresAccessorProxy> data) override;
  void Dismiss(Ref<DocumentProxy> document) override;
};

class IFailuresProcessorBridge : public BridgeOf<IFailuresProcessorBridge, Native::IFailuresProcessor,
                                                 IFailuresProcessorBase, IFailuresProcessorNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IFailuresProcessor)

  Native::FailureProcessingResult::Enum processFailures_(Native::FailuresAccessor* accessor) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::FailureProcessingResult::Enum>(&IFailuresProcessorBase::ProcessFailures, accessor);
  }
  void dismiss_(Native::ADocument* document) override {
    slot(__PRETTY_FUNCTION__).call(&IFailuresProcessorBase::Dismiss, document);
  }
};

TESSARY_INTERFACE_CONVERTER(IFailuresProcessor)

}  // namespace Norvale::Tessary::Proxy
