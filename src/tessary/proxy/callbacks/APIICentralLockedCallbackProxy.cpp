// The bridges of the link, cloud and worksharing callbacks, and the members that hand them over.
#include "tessary/proxy/callbacks/APIICentralLockedCallbackProxy.h"

#include "tessary/proxy/callbacks/APIIGetLocalPathForOpenCallbackProxy.h"
#include "tessary/proxy/callbacks/APIIOnLocalLinkSharedCoordinatesSavedCallbackProxy.h"
#include "tessary/proxy/callbacks/APIIOpenFromCloudCallbackProxy.h"
#include "tessary/proxy/callbacks/APIISaveSharedCoordinatesCallbackForUnloadLocallyProxy.h"
#include "tessary/proxy/callbacks/APIISaveSharedCoordinatesCallbackProxy.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/proxy/model/WorksharingFamily.h"

namespace Norvale::Tessary::Proxy {

TESSARY_REGISTER_BRIDGE(ICentralLockedCallback)
TESSARY_REGISTER_BRIDGE(IGetLocalPathForOpenCallback)
TESSARY_REGISTER_BRIDGE(IOnLocalLinkSharedCoordinatesSavedCallback)
TESSARY_REGISTER_BRIDGE(IOpenFromCloudCallback)
TESSARY_REGISTER_BRIDGE(ISaveSharedCoordinatesCallback)
TESSARY_REGISTER_BRIDGE(ISaveSharedCoordinatesCallbackForUnloadLocally)

bool ICentralLockedCallbackNativeWrapper::ShouldWaitForLockAvailability() {
  return shell(this).call(&Native::ICentralLockedCallback::ShouldWaitForLockAvailability);
}
String IGetLocalPathForOpenCallbackNativeWrapper::GetLocalPathForOpen(
    Ref<ExternalResourceReferenceProxy> desiredResource) {
  return shell(this).call(&Native::IGetLocalPathForOpenCallback::getLocalPathForOpen,
                          required("desiredResource", desiredResource));
}
void IOnLocalLinkSharedCoordinatesSavedCallbackNativeWrapper::OnLocalLinkSharedCoordinatesSaved(
    Ref<ExternalResourceReferenceProxy> changedResource) {
  shell(this).call(&Native::IOnLocalLinkSharedCoordinatesSavedCallback::onLocalLinkSharedCoordinatesSaved,
                   required("changedResource", changedResource));
}
OpenConflictResultProxy IOpenFromCloudCallbackNativeWrapper::OnOpenConflict(OpenConflictScenarioProxy scenario) {
  return shell(this).call(&Native::IOpenFromCloudCallback::OnOpenConflict, scenario);
}
SaveModifiedLinksOptionsProxy ISaveSharedCoordinatesCallbackNativeWrapper::GetSaveModifiedLinksOption(
    Ref<TessaryLinkTypeProxy> link) {
  return shell(this).call(&Native::ISaveSharedCoordinatesCallback::getSaveModifiedLinksOption, required("link", link));
}
SaveModifiedLinksOptionsForUnloadLocallyProxy
ISaveSharedCoordinatesCallbackForUnloadLocallyNativeWrapper::GetSaveModifiedLinksOptionForUnloadLocally(
    Ref<TessaryLinkTypeProxy> link) {
  return shell(this).call(
      &Native::ISaveSharedCoordinatesCallbackForUnloadLocally::getSaveModifiedLinksOptionForUnloadLocally,
      required("link", link));
}

namespace {
Native::DefaultOpenFromCloudCallback* DefaultOpenFromCloudCallback_constructor() {
  return constructorShell().call(construct<Native::DefaultOpenFromCloudCallback>);
}
}  // namespace

DefaultOpenFromCloudCallbackProxy::DefaultOpenFromCloudCallbackProxy()
    : WeakOrOwnedProxy(Owning{}, DefaultOpenFromCloudCallback_constructor()) {}
OpenConflictResultProxy DefaultOpenFromCloudCallbackProxy::OnOpenConflict(OpenConflictScenarioProxy scenario) {
  return shell(this).call(&Native::IOpenFromCloudCallback::OnOpenConflict, scenario);
}

void TransactWithCentralOptionsProxy::SetLockCallback(Ref<ICentralLockedCallbackBase> lockCallback) {
  shell(this).call(&Native::TransactWithCentralOptions::setLockCallback, required("lockCallback", lockCallback));
}
Ref<ICentralLockedCallbackBase> TransactWithCentralOptionsProxy::GetLockCallback() {
  return shell(this).call(&Native::TransactWithCentralOptions::getLockCallback);
}

void LinkOperationsProxy::SetOnLocalLinkSharedCoordinatesSavedCallback(
    Ref<IOnLocalLinkSharedCoordinatesSavedCallbackBase> onLocalLinkSharedCoordinatesSaved) {
  shell(this).call(&Native::LinkOperations::setOnLocalLinkSharedCoordinatesSavedCallback,
                   required("onLocalLinkSharedCoordinatesSaved", onLocalLinkSharedCoordinatesSaved));
}
void TessaryLinkOperationsProxy::SetGetLocalPathForOpenCallback(
    Ref<IGetLocalPathForOpenCallbackBase> makeLocalCopyForOpen) {
  shell(this).call(&Native::TessaryLinkOperations::setGetLocalPathForOpenCallback,
                   required("makeLocalCopyForOpen", makeLocalCopyForOpen));
}

void TessaryLinkTypeProxy::Unload(Ref<ISaveSharedCoordinatesCallbackBase> callback) {
  shell(this).call(&Native::TsyLinkSymbol::unload, optional("callback", callback));
}
bool TessaryLinkTypeProxy::SavePositions(Ref<ISaveSharedCoordinatesCallbackBase> callback) {
  return shell(this).call(&Native::TsyLinkSymbol::savePositions, optional("callback", callback));
}
bool TessaryLinkTypeProxy::UnloadLocally(Ref<ISaveSharedCoordinatesCallbackForUnloadLocallyBase> callback) {
  return shell(this).call(&Native::TsyLinkSymbol::unloadLocally, optional("callback", callback));
}

Ref<DocumentProxy> ApplicationProxy::OpenDocumentFile(Ref<ModelPathProxy> modelPath, Ref<OpenOptionsProxy> openOptions,
                                                      Ref<IOpenFromCloudCallbackBase> openFromCloudCallback) {
  return shell(this).call(&Native::TessaryApplication::openDocumentFile, required("modelPath", modelPath),
                          required("openOptions", openOptions),
                          required("openFromCloudCallback", openFromCloudCallback));
}

}  // namespace Norvale::Tessary::Proxy
