#include "tessary/native/database/model/TessaryApplication.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "tessary/native/database/events/DocumentEventArgs.h"
#include "tessary/native/database/model/Element.h"
#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {
namespace {

// Never destroyed: finalizers may ask for the application while statics are torn down at exit.
std::shared_mutex& publication() {
  static auto* const mutex = new std::shared_mutex;
  return *mutex;
}
std::atomic<TessaryApplication*> running{nullptr};

}  // namespace

TessaryApplication::TessaryApplication(ApplicationSettings settings) : hospice_(settings.hospiceSlots) {
  {
    std::unique_lock lock(publication());
    TessaryApplication* expected = nullptr;
    if (!running.compare_exchange_strong(expected, this))
      throw std::logic_error("an application is already running in this process");
  }
  drainThread_ = std::thread([this, interval = settings.drainInterval] { drainLoop(interval); });
}

TessaryApplication::~TessaryApplication() {
  while (!documents_.empty()) closeDocument(documents_.back().get());
  observers_.releaseAll();
  {
    std::unique_lock lock(publication());
    running.store(nullptr);
  }
  {
    std::lock_guard lock(drainMutex_);
    stopping_ = true;
  }
  drainWake_.notify_one();
  drainThread_.join();
  hospice_.drain();
}

TessaryApplication* TessaryApplication::getApplication_() noexcept { return running.load(std::memory_order_acquire); }

TessaryApplication::Lease::Lease() : lock_(publication()), application_(running.load(std::memory_order_acquire)) {}

void TessaryApplication::requestDrain() {
  {
    std::lock_guard lock(drainMutex_);
    drainRequested_ = true;
  }
  drainWake_.notify_one();
}

void TessaryApplication::drainLoop(std::chrono::milliseconds interval) {
  std::unique_lock lock(drainMutex_);
  while (!stopping_) {
    drainWake_.wait_for(lock, interval, [&] { return stopping_ || drainRequested_; });
    drainRequested_ = false;
    lock.unlock();
    hospice_.drain();
    lock.lock();
  }
}

ADocument* TessaryApplication::createDocument(const AString& title) {
  documents_.push_back(std::make_unique<ADocument>(title, this));
  return documents_.back().get();
}

ADocument* TessaryApplication::newFamilyDocument(const AString& templateFileName, bool inPlace) {
  if (templateFileName.empty()) throw ArgumentException(here(), "The family template file name is empty.");
  std::wstring title = L"Family" + std::to_wstring(++familyCount_);
  documents_.push_back(std::make_unique<ADocument>(AString(std::wstring_view(title)), this,
                                                   inPlace ? DocumentKind::InPlaceFamily : DocumentKind::Family));
  return documents_.back().get();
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
  auto found =
      std::find_if(documents_.begin(), documents_.end(), [&](const auto& owned) { return owned.get() == document; });
  if (found == documents_.end()) return false;
  std::unique_ptr<ADocument> closing = std::move(*found);
  documents_.erase(found);
  closing.reset();
  return true;
}

void TessaryApplication::requireSavable(ADocument* document) const {
  if (!ownsDocument(document)) throw ArgumentException(here(), "The document does not belong to this application.");
  if (((limitation_ | document->getAPILimitation()) & APILimitationNoSave) != 0)
    throw InvalidOperationException(here(), "The document cannot be saved while it is being saved.");
  if (document->isModifiable())
    throw InvalidOperationException(here(), "A document with an open transaction cannot be saved.");
}

TessaryAPIEventStatus TessaryApplication::saveDocument(ADocument* document) {
  requireSavable(document);
  if (document->getPathName().empty())
    throw InvalidOperationException(here(), "The document has never been saved; save it under a path first.");
  WeakPointer<ADocument> alive(document);
  DocumentSavingEventArgs saving(document);
  saving.raiseEvent();
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Succeeded;
  if (alive.ptr() == nullptr) {
    status = TessaryAPIEventStatus::Failed;
  } else if (saving.isCancelled()) {
    status = TessaryAPIEventStatus::Cancelled;
  } else {
    document->recordSave(document->getPathName());
  }
  ADocument* survivor = alive.ptr();
  DocumentSavedEventArgs saved(survivor ? RaisingObject(survivor) : RaisingObject(this), survivor, status);
  saved.raiseEvent();
  return status;
}

TessaryAPIEventStatus TessaryApplication::saveDocumentAs(ADocument* document, const AString& pathName) {
  if (pathName.empty()) throw ArgumentException(here(), "The path is empty.");
  requireSavable(document);
  AString originalPath = document->getPathName();
  WeakPointer<ADocument> alive(document);
  DocumentSavingAsEventArgs saving(document, pathName, false);
  saving.raiseEvent();
  TessaryAPIEventStatus status = TessaryAPIEventStatus::Succeeded;
  if (alive.ptr() == nullptr) {
    status = TessaryAPIEventStatus::Failed;
  } else if (saving.isCancelled()) {
    status = TessaryAPIEventStatus::Cancelled;
  } else {
    document->recordSave(pathName);
  }
  ADocument* survivor = alive.ptr();
  DocumentSavedAsEventArgs saved(survivor ? RaisingObject(survivor) : RaisingObject(this), survivor, status,
                                 originalPath, false);
  saved.raiseEvent();
  return status;
}

}  // namespace Norvale::Tessary::Native
