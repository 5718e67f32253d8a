#include "tessary/native/database/model/TessaryApplication.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Document.h"
#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"
#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {
namespace {

// Never destroyed: finalizers may ask for the application while statics are torn down at exit. Applications
// start and end under it, one at a time; leases never take it.
Platform::ForkSafeMutex& lifecycle() {
  static auto* const mutex = new Platform::ForkSafeMutex;
  return *mutex;
}
std::atomic<TessaryApplication*> running{nullptr};
// The thread of the running application's model, kept beside it so that a quiet point on any other thread can
// tell without touching an application that may be going away there.
std::atomic<std::thread::id> modelThread{};

// The leases held now, and in the top bit whether an ending application waits for them. A lease counts itself
// before it reads the running application, and an application that ends unpublishes itself before it reads
// the count (all four sequentially consistent): so either the lease sees no application, or the end sees the
// lease and waits for it. Only the lease that leaves the waiter alone with none wakes it.
constinit std::atomic<std::uint32_t> leases{0};
constexpr std::uint32_t kEndWaits = std::uint32_t{1} << 31;

// Waits until no lease taken while this application was running is held. Called under the lifecycle lock,
// after the application stopped being the running one.
void waitForLeases() noexcept {
  std::uint32_t held = leases.fetch_or(kEndWaits) | kEndWaits;
  while (held != kEndWaits) {
    leases.wait(held, std::memory_order_acquire);
    held = leases.load(std::memory_order_acquire);
  }
  leases.fetch_and(~kEndWaits, std::memory_order_relaxed);
}

}  // namespace

TessaryApplication::TessaryApplication(ApplicationSettings settings) : hospice_(settings.hospiceSlots) {
  {
    std::lock_guard lock(lifecycle());
    if (running.load() != nullptr) throw std::logic_error("an application is already running in this process");
    modelThread.store(std::this_thread::get_id());
    running.store(this);
  }
  setQuietPointWork(&TessaryApplication::drainAtQuietPoint);
}

TessaryApplication::~TessaryApplication() {
  while (!documents_.empty()) destroyDocument(documents_.back().get());  // no handler can keep them now
  observers_.releaseAll();
  {
    std::lock_guard lock(lifecycle());
    running.store(nullptr);
    modelThread.store(std::thread::id());
    waitForLeases();
  }
  hospice_.drain();
}

TessaryApplication* TessaryApplication::getApplication_() noexcept { return running.load(std::memory_order_acquire); }

TessaryApplication::Lease::Lease() noexcept {
  leases.fetch_add(1);
  application_ = running.load();
}

TessaryApplication::Lease::~Lease() {
  // Nothing of the application is touched after this: the end that waits may free it at once.
  if (leases.fetch_sub(1, std::memory_order_release) == (kEndWaits | 1)) leases.notify_all();
}

std::size_t TessaryApplication::drainHospice() {
  if (isInNativeOperation()) {
    requestQuietPoint();
    return 0;
  }
  // First what this thread disposed inside operations that called add-ins back, then the records.
  const std::size_t deferred = deleteDeferredDeletions();
  QuietPointHold hold;  // what the records free may call add-ins back
  return deferred + hospice_.drain();
}

bool TessaryApplication::drainAtQuietPoint() noexcept {
  TessaryApplication* application = running.load(std::memory_order_acquire);
  if (application == nullptr) return true;  // a hospice is drained when its application goes
  if (modelThread.load(std::memory_order_acquire) != std::this_thread::get_id()) return false;
  // On the model's thread the application can't be going away meanwhile: it is destroyed there.
  application->hospice_.drain();
  return true;
}

ADocument* TessaryApplication::createDocument(const AString& title) {
  return createRaisingEvents(AString(), DocumentType::Project,
                             [&] { return std::make_unique<ADocument>(title, this); });
}

ADocument* TessaryApplication::createRaisingEvents(const AString& templateName, DocumentType type,
                                                   const std::function<std::unique_ptr<ADocument>()>& make) {
  DocumentCreatingEventArgs creating(this, templateName, type);
  creating.raiseEvent();
  ADocument* document = nullptr;
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Cancelled;
  if (!creating.isCancelled()) {
    document = documents_.emplace_back(make()).get();
    status = TessaryAPIEventStatus::Succeeded;
  }
  DocumentCreatedEventArgs created(EventSetup{.raiser = this, .document = document}, status);
  created.raiseEvent();
  return ownsDocument(document) ? document : nullptr;  // a handler may have closed it already
}

