#include "tessary/native/fundil/events/APICallDepth.h"

#include <new>
#include <vector>

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {
namespace {
std::atomic<QuietPointWork> quietPointWork{nullptr};

// What this thread retired inside its native operations, freed at its quiet point. A thread that ends with
// some left (it ended inside an operation, or a bridge slot retired them with no operation around it) frees
// them as it goes.
struct Retired {
  struct Entry {
    void* object;
    void (*destroy)(void*);
  };
  std::vector<Entry> entries;
  ~Retired() {
    // Counted as an operation, so that what the destructors retire joins the loop instead of being freed
    // under them.
    ++detail::threadOperations.operationDepth;
    freeAll();
    --detail::threadOperations.operationDepth;
    detail::threadOperations.retiring = false;
  }
  std::size_t freeAll() noexcept {
    // A destructor may retire more, which come after; each batch is taken whole, so none is walked while it grows.
    std::size_t freed = 0;
    while (!entries.empty()) {
      std::vector<Entry> batch;
      batch.swap(entries);
      for (const Entry& entry : batch) entry.destroy(entry.object);
      freed += batch.size();
    }
    return freed;
  }
};
thread_local Retired retired;

std::size_t freeRetired(detail::ThreadOperations& thread) noexcept {
  if (!thread.retiring) return 0;
  ++thread.operationDepth;  // what the destructors retire joins the next batch
  const std::size_t freed = retired.freeAll();
  --thread.operationDepth;
  thread.retiring = false;
  return freed;
}

void runQuietPointWork(detail::ThreadOperations& thread) noexcept {
  // Cleared first, so that a request made while the work runs is kept for the next quiet point. A thread's own
  // retired objects never depend on this flag, so no thread misses its quiet point when another clears it.
  if (!detail::quietPointRequested.exchange(false, std::memory_order_acquire)) return;
  QuietPointWork work = quietPointWork.load(std::memory_order_acquire);
  if (work == nullptr) return;
  ++thread.operationDepth;  // what the work frees may call add-ins, whose member calls are no quiet points
  const bool done = work();
  --thread.operationDepth;
  if (!done) requestQuietPoint();
  freeRetired(thread);  // what the work's add-ins disposed
}
}  // namespace

thread_local constinit detail::ThreadOperations detail::threadOperations{};
constinit std::atomic<bool> detail::quietPointRequested{false};
constinit APICallDepthManager APICallDepthManager::instance_;

detail::ThreadOperations& detail::thisThread() noexcept { return threadOperations; }

void detail::fellBelowZero(const char* what) { dbgCrash("%s", what); }

void setQuietPointWork(QuietPointWork work) noexcept { quietPointWork.store(work, std::memory_order_release); }

void reserveAfterOperation(std::size_t count) {
  if (isInNativeOperation()) retired.entries.reserve(retired.entries.size() + count);
}

void deleteAfterOperation(void* object, void (*destroy)(void*)) noexcept {
  detail::ThreadOperations& thread = detail::thisThread();
  if (thread.operationDepth == 0) return destroy(object);
  try {
    retired.entries.push_back({object, destroy});
  } catch (const std::bad_alloc&) {
    return destroy(object);  // nowhere to keep it, and no room was made: as if no operation used it
  }
  thread.retiring = true;
}

std::size_t deleteDeferredDeletions() noexcept {
  detail::ThreadOperations& thread = detail::thisThread();
  return thread.operationDepth > 0 ? 0 : freeRetired(thread);
}

std::size_t reachQuietPointNow() noexcept {
  detail::ThreadOperations& thread = detail::thisThread();
  if (thread.operationDepth > 0) return 0;
  const std::size_t freed = freeRetired(thread);
  runQuietPointWork(thread);
  return freed;
}

void detail::reachQuietPoint(ThreadOperations& thread) noexcept {
  freeRetired(thread);
  runQuietPointWork(thread);
}

}  // namespace Norvale::Tessary::Native
