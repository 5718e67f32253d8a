#include "tessary/native/fundil/events/APICallDepth.h"

#include <atomic>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {
std::atomic<QuietPointWork> quietPointWork{nullptr};
}  // namespace

constinit std::atomic<APICallDepthManager*> detail::apiCallDepthManager{nullptr};

[[gnu::tls_model("initial-exec")]] thread_local constinit std::int32_t detail::nativeOperationDepth = 0;
constinit std::atomic<bool> detail::quietPointRequested{false};

void setQuietPointWork(QuietPointWork work) noexcept { quietPointWork.store(work, std::memory_order_release); }

void detail::reachQuietPoint() noexcept {
  // Cleared first, so that a request made while the work runs is kept for the next quiet point.
  if (!quietPointRequested.exchange(false, std::memory_order_acquire)) return;
  QuietPointWork work = quietPointWork.load(std::memory_order_acquire);
  if (work == nullptr) return;
  QuietPointHold hold;  // what the work frees may call add-ins, whose member calls are no quiet points
  if (!work()) requestQuietPoint();
}

APICallDepthManager& APICallDepthManager::makeInstance() {
  static APICallDepthManager* const made = [] {
    auto* manager = new APICallDepthManager;
    detail::apiCallDepthManager.store(manager, std::memory_order_release);
    return manager;
  }();
  return *made;
}

void APICallDepthManager::fellBelowZero(const char* what) { dbgCrash("%s", what); }

}  // namespace Norvale::Tessary::Native
