// Argument proxies of the application's own events: start-up, the project browser, cloud navigation and
// progress.
//
// Cloud-navigation arguments may also be built by an add-in; such a proxy owns its native request, and
// RaiseEvent runs the handlers subscribed to it. The four copyable progress classes make a copy that the new
// proxy owns, which stays readable after the raise that the original belonged to.
#pragma once

#include "tessary/native/database/events/ApplicationEventArgs.h"
#include "tessary/proxy/events/APIGeneratedEventArgsProxy.h"
#include "tessary/proxy/model/APIEventNeighbourProxies.h"
#include "tessary/proxy/values/APIValueProxies.h"
#include "tessary/runtime/Collections.h"
#include "tessary/runtime/Dictionary.h"

namespace Norvale::Tessary::Proxy {

class ApplicationProxy;

enum class ProgressStageProxy : int32_t {
  Started = 0,
  RangeChanged = 1,
  PositionChanged = 2,
  CaptionChanged = 3,
  Unchanged = 4,
  Finished = 5,
};
enum class DataTransferModeProxy : int32_t { Undefined = -1, Download = 0, Upload = 1 };

TESSARY_EVENT_ARGS_CLASS(ApplicationInitialized, Single)

class ExtendedApiToConfigureEventArgsProxy
    : public DerivedProxy<ExtendedApiToConfigureEventArgsProxy, Native::ExtendedApiToConfigureEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ExtendedApiToConfigureEventArgsProxy, ExtendedApiToConfigureEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  System::Ref<ApplicationProxy> GetRaisingApplication();
};

class ProjectBrowserDataChangedEventArgsProxy
    : public DerivedProxy<ProjectBrowserDataChangedEventArgsProxy, Native::ProjectBrowserDataChangedEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ProjectBrowserDataChangedEventArgsProxy, ProjectBrowserDataChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  bool get_ShouldScroll();
  void set_ShouldScroll(bool shouldScroll);
  bool get_IsStatusChanged();
  void set_IsStatusChanged(bool isStatusChanged);
};

class CloudResourceNavigationEventArgsProxy
    : public DerivedProxy<CloudResourceNavigationEventArgsProxy, Native::CloudResourceNavigationEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", CloudResourceNavigationEventArgsProxy, CloudResourceNavigationEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A new native request, which this proxy owns.
  CloudResourceNavigationEventArgsProxy();
  void RaiseEvent();
};
struct APICloudResourceNavigationEventArgsProxyTypeConverter
    : ObjectConverter<CloudResourceNavigationEventArgsProxy, Native::CloudResourceNavigationEventArgs, Registry> {};
TESSARY_CONVERTER(CloudResourceNavigationEventArgs, APICloudResourceNavigationEventArgsProxyTypeConverter)

class GetHubsRequestedEventArgsProxy
    : public DerivedProxy<GetHubsRequestedEventArgsProxy, Native::GetHubsRequestedEventArgs,
                          CloudResourceNavigationEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", GetHubsRequestedEventArgsProxy, GetHubsRequestedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A new native request, which this proxy owns.
  GetHubsRequestedEventArgsProxy();
  void SetHubs(const System::Ref<System::IList<System::Ref<CloudHubProxy>>>& hubs);
  System::Ref<System::IList<System::Ref<CloudHubProxy>>> GetHubs();
};

class GetProjectsRequestedEventArgsProxy
    : public DerivedProxy<GetProjectsRequestedEventArgsProxy, Native::GetProjectsRequestedEventArgs,
                          CloudResourceNavigationEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", GetProjectsRequestedEventArgsProxy, GetProjectsRequestedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A new native request, which this proxy owns.
  GetProjectsRequestedEventArgsProxy(const String& hubId, const String& hubRegion);
  String get_HubId();
  String get_Region();
  void SetProjects(const System::Ref<System::IList<System::Ref<CloudProjectProxy>>>& projects);
  System::Ref<System::IList<System::Ref<CloudProjectProxy>>> GetProjects();
};

class GetFolderContentsRequestedEventArgsProxy
    : public DerivedProxy<GetFolderContentsRequestedEventArgsProxy, Native::GetFolderContentsRequestedEventArgs,
                          CloudResourceNavigationEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", GetFolderContentsRequestedEventArgsProxy, GetFolderContentsRequestedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A new native request, which this proxy owns.
  GetFolderContentsRequestedEventArgsProxy(const String& hubId, const String& hubRegion, const String& projectId,
                                           const String& folderId);
  String get_HubId();
  String get_Region();
  String get_ProjectId();
  String get_FolderId();
  void set_FolderId(const String& folderId);
  void SetFolders(const System::Ref<System::IList<System::Ref<CloudFolderProxy>>>& folders);
  System::Ref<System::IList<System::Ref<CloudFolderProxy>>> GetFolders();
  void SetModels(const System::Ref<System::IList<System::Ref<CloudModelProxy>>>& models);
  System::Ref<System::IList<System::Ref<CloudModelProxy>>> GetModels();
};

class ProgressChangedEventArgsProxy
    : public DerivedProxy<ProgressChangedEventArgsProxy, Native::ProgressChangedEventArgs,
                          TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", ProgressChangedEventArgsProxy, ProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  ProgressStageProxy get_Stage();
  int32_t get_Position();
  int32_t get_LowerRange();
  int32_t get_UpperRange();
  String get_Caption();
  void Cancel();
};

class WorksharedOperationProgressChangedEventArgsProxy
    : public DerivedProxy<WorksharedOperationProgressChangedEventArgsProxy,
                          Native::WorksharedOperationProgressChangedEventArgs, TessaryAPISingleEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", WorksharedOperationProgressChangedEventArgsProxy,
                      WorksharedOperationProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  String get_Location();
  TessaryAPIEventStatusProxy get_Status();
};

