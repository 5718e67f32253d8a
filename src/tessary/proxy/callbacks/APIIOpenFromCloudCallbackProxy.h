// What opening a cloud model does when it meets a conflict with the central copy. The bridge answers the
// unsupported-feature question with the native default.
//
//   application->OpenDocumentFile(path, options, gcnew<DefaultOpenFromCloudCallbackProxy>());
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/model/APICallbackHolderProxies.h"

namespace Norvale::Tessary::Proxy {

enum class OpenConflictScenarioProxy : int32_t { Rollback = 0, Relinquished = 1, OutOfDate = 2, VersionArchived = 3 };
enum class OpenConflictResultProxy : int32_t {
  KeepLocalChanges = 0,
  DiscardLocalChangesAndOpenLatestVersion = 1,
  Cancel = 2,
  DetachFromCentral = 3,
};

class IOpenFromCloudCallbackBase : public ProxyInterfaceBase {
 public:
  virtual OpenConflictResultProxy OnOpenConflict(OpenConflictScenarioProxy scenario) = 0;
};

class IOpenFromCloudCallbackNativeWrapper
    : public NativeWrapperOf<IOpenFromCloudCallbackNativeWrapper, Native::IOpenFromCloudCallback,
                             IOpenFromCloudCallbackBase> {
  TESSARY_PROXY_CLASS("DB", IOpenFromCloudCallbackNativeWrapper, IOpenFromCloudCallback)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  OpenConflictResultProxy OnOpenConflict(OpenConflictScenarioProxy scenario) override;
};

class IOpenFromCloudCallbackBridge : public BridgeOf<IOpenFromCloudCallbackBridge, Native::IOpenFromCloudCallback,
                                                     IOpenFromCloudCallbackBase, IOpenFromCloudCallbackNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB", IOpenFromCloudCallback)

  Native::OpenConflictResult::Enum OnOpenConflict_(Native::OpenConflictScenario::Enum scenario) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::OpenConflictResult::Enum>(&IOpenFromCloudCallbackBase::OnOpenConflict, scenario);
  }
};

TESSARY_INTERFACE_CONVERTER(IOpenFromCloudCallback)

// The application's own answers, for an add-in that wants them: it owns a native default callback.
class DefaultOpenFromCloudCallbackProxy
    : public WeakOrOwnedProxy<DefaultOpenFromCloudCallbackProxy, Native::DefaultOpenFromCloudCallback>,
      public virtual IOpenFromCloudCallbackBase {
  TESSARY_PROXY_CLASS("DB", DefaultOpenFromCloudCallbackProxy, DefaultOpenFromCloudCallback)

 public:
  // Its one member implements the callback interface, so a null receiver is reported under that name.
  static constexpr const char* nullReceiverName = "IOpenFromCloudCallback";
  using WeakOrOwnedProxy::WeakOrOwnedProxy;
  DefaultOpenFromCloudCallbackProxy();
  OpenConflictResultProxy OnOpenConflict(OpenConflictScenarioProxy scenario) override;
};

}  // namespace Norvale::Tessary::Proxy
