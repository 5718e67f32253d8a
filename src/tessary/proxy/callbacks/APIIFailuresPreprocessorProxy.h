// Failure callbacks: a preprocessor that the failure-handling options (or an edit scope's commit) hand the
// failures of a commit to first, a processor registered for the whole application, and a finalizer that
// hears how the transaction ended.
//
//   class KeepWarnings : public IFailuresPreprocessorBase {
//     FailureProcessingResultProxy PreprocessFailures(Ref<FailuresAccessorProxy> failures) override {
//       failures->DeleteAllWarnings();
//       return FailureProcessingResultProxy::Continue;
//     }
//   };
//   options->SetFailuresPreprocessor(gcnew<KeepWarnings>());
//
// The accessor proxy a callback receives does not own the accessor and reads dead after the commit.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"

namespace Norvale::Tessary::Proxy {

class IFailuresPreprocessorBase : public ProxyInterfaceBase {
 public:
  virtual FailureProcessingResultProxy PreprocessFailures(Ref<FailuresAccessorProxy> failuresAccessor) = 0;
};

class IFailuresPreprocessorNativeWrapper
    : public NativeWrapperOf<IFailuresPreprocessorNativeWrapper, Native::IFailuresPreprocessor,
                             IFailuresPreprocessorBase> {
  TESSARY_PROXY_CLASS("DB", IFailuresPreprocessorNativeWrapper, IFailuresPreprocessor)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  FailureProcessingResultProxy PreprocessFailures(Ref<FailuresAccessorProxy> failuresAccessor) override;
};

class IFailuresPreprocessorBridge : public BridgeOf<IFailuresPreprocessorBridge, Native::IFailuresPreprocessor,
                                                    IFailuresPreprocessorBase, IFailuresPreprocessorNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IFailuresPreprocessor)

  Native::FailureProcessingResult::Enum preprocessFailures_(Native::FailuresAccessor* accessor) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::FailureProcessingResult::Enum>(&IFailuresPreprocessorBase::PreprocessFailures, accessor);
  }
};

TESSARY_INTERFACE_CONVERTER(IFailuresPreprocessor)

}  // namespace Norvale::Tessary::Proxy