class DocumentSaveToLocalProgressChangedEventArgsProxy
    : public DerivedProxy<DocumentSaveToLocalProgressChangedEventArgsProxy,
                          Native::DocumentSaveToLocalProgressChangedEventArgs,
                          WorksharedOperationProgressChangedEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentSaveToLocalProgressChangedEventArgsProxy,
                      DocumentSaveToLocalProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A copy of other's native arguments, which this proxy owns.
  explicit DocumentSaveToLocalProgressChangedEventArgsProxy(
      const System::Ref<DocumentSaveToLocalProgressChangedEventArgsProxy>& other);
  bool get_BeforeSaveToCentral();
  int32_t get_FinishedStreams();
  int32_t get_TotalStreams();
  bool get_SaveToLocalFinished();
};
struct APIDocumentSaveToLocalProgressChangedEventArgsProxyTypeConverter
    : ObjectConverter<DocumentSaveToLocalProgressChangedEventArgsProxy,
                      Native::DocumentSaveToLocalProgressChangedEventArgs, Registry> {};
TESSARY_CONVERTER(DocumentSaveToLocalProgressChangedEventArgs,
                  APIDocumentSaveToLocalProgressChangedEventArgsProxyTypeConverter)

class DataTransferProgressChangedEventArgsProxy
    : public DerivedProxy<DataTransferProgressChangedEventArgsProxy, Native::DataTransferProgressChangedEventArgs,
                          WorksharedOperationProgressChangedEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DataTransferProgressChangedEventArgsProxy, DataTransferProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  DataTransferModeProxy get_TransferMode();
  double get_Speed();
  double get_FinishedSize();
  double get_TotalSize();
};
struct APIDataTransferProgressChangedEventArgsProxyTypeConverter
    : ObjectConverter<DataTransferProgressChangedEventArgsProxy, Native::DataTransferProgressChangedEventArgs,
                      Registry> {};
TESSARY_CONVERTER(DataTransferProgressChangedEventArgs, APIDataTransferProgressChangedEventArgsProxyTypeConverter)

class DocumentReloadLatestProgressChangedEventArgsProxy
    : public DerivedProxy<DocumentReloadLatestProgressChangedEventArgsProxy,
                          Native::DocumentReloadLatestProgressChangedEventArgs,
                          DataTransferProgressChangedEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentReloadLatestProgressChangedEventArgsProxy,
                      DocumentReloadLatestProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A copy of other's native arguments, which this proxy owns.
  explicit DocumentReloadLatestProgressChangedEventArgsProxy(
      const System::Ref<DocumentReloadLatestProgressChangedEventArgsProxy>& other);
  int32_t get_RetryTimes();
  bool get_IsMerging();
  bool get_ReloadLatestFinished();
};
struct APIDocumentReloadLatestProgressChangedEventArgsProxyTypeConverter
    : ObjectConverter<DocumentReloadLatestProgressChangedEventArgsProxy,
                      Native::DocumentReloadLatestProgressChangedEventArgs, Registry> {};
TESSARY_CONVERTER(DocumentReloadLatestProgressChangedEventArgs,
                  APIDocumentReloadLatestProgressChangedEventArgsProxyTypeConverter)

class DocumentSaveToCentralProgressChangedEventArgsProxy
    : public DerivedProxy<DocumentSaveToCentralProgressChangedEventArgsProxy,
                          Native::DocumentSaveToCentralProgressChangedEventArgs,
                          DataTransferProgressChangedEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", DocumentSaveToCentralProgressChangedEventArgsProxy,
                      DocumentSaveToCentralProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A copy of other's native arguments, which this proxy owns.
  explicit DocumentSaveToCentralProgressChangedEventArgsProxy(
      const System::Ref<DocumentSaveToCentralProgressChangedEventArgsProxy>& other);
  int32_t get_RetryTimes();
  bool get_SaveToCentralFinished();
  bool get_FailureDueToConflicts();
};
struct APIDocumentSaveToCentralProgressChangedEventArgsProxyTypeConverter
    : ObjectConverter<DocumentSaveToCentralProgressChangedEventArgsProxy,
                      Native::DocumentSaveToCentralProgressChangedEventArgs, Registry> {};
TESSARY_CONVERTER(DocumentSaveToCentralProgressChangedEventArgs,
                  APIDocumentSaveToCentralProgressChangedEventArgsProxyTypeConverter)

class CreateRelatedFileProgressChangedEventArgsProxy
    : public DerivedProxy<CreateRelatedFileProgressChangedEventArgsProxy,
                          Native::CreateRelatedFileProgressChangedEventArgs,
                          DataTransferProgressChangedEventArgsProxy> {
  TESSARY_PROXY_CLASS("DB::Events", CreateRelatedFileProgressChangedEventArgsProxy,
                      CreateRelatedFileProgressChangedEventArgs)

 public:
  using DerivedProxy::DerivedProxy;
  // A copy of other's native arguments, which this proxy owns.
  explicit CreateRelatedFileProgressChangedEventArgsProxy(
      const System::Ref<CreateRelatedFileProgressChangedEventArgsProxy>& other);
  bool get_CreatingCloudSharedLocal();
  bool get_FullDownload();
  bool get_DownloadFinished();
};
struct APICreateRelatedFileProgressChangedEventArgsProxyTypeConverter
    : ObjectConverter<CreateRelatedFileProgressChangedEventArgsProxy, Native::CreateRelatedFileProgressChangedEventArgs,
                      Registry> {};
TESSARY_CONVERTER(CreateRelatedFileProgressChangedEventArgs,
                  APICreateRelatedFileProgressChangedEventArgsProxyTypeConverter)

}  // namespace Norvale::Tessary::Proxy
