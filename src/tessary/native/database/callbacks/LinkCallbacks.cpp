#include "tessary/native/database/callbacks/LinkCallbacks.h"
#include "tessary/native/database/worksharing/ModelPath.h"

#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/fundil/Exceptions.h"

#include <utility>

namespace Norvale::Tessary::Native {

void CentralModel::unlock() noexcept {
  locked_ = false;
  transactions_ += std::exchange(waiting_, 0);
}

CentralModel::Outcome CentralModel::transactWithCentral(const TransactWithCentralOptions& options) {
  if (!locked_) {
    ++transactions_;
    return Outcome::Done;
  }
  const TransactWithCentralOptions kept(options);  // shares the callback, which may replace itself on options
  ICentralLockedCallback* callback = kept.getLockCallback();
  if (callback && callback->ShouldWaitForLockAvailability()) {
    ++waiting_;
    return Outcome::Waiting;
  }
  return Outcome::Refused;
}

void LinkOperations::localLinkSharedCoordinatesSaved(const ExternalResourceReference& resource) {
  if (!savedCallback_) return;
  CallOut call;
  savedCallback_->onLocalLinkSharedCoordinatesSaved(resource);
}

AString TessaryLinkOperations::getLocalPathForOpen(const ExternalResourceReference& resource) {
  if (!pathCallback_) return resource.getInSessionPath();
  CallOut call;
  return pathCallback_->getLocalPathForOpen(resource);
}

bool TsyLinkSymbol::settleCoordinates(std::int32_t answer) {
  switch (answer) {
    case SaveModifiedLinksOptions::SaveLinks:
      modified_ = false;
      ++savedPositions_;
      return true;
    case SaveModifiedLinksOptions::DoNotSaveLinks:
      return true;
    case SaveModifiedLinksOptions::Cancel:
      return false;
    default:
      throw ArgumentOutOfRangeException(here(), "The answer is not a way to treat modified links.");
  }
}

// The callback may delete this link type or close its document while it decides: nothing of the type is
// touched after the call unless it still exists.
void TsyLinkSymbol::unload(ISaveSharedCoordinatesCallback* callback) {
  if (!loaded_) return;
  if (modified_ && callback) {
    WeakPointer<TsyLinkSymbol> self(this);
    const std::int32_t answer = callback->getSaveModifiedLinksOption(this);
    if (!self.ptr() || !settleCoordinates(answer)) return;
  }
  loaded_ = false;
}

bool TsyLinkSymbol::savePositions(ISaveSharedCoordinatesCallback* callback) {
  if (!modified_) return false;
  if (!callback) return false;
  const std::int32_t before = savedPositions_;
  WeakPointer<TsyLinkSymbol> self(this);
  const std::int32_t answer = callback->getSaveModifiedLinksOption(this);
  if (!self.ptr()) return false;
  settleCoordinates(answer);
  return savedPositions_ != before;
}

bool TsyLinkSymbol::unloadLocally(ISaveSharedCoordinatesCallbackForUnloadLocally* callback) {
  if (!loaded_) return false;
  if (modified_ && callback) {
    WeakPointer<TsyLinkSymbol> self(this);
    const std::int32_t answer = callback->getSaveModifiedLinksOptionForUnloadLocally(this);
    if (!self.ptr() || !settleCoordinates(answer)) return false;
  }
  loaded_ = false;
  return true;
}

OpenConflictResult::Enum DefaultOpenFromCloudCallback::OnOpenConflict_(OpenConflictScenario::Enum scenario) {
  switch (scenario) {
    case OpenConflictScenario::Rollback:
    case OpenConflictScenario::Relinquished:
      return OpenConflictResult::KeepLocalChanges;
    case OpenConflictScenario::OutOfDate:
      return OpenConflictResult::DiscardLocalChangesAndOpenLatestVersion;
    case OpenConflictScenario::VersionArchived:
      return OpenConflictResult::DetachFromCentral;
  }
  return OpenConflictResult::Cancel;
}

namespace {
AString titleOf(const AString& pathName) {
  std::wstring_view path = pathName.view();
  std::size_t slash = path.find_last_of(L"/\\");
  std::wstring_view file = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.find_last_of(L'.');
  if (dot != std::wstring_view::npos && dot > 0) file = file.substr(0, dot);
  return AString(file);
}
}  // namespace

// A cloud model that is open here with unsaved changes conflicts with the central copy being opened again.
ADocument* TessaryApplication::openDocumentFile(const ModelPath& path, const OpenOptions& options,
                                                IOpenFromCloudCallback* callback) {
  // Read now: the callback may delete the path and the options it was opened with.
  const AString visiblePath = path.getUserVisiblePath();
  if (visiblePath.empty()) throw ArgumentException(here(), "The model path is empty.");
  ADocument* open = nullptr;
  for (const auto& document : documents_)
    if (document->getPathName() == visiblePath) open = document.get();
  bool detach = options.getDetachFromCentral();
  if (open && dynamic_cast<const CloudPath*>(&path) != nullptr && open->isModified()) {
    DefaultOpenFromCloudCallback fallback;
    IOpenFromCloudCallback* ask = callback ? callback : &fallback;
    CallOut call(open);  // the callback may close the open copy itself
    const OpenConflictResult::Enum answer = ask->OnOpenConflict(OpenConflictScenario::OutOfDate);
    switch (answer) {
      case OpenConflictResult::KeepLocalChanges:
        if (call.cutShort()) break;  // nothing local is left to keep: the latest version opens
        return open;
      case OpenConflictResult::DiscardLocalChangesAndOpenLatestVersion:
        if (ADocument* stillOpen = call.document()) closeDocument(stillOpen);
        break;
      case OpenConflictResult::DetachFromCentral:
        detach = true;
        break;
      default:  // Cancel, and any answer the application doesn't know
        return nullptr;
    }
  } else if (open && !detach) {
    return open;
  }
  ADocument* document = createDocument(titleOf(visiblePath));
  if (document && !detach) document->pathName_ = visiblePath;  // null: a creation handler cancelled or closed it
  return document;
}

}  // namespace Norvale::Tessary::Native
