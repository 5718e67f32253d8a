/*
 * Carries data both ways between the code that raises an application event and the handlers that
 * observe it. A constructor stores what the raiser knows, and handlers read it through getters;
 * where an event asks a question, handlers answer through setters that overwrite a member, and the
 * raiser reads that member once the raise is over. A later handler therefore replaces an earlier
 * one's answer. The progress classes have no setters: the one way back to the raiser is cancel()
 * on the general progress event, while the worksharing classes add their details layer by layer on
 * a common base.
 */
#pragma once
// The arguments of the application's own events: start-up, the project browser, cloud navigation and the
// progress of long operations. A host raises them with arguments it builds from an EventSetup; see
// TessaryAPIEventArgs.h for their lifetime.
//
//   GetProjectsRequestedEventArgs request(AString(L"hub-7"), AString(L"EMEA"));
//   request.raiseEvent();                      // handlers answer with setProjects
//   const Arr<CloudProject>& found = request.getProjects();
//
// The progress of a worksharing operation is raised as one of five classes, all on the dispatcher of
// WorksharedOperationProgressChangedEventArgs, so its observers see every one of them.

#include "tessary/native/database/events/TessaryAPIEventArgs.h"
#include "tessary/native/database/worksharing/CloudValues.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/containers/Arr.h"

namespace Norvale::Tessary::Native {

class TessaryApplication;

class ApplicationInitializedEventArgs : public RaisedAs<ApplicationInitializedEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(ApplicationInitializedEventArgs, TessaryAPISingleEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
};

class ExtendedApiToConfigureEventArgs : public RaisedAs<ExtendedApiToConfigureEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(ExtendedApiToConfigureEventArgs, TessaryAPISingleEventArgs)

 public:
  // The setup goes to the base and the application is kept beside it, so the two are independent:
  // nothing here compares this pointer with the raiser named in the setup.
  ExtendedApiToConfigureEventArgs(const EventSetup& setup, TessaryApplication* application)
      : RaisedAs(setup), application_(application) {}
  // Returns the pointer exactly as it was passed in, null included.
  TessaryApplication* getRaisingApplication() const noexcept { return application_; }

 private:
  // Not owned. The application must outlive every use of these arguments.
  TessaryApplication* application_;
};

// A handler may ask the browser to scroll to what changed, and say whether a status changed.
class ProjectBrowserDataChangedEventArgs
    : public RaisedAs<ProjectBrowserDataChangedEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(ProjectBrowserDataChangedEventArgs, TessaryAPISingleEventArgs)

 public:
  using RaisedAs::RaisedAs;  // (setup)
  bool getShouldScroll() const noexcept { return shouldScroll_; }
  // The last call wins: if one handler sets true and a later one sets false, the raiser reads
  // false. A handler with no opinion should leave the flag alone.
  void setShouldScroll(bool shouldScroll) noexcept { shouldScroll_ = shouldScroll; }
  bool getIsStatusChanged() const noexcept { return statusChanged_; }
  void setIsStatusChanged(bool isStatusChanged) noexcept { statusChanged_ = isStatusChanged; }

 private:
  // Both answers start as false, so a raise that no handler answers asks for no scrolling and
  // reports no status change.
  bool shouldScroll_ = false;
  bool statusChanged_ = false;
};

// --- Cloud navigation ---------------------------------------------------------------------------------------

// A request for cloud resources: the raiser asks, handlers answer by setting what they found. Add-ins may
// build a request themselves and raise it.
class CloudResourceNavigationEventArgs : public RaisedAs<CloudResourceNavigationEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(CloudResourceNavigationEventArgs, TessaryAPISingleEventArgs)

 public:
  // The default setup is what lets an add-in build a request without knowing a raiser or document.
  // The constructor is explicit so that an EventSetup never turns into a request by implicit
  // conversion.
  explicit CloudResourceNavigationEventArgs(const EventSetup& setup = {}) : RaisedAs(setup) {}
};

class GetHubsRequestedEventArgs : public RaisedAs<GetHubsRequestedEventArgs, CloudResourceNavigationEventArgs> {
  TESSARY_NATIVE_CLASS(GetHubsRequestedEventArgs, CloudResourceNavigationEventArgs)

