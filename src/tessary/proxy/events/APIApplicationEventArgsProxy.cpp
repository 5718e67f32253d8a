#include "tessary/proxy/events/APIApplicationEventArgsProxy.h"

#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/startup/Registration.h"
#include "tessary/proxy/model/APIApplicationProxy.h"
#include "tessary/proxy/model/APIDocumentProxy.h"

namespace Norvale::Tessary::Proxy {

namespace {

Native::CloudResourceNavigationEventArgs* CloudResourceNavigationEventArgs_constructor() {
  return constructorShell().call(construct<Native::CloudResourceNavigationEventArgs>);
}

Native::GetHubsRequestedEventArgs* GetHubsRequestedEventArgs_constructor() {
  return constructorShell().call(construct<Native::GetHubsRequestedEventArgs>);
}

Native::GetProjectsRequestedEventArgs* GetProjectsRequestedEventArgs_constructor(const String& hubId,
                                                                                 const String& hubRegion) {
  return constructorShell().call(
      construct<Native::GetProjectsRequestedEventArgs, const Native::AString&, const Native::AString&>,
      required("hubId", hubId), required("hubRegion", hubRegion));
}

Native::GetFolderContentsRequestedEventArgs* GetFolderContentsRequestedEventArgs_constructor(const String& hubId,
                                                                                             const String& hubRegion,
                                                                                             const String& projectId,
                                                                                             const String& folderId) {
  return constructorShell().call(construct<Native::GetFolderContentsRequestedEventArgs, const Native::AString&,
                                           const Native::AString&, const Native::AString&, const Native::AString&>,
                                 required("hubId", hubId), required("hubRegion", hubRegion),
                                 required("projectId", projectId), required("folderId", folderId));
}

Native::DocumentSaveToLocalProgressChangedEventArgs* DocumentSaveToLocalProgressChangedEventArgs_constructor(
    const System::Ref<DocumentSaveToLocalProgressChangedEventArgsProxy>& other) {
  return constructorShell().call(construct<Native::DocumentSaveToLocalProgressChangedEventArgs,
                                           const Native::DocumentSaveToLocalProgressChangedEventArgs&>,
                                 required("other", other));
}

Native::DocumentReloadLatestProgressChangedEventArgs* DocumentReloadLatestProgressChangedEventArgs_constructor(
    const System::Ref<DocumentReloadLatestProgressChangedEventArgsProxy>& other) {
  return constructorShell().call(construct<Native::DocumentReloadLatestProgressChangedEventArgs,
                                           const Native::DocumentReloadLatestProgressChangedEventArgs&>,
                                 required("other", other));
}

Native::DocumentSaveToCentralProgressChangedEventArgs* DocumentSaveToCentralProgressChangedEventArgs_constructor(
    const System::Ref<DocumentSaveToCentralProgressChangedEventArgsProxy>& other) {
  return constructorShell().call(construct<Native::DocumentSaveToCentralProgressChangedEventArgs,
                                           const Native::DocumentSaveToCentralProgressChangedEventArgs&>,
                                 required("other", other));
}

Native::CreateRelatedFileProgressChangedEventArgs* CreateRelatedFileProgressChangedEventArgs_constructor(
    const System::Ref<CreateRelatedFileProgressChangedEventArgsProxy>& other) {
  return constructorShell().call(construct<Native::CreateRelatedFileProgressChangedEventArgs,
                                           const Native::CreateRelatedFileProgressChangedEventArgs&>,
                                 required("other", other));
}

}  // namespace

TESSARY_REGISTER_PROXY(ApplicationInitializedEventArgsProxy, ApplicationInitializedEventArgs)
TESSARY_REGISTER_PROXY(ExtendedApiToConfigureEventArgsProxy, ExtendedApiToConfigureEventArgs)
TESSARY_REGISTER_PROXY(ProjectBrowserDataChangedEventArgsProxy, ProjectBrowserDataChangedEventArgs)
TESSARY_REGISTER_PROXY(CloudResourceNavigationEventArgsProxy, CloudResourceNavigationEventArgs)
TESSARY_REGISTER_PROXY(GetHubsRequestedEventArgsProxy, GetHubsRequestedEventArgs)
TESSARY_REGISTER_PROXY(GetProjectsRequestedEventArgsProxy, GetProjectsRequestedEventArgs)
TESSARY_REGISTER_PROXY(GetFolderContentsRequestedEventArgsProxy, GetFolderContentsRequestedEventArgs)
TESSARY_REGISTER_PROXY(ProgressChangedEventArgsProxy, ProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(WorksharedOperationProgressChangedEventArgsProxy, WorksharedOperationProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(DocumentSaveToLocalProgressChangedEventArgsProxy, DocumentSaveToLocalProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(DataTransferProgressChangedEventArgsProxy, DataTransferProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(DocumentReloadLatestProgressChangedEventArgsProxy, DocumentReloadLatestProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(DocumentSaveToCentralProgressChangedEventArgsProxy,
                       DocumentSaveToCentralProgressChangedEventArgs)
TESSARY_REGISTER_PROXY(CreateRelatedFileProgressChangedEventArgsProxy, CreateRelatedFileProgressChangedEventArgs)

System::Ref<ApplicationProxy> ExtendedApiToConfigureEventArgsProxy::GetRaisingApplication() {
  return shell(this).call(&Native::ExtendedApiToConfigureEventArgs::getRaisingApplication);
}
bool ProjectBrowserDataChangedEventArgsProxy::get_ShouldScroll() {
  return shell(this).call(&Native::ProjectBrowserDataChangedEventArgs::getShouldScroll);
}
void ProjectBrowserDataChangedEventArgsProxy::set_ShouldScroll(bool shouldScroll) {
  shell(this).call(&Native::ProjectBrowserDataChangedEventArgs::setShouldScroll, shouldScroll);
}
bool ProjectBrowserDataChangedEventArgsProxy::get_IsStatusChanged() {
  return shell(this).call(&Native::ProjectBrowserDataChangedEventArgs::getIsStatusChanged);
}
void ProjectBrowserDataChangedEventArgsProxy::set_IsStatusChanged(bool isStatusChanged) {
  shell(this).call(&Native::ProjectBrowserDataChangedEventArgs::setIsStatusChanged, isStatusChanged);
}
CloudResourceNavigationEventArgsProxy::CloudResourceNavigationEventArgsProxy()
    : DerivedProxy(CloudResourceNavigationEventArgs_constructor(), true) {}
void CloudResourceNavigationEventArgsProxy::RaiseEvent() {
  shell(this).call(&Native::CloudResourceNavigationEventArgs::raiseEvent);
}
GetHubsRequestedEventArgsProxy::GetHubsRequestedEventArgsProxy()
    : DerivedProxy(GetHubsRequestedEventArgs_constructor(), true) {}
void GetHubsRequestedEventArgsProxy::SetHubs(const System::Ref<System::IList<System::Ref<CloudHubProxy>>>& hubs) {
  shell(this).call(&Native::GetHubsRequestedEventArgs::setHubs, required("hubs", hubs));
}
System::Ref<System::IList<System::Ref<CloudHubProxy>>> GetHubsRequestedEventArgsProxy::GetHubs() {
  return shell(this).call(&Native::GetHubsRequestedEventArgs::getHubs);
}
GetProjectsRequestedEventArgsProxy::GetProjectsRequestedEventArgsProxy(const String& hubId, const String& hubRegion)
    : DerivedProxy(GetProjectsRequestedEventArgs_constructor(hubId, hubRegion), true) {}
String GetProjectsRequestedEventArgsProxy::get_HubId() {
  return shell(this).call(&Native::GetProjectsRequestedEventArgs::getHubId);
}
String GetProjectsRequestedEventArgsProxy::get_Region() {
  return shell(this).call(&Native::GetProjectsRequestedEventArgs::getRegion);
}
void GetProjectsRequestedEventArgsProxy::SetProjects(
    const System::Ref<System::IList<System::Ref<CloudProjectProxy>>>& projects) {
  shell(this).call(&Native::GetProjectsRequestedEventArgs::setProjects, required("projects", projects));
}
System::Ref<System::IList<System::Ref<CloudProjectProxy>>> GetProjectsRequestedEventArgsProxy::GetProjects() {
  return shell(this).call(&Native::GetProjectsRequestedEventArgs::getProjects);
}
GetFolderContentsRequestedEventArgsProxy::GetFolderContentsRequestedEventArgsProxy(const String& hubId,
                                                                                   const String& hubRegion,
                                                                                   const String& projectId,
                                                                                   const String& folderId)
    : DerivedProxy(GetFolderContentsRequestedEventArgs_constructor(hubId, hubRegion, projectId, folderId), true) {}
String GetFolderContentsRequestedEventArgsProxy::get_HubId() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getHubId);
}
String GetFolderContentsRequestedEventArgsProxy::get_Region() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getRegion);
}
String GetFolderContentsRequestedEventArgsProxy::get_ProjectId() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getProjectId);
}
String GetFolderContentsRequestedEventArgsProxy::get_FolderId() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getFolderId);
}
void GetFolderContentsRequestedEventArgsProxy::set_FolderId(const String& folderId) {
  shell(this).call(&Native::GetFolderContentsRequestedEventArgs::setFolderId, required("folderId", folderId));
}
void GetFolderContentsRequestedEventArgsProxy::SetFolders(
    const System::Ref<System::IList<System::Ref<CloudFolderProxy>>>& folders) {
  shell(this).call(&Native::GetFolderContentsRequestedEventArgs::setFolders, required("folders", folders));
}
System::Ref<System::IList<System::Ref<CloudFolderProxy>>> GetFolderContentsRequestedEventArgsProxy::GetFolders() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getFolders);
}
void GetFolderContentsRequestedEventArgsProxy::SetModels(
    const System::Ref<System::IList<System::Ref<CloudModelProxy>>>& models) {
  shell(this).call(&Native::GetFolderContentsRequestedEventArgs::setModels, required("models", models));
}
System::Ref<System::IList<System::Ref<CloudModelProxy>>> GetFolderContentsRequestedEventArgsProxy::GetModels() {
  return shell(this).call(&Native::GetFolderContentsRequestedEventArgs::getModels);
}
ProgressStageProxy ProgressChangedEventArgsProxy::get_Stage() {
  return shell(this).call(&Native::ProgressChangedEventArgs::getStage);
}
int32_t ProgressChangedEventArgsProxy::get_Position() {
  return shell(this).call(&Native::ProgressChangedEventArgs::getPosition);
}
int32_t ProgressChangedEventArgsProxy::get_LowerRange() {
  return shell(this).call(&Native::ProgressChangedEventArgs::getLowerRange);
}
int32_t ProgressChangedEventArgsProxy::get_UpperRange() {
  return shell(this).call(&Native::ProgressChangedEventArgs::getUpperRange);
}
String ProgressChangedEventArgsProxy::get_Caption() {
  return shell(this).call(&Native::ProgressChangedEventArgs::getCaption);
}
void ProgressChangedEventArgsProxy::Cancel() { shell(this).call(&Native::ProgressChangedEventArgs::cancel); }
String WorksharedOperationProgressChangedEventArgsProxy::get_Location() {
  return shell(this).call(&Native::WorksharedOperationProgressChangedEventArgs::getLocation);
}
TessaryAPIEventStatusProxy WorksharedOperationProgressChangedEventArgsProxy::get_Status() {
  return shell(this).call(&Native::WorksharedOperationProgressChangedEventArgs::getStatus);
}
DocumentSaveToLocalProgressChangedEventArgsProxy::DocumentSaveToLocalProgressChangedEventArgsProxy(
    const System::Ref<DocumentSaveToLocalProgressChangedEventArgsProxy>& other)
    : DerivedProxy(DocumentSaveToLocalProgressChangedEventArgs_constructor(other), true) {}
