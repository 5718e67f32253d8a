#pragma once
// Callbacks of work with central models, links and cloud models, and the small host objects they serve.
//
//   TransactWithCentralOptions options;
//   options.setLockCallback(waitForIt);                  // the options own it; copies share it
//   central.transactWithCentral(options);                // asks it while the central model is locked
//   application.openDocumentFile(path, OpenOptions(), &conflicts);   // a conflict asks the callback
//   linkType->unload(&saveOrNot);                        // modified shared coordinates ask the callback
//
// Options and link operations own the callbacks set on them and delete the one they replace. Callbacks
// passed as plain pointers are only borrowed for that one call. Threading: the model's thread.

#include <cstdint>
#include <memory>

#include "tessary/native/database/callbacks/CallbackHolder.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/database/model/ElementFamily.h"
#include "tessary/native/database/resources/ExternalResourceReference.h"
#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/InterfaceBase.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

// --- Central models --------------------------------------------------------------------------------------

class ICentralLockedCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~ICentralLockedCallback() override = default;
  bool ShouldWaitForLockAvailability() { return ShouldWaitForLockAvailability_(); }

 protected:
  ICentralLockedCallback() = default;
  virtual bool ShouldWaitForLockAvailability_() = 0;
};

class TransactWithCentralOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(TransactWithCentralOptions, AObject)

 public:
  TransactWithCentralOptions() = default;
  TransactWithCentralOptions(const TransactWithCentralOptions& other)
      : AObject(), ReferenceableClass(), lockCallback_(other.lockCallback_) {}

  // Takes the owner's object; an empty owner clears the callback.
  void setLockCallback(Owner<ICentralLockedCallback>& callback) { lockCallback_.reset(callback.relinquish()); }
  ICentralLockedCallback* getLockCallback() const noexcept { return lockCallback_.get(); }

 private:
  std::shared_ptr<ICentralLockedCallback> lockCallback_;
};

// The central model that local copies synchronise with. Another user may hold its lock; an operation that
// meets the lock waits (runs once the lock goes) if its options' callback says so, and is refused otherwise.
class CentralModel {
 public:
  enum class Outcome : std::int32_t { Done, Waiting, Refused };

  void lock() noexcept { locked_ = true; }
  // Releases the lock and runs the operations that waited for it.
  void unlock() noexcept;
  bool isLocked() const noexcept { return locked_; }
  Outcome transactWithCentral(const TransactWithCentralOptions& options);
  std::int32_t getTransactionCount() const noexcept { return transactions_; }

 private:
  bool locked_ = false;
  std::int32_t waiting_ = 0;
  std::int32_t transactions_ = 0;
};

// --- Links -------------------------------------------------------------------------------------------------

class IGetLocalPathForOpenCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~IGetLocalPathForOpenCallback() override = default;
  AString getLocalPathForOpen(ExternalResourceReference desiredResource) const {
    return getLocalPathForOpen_(std::move(desiredResource));
  }

 protected:
  IGetLocalPathForOpenCallback() = default;
  virtual AString getLocalPathForOpen_(ExternalResourceReference desiredResource) const = 0;
};

class IOnLocalLinkSharedCoordinatesSavedCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~IOnLocalLinkSharedCoordinatesSavedCallback() override = default;
  void onLocalLinkSharedCoordinatesSaved(ExternalResourceReference changedResource) const {
    onLocalLinkSharedCoordinatesSaved_(std::move(changedResource));
  }

 protected:
  IOnLocalLinkSharedCoordinatesSavedCallback() = default;
  virtual void onLocalLinkSharedCoordinatesSaved_(ExternalResourceReference changedResource) const = 0;
};

// What a resource server does for links: it tells whoever asked when a local link's coordinates were saved.
class LinkOperations : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(LinkOperations, AObject)

 public:
  LinkOperations() = default;
  LinkOperations(const LinkOperations&) = delete;
  LinkOperations& operator=(const LinkOperations&) = delete;

  // Takes the owner's object and deletes the callback it replaces.
  void setOnLocalLinkSharedCoordinatesSavedCallback(Owner<IOnLocalLinkSharedCoordinatesSavedCallback>& callback) {
    savedCallback_.take(callback);
  }
  // The shared coordinates of the local link to the resource were saved: the callback hears of it.
  void localLinkSharedCoordinatesSaved(const ExternalResourceReference& resource);

 private:
  CallbackHolder<IOnLocalLinkSharedCoordinatesSavedCallback> savedCallback_;
};

// The link operations of a server of models: it also finds where a linked model is opened from.
class TessaryLinkOperations : public LinkOperations {
  TESSARY_NATIVE_CLASS(TessaryLinkOperations, LinkOperations)

 public:
  void setGetLocalPathForOpenCallback(Owner<IGetLocalPathForOpenCallback>& callback) { pathCallback_.take(callback); }
  // The callback's path, or without one the resource's path in this session.
  AString getLocalPathForOpen(const ExternalResourceReference& resource);

 private:
  CallbackHolder<IGetLocalPathForOpenCallback> pathCallback_;
};