 public:
  explicit GetHubsRequestedEventArgs(const EventSetup& setup = {}) : RaisedAs(setup) {}
  // The reference points into the arguments: it shows later setHubs calls and must not be used
  // once the arguments are gone.
  const Arr<CloudHub>& getHubs() const noexcept { return hubs_; }
  // Replaces the whole list. A handler that wants to add to an earlier answer has to read getHubs
  // first and set the combined list.
  void setHubs(const Arr<CloudHub>& hubs) { hubs_ = hubs; }

 private:
  Arr<CloudHub> hubs_;
};

class GetProjectsRequestedEventArgs : public RaisedAs<GetProjectsRequestedEventArgs, CloudResourceNavigationEventArgs> {
  TESSARY_NATIVE_CLASS(GetProjectsRequestedEventArgs, CloudResourceNavigationEventArgs)

 public:
  // The hub id and region are the question and have no setters, so every handler sees the same
  // ones. The setup comes last here, unlike in the progress classes, because it is optional.
  GetProjectsRequestedEventArgs(const AString& hubId, const AString& hubRegion, const EventSetup& setup = {})
      : RaisedAs(setup), hubId_(hubId), region_(hubRegion) {}
  const AString& getHubId() const noexcept { return hubId_; }
  const AString& getRegion() const noexcept { return region_; }
  const Arr<CloudProject>& getProjects() const noexcept { return projects_; }
  // Replaces any earlier handler's list, and is not checked against the hub id or region that was
  // asked for.
  void setProjects(const Arr<CloudProject>& projects) { projects_ = projects; }

 private:
  AString hubId_;
  AString region_;
  Arr<CloudProject> projects_;
};

// A request with two separate answers, folders and models. Setting one leaves the other as it was,
// so a handler that answers in full must set both.
class GetFolderContentsRequestedEventArgs
    : public RaisedAs<GetFolderContentsRequestedEventArgs, CloudResourceNavigationEventArgs> {
  TESSARY_NATIVE_CLASS(GetFolderContentsRequestedEventArgs, CloudResourceNavigationEventArgs)

 public:
  GetFolderContentsRequestedEventArgs(const AString& hubId, const AString& hubRegion, const AString& projectId,
                                      const AString& folderId, const EventSetup& setup = {})
      : RaisedAs(setup), hubId_(hubId), region_(hubRegion), projectId_(projectId), folderId_(folderId) {}
  const AString& getHubId() const noexcept { return hubId_; }
  const AString& getRegion() const noexcept { return region_; }
  const AString& getProjectId() const noexcept { return projectId_; }
  const AString& getFolderId() const noexcept { return folderId_; }
  // The folder is the one part of the question that can be changed. Handlers that run afterwards,
  // and the raiser, read the new id, while folders and models already set stay and may belong to
  // the previous folder.
  void setFolderId(const AString& folderId) { folderId_ = folderId; }
  const Arr<CloudFolder>& getFolders() const noexcept { return folders_; }
  void setFolders(const Arr<CloudFolder>& folders) { folders_ = folders; }
  const Arr<CloudModel>& getModels() const noexcept { return models_; }
  void setModels(const Arr<CloudModel>& models) { models_ = models; }

 private:
  AString hubId_;
  AString region_;
  AString projectId_;
  AString folderId_;
  Arr<CloudFolder> folders_;
  Arr<CloudModel> models_;
};

// --- Progress -----------------------------------------------------------------------------------------------

enum class ProgressStage : std::int32_t {
  Started = 0,
  RangeChanged = 1,
  PositionChanged = 2,
  CaptionChanged = 3,
  Unchanged = 4,
  Finished = 5,
};

struct ProgressState {
  // The default is Unchanged (4) and not the zero value, so a state built without a stage is not
  // mistaken for Started (0).
  ProgressStage stage = ProgressStage::Unchanged;
  // Nothing here keeps the position within the range or the range non-empty. Progress as a
  // fraction is (position - lowerRange) / (upperRange - lowerRange): position 30 in a range of 10
  // to 50 gives 20 / 40, or one half. With the defaults both bounds are 0, so test for an empty
  // range before dividing.
  std::int32_t position = 0;
  std::int32_t lowerRange = 0;
  std::int32_t upperRange = 0;
  AString caption;
};

