#include "tessary/native/fundil/events/APICallDepth.h"

#include <atomic>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {
std::atomic<APICallDepthManager*> instance{nullptr};
}

APICallDepthManager* APICallDepthManager::getInstance() noexcept { return instance.load(std::memory_order_acquire); }

APICallDepthManager& APICallDepthManager::createInstance() {
  static APICallDepthManager* const made = [] {
    auto* manager = new APICallDepthManager;
    instance.store(manager, std::memory_order_release);
    return manager;
  }();
  return *made;
}

void APICallDepthManager::decrementAPICallDepth() {
  if (apiCallDepth_ <= 0) dbgCrash("The API call depth fell below zero");
  --apiCallDepth_;
}

void APICallDepthManager::decrementEventExecutingDepth() {
  if (eventExecutingDepth_ <= 0) dbgCrash("The event executing depth fell below zero");
  --eventExecutingDepth_;
}

}  // namespace Norvale::Tessary::Native