bool DocumentSaveToLocalProgressChangedEventArgsProxy::get_BeforeSaveToCentral() {
  return shell(this).call(&Native::DocumentSaveToLocalProgressChangedEventArgs::getBeforeSaveToCentral);
}
int32_t DocumentSaveToLocalProgressChangedEventArgsProxy::get_FinishedStreams() {
  return shell(this).call(&Native::DocumentSaveToLocalProgressChangedEventArgs::getFinishedSize);
}
int32_t DocumentSaveToLocalProgressChangedEventArgsProxy::get_TotalStreams() {
  return shell(this).call(&Native::DocumentSaveToLocalProgressChangedEventArgs::getTotalSize);
}
bool DocumentSaveToLocalProgressChangedEventArgsProxy::get_SaveToLocalFinished() {
  return shell(this).call(&Native::DocumentSaveToLocalProgressChangedEventArgs::saveToLocalFinished);
}
DataTransferModeProxy DataTransferProgressChangedEventArgsProxy::get_TransferMode() {
  return shell(this).call(&Native::DataTransferProgressChangedEventArgs::getTransferMode);
}
double DataTransferProgressChangedEventArgsProxy::get_Speed() {
  return shell(this).call(&Native::DataTransferProgressChangedEventArgs::getSpeed);
}
double DataTransferProgressChangedEventArgsProxy::get_FinishedSize() {
  return shell(this).call(&Native::DataTransferProgressChangedEventArgs::getFinishedSize);
}
double DataTransferProgressChangedEventArgsProxy::get_TotalSize() {
  return shell(this).call(&Native::DataTransferProgressChangedEventArgs::getTotalSize);
}
DocumentReloadLatestProgressChangedEventArgsProxy::DocumentReloadLatestProgressChangedEventArgsProxy(
    const System::Ref<DocumentReloadLatestProgressChangedEventArgsProxy>& other)
    : DerivedProxy(DocumentReloadLatestProgressChangedEventArgs_constructor(other), true) {}