ADocument* TessaryApplication::openDocument(const AString& pathName) {
  if (std::find(files_.begin(), files_.end(), pathName) == files_.end())
    throw ArgumentException(here(), "No document has been saved to this path.");
  DocumentOpeningEventArgs opening(this, pathName, DocumentType::Project);
  opening.raiseEvent();
  ADocument* document = nullptr;
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Cancelled;
  if (!opening.isCancelled()) {
    document = documents_.emplace_back(std::make_unique<ADocument>(AString(), this)).get();
    document->takePath(pathName);
    status = TessaryAPIEventStatus::Succeeded;
  }
  DocumentOpenedEventArgs opened(EventSetup{.raiser = this, .document = document}, status);
  opened.raiseEvent();
  return ownsDocument(document) ? document : nullptr;
}

ADocument* TessaryApplication::newFamilyDocument(const AString& templateFileName, bool inPlace) {
  if (templateFileName.empty()) throw ArgumentException(here(), "The family template file name is empty.");
  return createRaisingEvents(templateFileName, DocumentType::Family, [&] {
    std::wstring title = L"Family" + std::to_wstring(++familyCount_);
    return std::make_unique<ADocument>(AString(std::wstring_view(title)), this,
                                       inPlace ? DocumentKind::InPlaceFamily : DocumentKind::Family);
  });
}

bool TessaryApplication::ownsDocument(const ADocument* document) const noexcept {
  return document != nullptr &&
         std::any_of(documents_.begin(), documents_.end(), [&](const auto& owned) { return owned.get() == document; });
}

Arr<ADocument*> TessaryApplication::getDocuments() const {
  Arr<ADocument*> documents;
  for (const auto& document : documents_) documents.appendOne(document.get());
  return documents;
}

bool TessaryApplication::closeDocument(ADocument* document) {
  if (!ownsDocument(document)) return false;
  const std::int32_t id = document->getDocumentId();
  CallOut call(document);
  DocumentClosingEventArgs closing(document);
  closing.raiseEvent();
  if (call.cutShort()) return false;  // a handler closed it: that close reported it
  const bool cancelled = closing.isCancelled();
  if (!cancelled) destroyDocument(document);
  DocumentClosedEventArgs closed(this, cancelled ? TessaryAPIEventStatus::Cancelled : TessaryAPIEventStatus::Succeeded,
                                 id);
  closed.raiseEvent();
  return !cancelled;
}

void TessaryApplication::destroyDocument(ADocument* document) {
  auto found =
      std::find_if(documents_.begin(), documents_.end(), [&](const auto& owned) { return owned.get() == document; });
  if (found == documents_.end()) return;
  std::unique_ptr<ADocument> closing = std::move(*found);
  documents_.erase(found);
  closing.reset();
}

void TessaryApplication::requireSavable(ADocument* document) const {
  if (!ownsDocument(document)) throw ArgumentException(here(), "The document does not belong to this application.");
  if (((limitation_ | document->getAPILimitation()) & APILimitationNoSave) != 0)
    throw InvalidOperationException(here(), "The document cannot be saved while it is being saved.");
  document->rollBackAbandonedFrames();  // a scope destroyed on another thread holds the document open no longer
  if (document->isModifiable())
    throw InvalidOperationException(here(), "A document with an open transaction cannot be saved.");
}

TessaryAPIEventStatus TessaryApplication::saveDocument(ADocument* document) {
  requireSavable(document);
  if (document->getPathName().empty())
    throw InvalidOperationException(here(), "The document has never been saved; save it under a path first.");
  CallOut call(document);
  DocumentSavingEventArgs saving(document);
  saving.raiseEvent();
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Succeeded;
  if (call.cutShort()) {
    status = TessaryAPIEventStatus::Failed;
  } else if (saving.isCancelled()) {
    status = TessaryAPIEventStatus::Cancelled;
  } else {
    document->recordSave(document->getPathName());
  }
  ADocument* survivor = call.document();
  DocumentSavedEventArgs saved(survivor ? RaisingObject(survivor) : RaisingObject(this), survivor, status);
  saved.raiseEvent();
  return status;
}

TessaryAPIEventStatus TessaryApplication::saveDocumentAs(ADocument* document, const AString& pathName) {
  if (pathName.empty()) throw ArgumentException(here(), "The path is empty.");
  requireSavable(document);
  AString originalPath = document->getPathName();
  CallOut call(document);
  DocumentSavingAsEventArgs saving(document, pathName, false);
  saving.raiseEvent();
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Succeeded;
  if (call.cutShort()) {
    status = TessaryAPIEventStatus::Failed;
  } else if (saving.isCancelled()) {
    status = TessaryAPIEventStatus::Cancelled;
  } else {
    document->recordSave(pathName);
    if (std::find(files_.begin(), files_.end(), pathName) == files_.end()) files_.push_back(pathName);
  }
  ADocument* survivor = call.document();
  DocumentSavedAsEventArgs saved(survivor ? RaisingObject(survivor) : RaisingObject(this), survivor, status,
                                 originalPath, false);
  saved.raiseEvent();
  return status;
}

}  // namespace Norvale::Tessary::Native