// A long operation reports its progress; a handler may cancel it when the raise is cancellable.
class ProgressChangedEventArgs : public RaisedAs<ProgressChangedEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(ProgressChangedEventArgs, TessaryAPISingleEventArgs)

 public:
  // The state is taken by value and moved in, so the arguments hold a snapshot: what the raiser
  // does to its own state afterwards does not reach handlers.
  ProgressChangedEventArgs(const EventSetup& setup, ProgressState state) : RaisedAs(setup), state_(std::move(state)) {}
  ProgressStage getStage() const noexcept { return state_.stage; }
  std::int32_t getPosition() const noexcept { return state_.position; }
  std::int32_t getLowerRange() const noexcept { return state_.lowerRange; }
  std::int32_t getUpperRange() const noexcept { return state_.upperRange; }
  const AString& getCaption() const noexcept { return state_.caption; }
  // Raises InvalidOperationException when the operation cannot be cancelled now.
  void cancel();

 private:
  ProgressState state_;
};

// The classes derived from this one inherit from it directly, without a RaisedAs layer of their
// own, and that keeps them all on this dispatcher. A new worksharing progress class must do the
// same to reach the same observers.
class WorksharedOperationProgressChangedEventArgs
    : public RaisedAs<WorksharedOperationProgressChangedEventArgs, TessaryAPISingleEventArgs> {
  TESSARY_NATIVE_CLASS(WorksharedOperationProgressChangedEventArgs, TessaryAPISingleEventArgs)

 public:
  WorksharedOperationProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status)
      : RaisedAs(setup), location_(std::move(location)), status_(status) {}
  const AString& getLocation() const noexcept { return location_; }
  TessaryAPIEventStatus getStatus() const noexcept { return status_; }

 protected:
  // Protected, so derived classes can copy their base part while outside code cannot copy this
  // part alone out of a derived object and lose the derived fields.
  WorksharedOperationProgressChangedEventArgs(const WorksharedOperationProgressChangedEventArgs&) = default;

 private:
  AString location_;
  TessaryAPIEventStatus status_;
};

// The progress classes below are copyable: an add-in may keep a copy past the raise.
class DocumentSaveToLocalProgressChangedEventArgs : public WorksharedOperationProgressChangedEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSaveToLocalProgressChangedEventArgs, WorksharedOperationProgressChangedEventArgs)

 public:
  DocumentSaveToLocalProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status,
                                              bool beforeSaveToCentral, std::int32_t finished, std::int32_t total,
                                              bool saveToLocalFinished)
      : WorksharedOperationProgressChangedEventArgs(setup, std::move(location), status),
        beforeSaveToCentral_(beforeSaveToCentral),
        finished_(finished),
        total_(total),
        saveToLocalFinished_(saveToLocalFinished) {}
  // Declaring the copy constructor means no move constructor is generated, so std::move on these
  // arguments still copies, location included.
  DocumentSaveToLocalProgressChangedEventArgs(const DocumentSaveToLocalProgressChangedEventArgs&) = default;
  bool getBeforeSaveToCentral() const noexcept { return beforeSaveToCentral_; }
  // Sizes are 32-bit integers here but doubles in DataTransferState. Convert before dividing: 30
  // of 120 is 0 in integer arithmetic and 0.25 in floating point.
  std::int32_t getFinishedSize() const noexcept { return finished_; }
  std::int32_t getTotalSize() const noexcept { return total_; }
  // Stored as the raiser gave it, not worked out from the finished and total sizes, so the two can
  // disagree.
  bool saveToLocalFinished() const noexcept { return saveToLocalFinished_; }

 private:
  bool beforeSaveToCentral_;
  std::int32_t finished_;
  std::int32_t total_;
  bool saveToLocalFinished_;
};

// Undefined is -1 because 0 already means Download; a state whose mode was never set is thus not
// taken for a download.
enum class DataTransferMode : std::int32_t { Undefined = -1, Download = 0, Upload = 1 };

struct DataTransferState {
  DataTransferMode mode = DataTransferMode::Undefined;
  double speed = 0;
  double finishedSize = 0;
  // Zero until the raiser fills it in, so check it before computing a share of finishedSize.
  double totalSize = 0;
};

// The middle layer for operations that move data. It can be raised as it is, or serve as the base
// of the three classes below, which add their own outcome flags.
class DataTransferProgressChangedEventArgs : public WorksharedOperationProgressChangedEventArgs {
  TESSARY_NATIVE_CLASS(DataTransferProgressChangedEventArgs, WorksharedOperationProgressChangedEventArgs)

