#include "tessary/native/database/model/TessaryApplication.h"

#include <atomic>
#include <stdexcept>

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

}  // namespace Norvale::Tessary::Native