struct SaveModifiedLinksOptions {
  enum Enum : std::int32_t { SaveLinks = 0, DoNotSaveLinks = 1, Cancel = 2 };
};
struct SaveModifiedLinksOptionsForUnloadLocally {
  enum Enum : std::int32_t { SaveLinks = 0, DoNotSaveLinks = 1, Cancel = 2 };
};

class TsyLinkSymbol;

class ISaveSharedCoordinatesCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~ISaveSharedCoordinatesCallback() override = default;
  SaveModifiedLinksOptions::Enum getSaveModifiedLinksOption(TsyLinkSymbol* link) {
    return getSaveModifiedLinksOption_(link);
  }

 protected:
  ISaveSharedCoordinatesCallback() = default;
  virtual SaveModifiedLinksOptions::Enum getSaveModifiedLinksOption_(TsyLinkSymbol* link) = 0;
};

class ISaveSharedCoordinatesCallbackForUnloadLocally : public ReferenceableClass, public InterfaceBase {
 public:
  ~ISaveSharedCoordinatesCallbackForUnloadLocally() override = default;
  SaveModifiedLinksOptionsForUnloadLocally::Enum getSaveModifiedLinksOptionForUnloadLocally(TsyLinkSymbol* link) {
    return getSaveModifiedLinksOptionForUnloadLocally_(link);
  }

 protected:
  ISaveSharedCoordinatesCallbackForUnloadLocally() = default;
  virtual SaveModifiedLinksOptionsForUnloadLocally::Enum getSaveModifiedLinksOptionForUnloadLocally_(
      TsyLinkSymbol* link) = 0;
};

// The type of a linked model. When its shared coordinates changed since they were last saved, unloading or
// saving positions asks the callback whether to save them first; without a callback they are not saved.
class TsyLinkSymbol : public ElementType {
  TESSARY_NATIVE_CLASS(TsyLinkSymbol, ElementType)

 public:
  TsyLinkSymbol(ADocument* document, ElementId id, AString name) : ElementType(document, id, std::move(name)) {}
  TsyLinkSymbol(const TsyLinkSymbol&) = default;

  bool isLoaded() const noexcept { return loaded_; }
  void reload() noexcept { loaded_ = true; }
  bool hasModifiedSharedCoordinates() const noexcept { return modified_; }
  // The link instances were moved: their shared coordinates now differ from the saved ones.
  void moveSharedCoordinates() noexcept { modified_ = true; }
  std::int32_t getSavedPositionsCount() const noexcept { return savedPositions_; }

  // Unloads unless the callback cancels.
  void unload(ISaveSharedCoordinatesCallback* callback);
  // True when the positions were saved.
  bool savePositions(ISaveSharedCoordinatesCallback* callback);
  // True when the link was unloaded for this user.
  bool unloadLocally(ISaveSharedCoordinatesCallbackForUnloadLocally* callback);

 private:
  // False when cancelled.
  bool settleCoordinates(std::int32_t answer);

  bool loaded_ = true;
  bool modified_ = false;
  std::int32_t savedPositions_ = 0;
};

// --- Opening cloud models ------------------------------------------------------------------------------

// Where a model lives: a file or a cloud model.
class OpenOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(OpenOptions, AObject)

 public:
  OpenOptions() = default;
  OpenOptions(const OpenOptions& other) : AObject(), ReferenceableClass(), detach_(other.detach_) {}
  OpenOptions* copy() const { return new OpenOptions(*this); }
  bool getDetachFromCentral() const noexcept { return detach_; }
  void setDetachFromCentral(bool detach) noexcept { detach_ = detach; }

 private:
  bool detach_ = false;
};

struct OpenConflictScenario {
  enum Enum : std::int32_t { Rollback = 0, Relinquished = 1, OutOfDate = 2, VersionArchived = 3 };
};
struct OpenConflictResult {
  enum Enum : std::int32_t {
    KeepLocalChanges = 0,
    DiscardLocalChangesAndOpenLatestVersion = 1,
    Cancel = 2,
    DetachFromCentral = 3
  };
};

class IOpenFromCloudCallback : public ReferenceableClass, public InterfaceBase {
 public:
  ~IOpenFromCloudCallback() override = default;
  OpenConflictResult::Enum OnOpenConflict(OpenConflictScenario::Enum scenario) { return OnOpenConflict_(scenario); }
  // Whether opening goes on when the model uses a feature this application lacks.
  virtual bool OnUnsupportedFeatureDetected() { return true; }

 protected:
  IOpenFromCloudCallback() = default;
  virtual OpenConflictResult::Enum OnOpenConflict_(OpenConflictScenario::Enum scenario) = 0;
};

// The answers the application gives when nobody else is asked: keep what can be kept, never lose work.
class DefaultOpenFromCloudCallback : public IOpenFromCloudCallback {
 protected:
  OpenConflictResult::Enum OnOpenConflict_(OpenConflictScenario::Enum scenario) override;
};

}  // namespace Norvale::Tessary::Native