 public:
  DataTransferProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status,
                                       const DataTransferState& transfer)
      : WorksharedOperationProgressChangedEventArgs(setup, std::move(location), status), transfer_(transfer) {}
  DataTransferMode getTransferMode() const noexcept { return transfer_.mode; }
  double getSpeed() const noexcept { return transfer_.speed; }
  double getFinishedSize() const noexcept { return transfer_.finishedSize; }
  double getTotalSize() const noexcept { return transfer_.totalSize; }

 protected:
  // Protected for the same reason as in the base: only the classes that derive from this one can
  // be copied by a handler, and they are copied whole.
  DataTransferProgressChangedEventArgs(const DataTransferProgressChangedEventArgs&) = default;

 private:
  DataTransferState transfer_;
};

class DocumentReloadLatestProgressChangedEventArgs : public DataTransferProgressChangedEventArgs {
  TESSARY_NATIVE_CLASS(DocumentReloadLatestProgressChangedEventArgs, DataTransferProgressChangedEventArgs)

 public:
  // Two bools in a row: the merging flag comes before the finished flag, and swapping them at a
  // call still compiles.
  DocumentReloadLatestProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status,
                                               const DataTransferState& transfer, std::int32_t retryTimes,
                                               bool isInMerging, bool reloadLatestFinished)
      : DataTransferProgressChangedEventArgs(setup, std::move(location), status, transfer),
        retryTimes_(retryTimes),
        merging_(isInMerging),
        finished_(reloadLatestFinished) {}
  DocumentReloadLatestProgressChangedEventArgs(const DocumentReloadLatestProgressChangedEventArgs&) = default;
  std::int32_t getRetryTimes() const noexcept { return retryTimes_; }
  bool getIsInMerging() const noexcept { return merging_; }
  bool reloadLatestFinished() const noexcept { return finished_; }

 private:
  std::int32_t retryTimes_;
  bool merging_;
  bool finished_;
};

class DocumentSaveToCentralProgressChangedEventArgs : public DataTransferProgressChangedEventArgs {
  TESSARY_NATIVE_CLASS(DocumentSaveToCentralProgressChangedEventArgs, DataTransferProgressChangedEventArgs)

 public:
  // The finished flag comes first of the two bools here, but last in the reload class above. Calls
  // copied from one to the other compile and report the wrong thing.
  DocumentSaveToCentralProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status,
                                                const DataTransferState& transfer, std::int32_t retryTimes,
                                                bool saveToCentralFinished, bool failureDueToConflicts)
      : DataTransferProgressChangedEventArgs(setup, std::move(location), status, transfer),
        retryTimes_(retryTimes),
        finished_(saveToCentralFinished),
        conflicts_(failureDueToConflicts) {}
  DocumentSaveToCentralProgressChangedEventArgs(const DocumentSaveToCentralProgressChangedEventArgs&) = default;
  std::int32_t getRetryTimes() const noexcept { return retryTimes_; }
  bool saveToCentralFinished() const noexcept { return finished_; }
  // Kept apart from the finished flag and the event status. Nothing here makes the three agree;
  // that is up to the raiser.
  bool failureDueToConflicts() const noexcept { return conflicts_; }

 private:
  std::int32_t retryTimes_;
  bool finished_;
  bool conflicts_;
};

class CreateRelatedFileProgressChangedEventArgs : public DataTransferProgressChangedEventArgs {
  TESSARY_NATIVE_CLASS(CreateRelatedFileProgressChangedEventArgs, DataTransferProgressChangedEventArgs)

 public:
  // Three bools in a row, told apart by position alone: cloud shared local, full download,
  // download finished.
  CreateRelatedFileProgressChangedEventArgs(const EventSetup& setup, AString location, TessaryAPIEventStatus status,
                                            const DataTransferState& transfer, bool creatingCloudSharedLocal,
                                            bool fullDownload, bool downloadFinished)
      : DataTransferProgressChangedEventArgs(setup, std::move(location), status, transfer),
        cloudSharedLocal_(creatingCloudSharedLocal),
        fullDownload_(fullDownload),
        downloadFinished_(downloadFinished) {}
  CreateRelatedFileProgressChangedEventArgs(const CreateRelatedFileProgressChangedEventArgs&) = default;
  bool creatingCloudSharedLocal() const noexcept { return cloudSharedLocal_; }
  bool getFullDownload() const noexcept { return fullDownload_; }
  // The raiser's own statement, not derived from the transferred sizes in the base.
  bool getDownloadFinished() const noexcept { return downloadFinished_; }

 private:
  bool cloudSharedLocal_;
  bool fullDownload_;
  bool downloadFinished_;
};

}  // namespace Norvale::Tessary::Native
