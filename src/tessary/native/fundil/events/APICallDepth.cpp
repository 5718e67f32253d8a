#include "tessary/native/fundil/events/APICallDepth.h"

#include <atomic>
#include <new>
#include <vector>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {
std::atomic<QuietPointWork> quietPointWork{nullptr};

// Objects disposed inside this thread's native operations, deleted when the outermost one ends. A thread that
// ends inside an operation deletes them as it goes.
struct DeferredDeletions {
  struct Entry {
    void* object;
    void (*destroy)(void*);
  };
  std::vector<Entry> entries;
  bool counted = false;  // in threadsDeferring
  ~DeferredDeletions() { deleteAll(); }
  std::size_t deleteAll() noexcept {
    // A destructor may dispose more, which come after; each batch is taken whole, so none is walked while it grows.
    std::size_t deleted = 0;
    while (!entries.empty()) {
      std::vector<Entry> batch;
      batch.swap(entries);
      for (const Entry& entry : batch) entry.destroy(entry.object);
      deleted += batch.size();
    }
    return deleted;
  }
};
thread_local DeferredDeletions deferred;
// How many threads hold deferred deletions: their quiet point must come even if another thread took the request.
std::atomic<int> threadsDeferring{0};

std::size_t deleteDeferred() noexcept {
  if (!deferred.counted) return 0;
  std::size_t deleted = 0;
  {
    QuietPointHold hold;  // what the deletions dispose joins the next batch
    deleted = deferred.deleteAll();
  }
  deferred.counted = false;
  threadsDeferring.fetch_sub(1, std::memory_order_relaxed);
  return deleted;
}
}  // namespace

constinit std::atomic<APICallDepthManager*> detail::apiCallDepthManager{nullptr};

[[gnu::tls_model("initial-exec")]] thread_local constinit std::int32_t detail::nativeOperationDepth = 0;
constinit std::atomic<bool> detail::quietPointRequested{false};

void setQuietPointWork(QuietPointWork work) noexcept { quietPointWork.store(work, std::memory_order_release); }

void deleteAfterOperation(void* object, void (*destroy)(void*)) noexcept {
  if (!isInNativeOperation()) return destroy(object);
  try {
    deferred.entries.push_back({object, destroy});
  } catch (const std::bad_alloc&) {
    return destroy(object);  // nowhere to keep it: as if no operation used it
  }
  if (!deferred.counted) {
    deferred.counted = true;
    threadsDeferring.fetch_add(1, std::memory_order_relaxed);
  }
  requestQuietPoint();
}

std::size_t deleteDeferredDeletions() noexcept { return isInNativeOperation() ? 0 : deleteDeferred(); }

void detail::reachQuietPoint() noexcept {
  deleteDeferred();
  // Cleared first, so that a request made while the work runs is kept for the next quiet point.
  if (!quietPointRequested.exchange(false, std::memory_order_acquire)) return;
  // Another thread's deferred deletions wait for that thread's own quiet point.
  if (threadsDeferring.load(std::memory_order_relaxed) > 0) requestQuietPoint();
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