int32_t DocumentReloadLatestProgressChangedEventArgsProxy::get_RetryTimes() {
  return shell(this).call(&Native::DocumentReloadLatestProgressChangedEventArgs::getRetryTimes);
}
bool DocumentReloadLatestProgressChangedEventArgsProxy::get_IsMerging() {
  return shell(this).call(&Native::DocumentReloadLatestProgressChangedEventArgs::getIsInMerging);
}
bool DocumentReloadLatestProgressChangedEventArgsProxy::get_ReloadLatestFinished() {
  return shell(this).call(&Native::DocumentReloadLatestProgressChangedEventArgs::reloadLatestFinished);
}
DocumentSaveToCentralProgressChangedEventArgsProxy::DocumentSaveToCentralProgressChangedEventArgsProxy(
    const System::Ref<DocumentSaveToCentralProgressChangedEventArgsProxy>& other)
    : DerivedProxy(DocumentSaveToCentralProgressChangedEventArgs_constructor(other), true) {}
int32_t DocumentSaveToCentralProgressChangedEventArgsProxy::get_RetryTimes() {
  return shell(this).call(&Native::DocumentSaveToCentralProgressChangedEventArgs::getRetryTimes);
}
bool DocumentSaveToCentralProgressChangedEventArgsProxy::get_SaveToCentralFinished() {
  return shell(this).call(&Native::DocumentSaveToCentralProgressChangedEventArgs::saveToCentralFinished);
}
bool DocumentSaveToCentralProgressChangedEventArgsProxy::get_FailureDueToConflicts() {
  return shell(this).call(&Native::DocumentSaveToCentralProgressChangedEventArgs::failureDueToConflicts);
}
CreateRelatedFileProgressChangedEventArgsProxy::CreateRelatedFileProgressChangedEventArgsProxy(
    const System::Ref<CreateRelatedFileProgressChangedEventArgsProxy>& other)
    : DerivedProxy(CreateRelatedFileProgressChangedEventArgs_constructor(other), true) {}
bool CreateRelatedFileProgressChangedEventArgsProxy::get_CreatingCloudSharedLocal() {
  return shell(this).call(&Native::CreateRelatedFileProgressChangedEventArgs::creatingCloudSharedLocal);
}
bool CreateRelatedFileProgressChangedEventArgsProxy::get_FullDownload() {
  return shell(this).call(&Native::CreateRelatedFileProgressChangedEventArgs::getFullDownload);
}
bool CreateRelatedFileProgressChangedEventArgsProxy::get_DownloadFinished() {
  return shell(this).call(&Native::CreateRelatedFileProgressChangedEventArgs::getDownloadFinished);
}

}  // namespace Norvale::Tessary::Proxy
