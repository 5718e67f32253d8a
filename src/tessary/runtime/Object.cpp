#include "tessary/runtime/Object.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "tessary/runtime/Exception.h"
#include "tessary/runtime/String.h"
#include "tessary/runtime/Type.h"

namespace System {

// The one finalizer thread. It is made on first use and never destroyed, so objects that statics drop
// while the process exits can still be queued; whatever is queued when the process ends is simply left.
class FinalizerThread {
 public:
  static FinalizerThread& instance() {
    static FinalizerThread* const thread = start();  // never destroyed: outlives every static
    return *thread;
  }

  // Takes an object whose last reference dropped and that asked for finalization. Out of line, so that
  // dropping any other object saves no registers for the queue.
  [[gnu::noinline]] static void take(Object* object) {
    object->flags_.store(object->flags_.load(std::memory_order_relaxed) & ~Object::kFinalizable,
                         std::memory_order_relaxed);
    object->refs_.store(1, std::memory_order_relaxed);  // the finalizer thread's reference
    instance().enqueue(object);
  }

  void enqueue(Object* object) {
    bool wasEmpty = false;
    {
      std::lock_guard lock(mutex_);
      wasEmpty = queue_.empty();
      queue_.push_back(object);
      pending_.fetch_add(1, std::memory_order_relaxed);
    }
    if (wasEmpty) wake_.notify_one();  // otherwise the thread is busy and takes this one with the rest
  }

  void waitUntilIdle() {
    if (onThisThread()) return;  // a finalizer waiting for itself would never return
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return pending_.load(std::memory_order_acquire) == 0; });
  }

  std::size_t pending() const noexcept { return pending_.load(std::memory_order_acquire); }

  bool onThisThread() const noexcept { return std::this_thread::get_id() == id_; }

 private:
  // Out of line, so that every drop of a finalizable object doesn't save registers for making the thread.
  [[gnu::cold, gnu::noinline]] static FinalizerThread* start() { return new FinalizerThread; }

  FinalizerThread() {
    std::thread worker([this] { run(); });
    id_ = worker.get_id();
    worker.detach();
  }

  // Takes the whole queue at once and finalizes it in order without the lock, so that droppers meanwhile
  // queue into an empty queue. The two queues swap roles, and neither allocates once both have grown.
  void run() {
    std::vector<Object*> taken;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return !queue_.empty(); });
        taken.swap(queue_);
      }
      for (Object* object : taken) finalize(object);
      // Counted off together once all are done, so that the count's line doesn't travel between this thread and
      // the droppers for each object. The last batch takes the lock, so that a waiter between its test and its
      // wait still hears it.
      if (pending_.fetch_sub(taken.size(), std::memory_order_acq_rel) == taken.size()) {
        std::lock_guard lock(mutex_);
        idle_.notify_all();
      }
      taken.clear();
    }
  }

  // The queue holds the object's last reference; dropping it after Finalize frees the object, unless the
  // finalizer stored a new reference somewhere.
  static void finalize(Object* object) noexcept {
    try {
      object->Finalize();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "Tessary: a finalizer threw and was ignored: %s\n", e.what());
    } catch (...) {
      std::fputs("Tessary: a finalizer threw and was ignored\n", stderr);
    }
    object->release();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Object*> queue_;
  std::atomic<std::size_t> pending_{0};  // queued or being finalized
  std::thread::id id_;
};

namespace detail {
namespace {

bool overAligned(std::align_val_t alignment) noexcept { return alignment > kDefaultAlignment; }

// Frees a block as it was allocated: by its size where it is known, and with its alignment where that is more
// than the heap's own.
void freeBlock(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  if (overAligned(alignment)) {
    if (size) return ::operator delete(block, size, alignment);
    return ::operator delete(block, alignment);
  }
  if (size) return ::operator delete(block, size);
  ::operator delete(block);
}

// The blocks that husks keep, by husk. Rare, so one lock serves them all.
struct KeptBlock {
  void* block;
  std::size_t size;  // 0: not known
  std::align_val_t alignment;
};
struct KeptBlocks {
  std::mutex mutex;
  std::map<const void*, KeptBlock> byHusk;
};
KeptBlocks& keptBlocks() {
  static auto* const instance = new KeptBlocks;  // references may drop while statics are torn down
  return *instance;
}

// What this thread's failed object left for the deallocation that follows.
struct HuskMark {
  Object* object = nullptr;
  int32_t references = 0;  // the others' references, without the construction one that gcnew never adopted
};
constinit thread_local HuskMark markedHusk;

}  // namespace

constinit std::atomic<int32_t> husksMarked{0};

// Made in the storage of a failed object's Object part, once that is destroyed; freed as any object is, by its
// last reference, which gives back the failed object's whole block.
class Husk final : public Object {
 public:
  explicit Husk(int32_t references) noexcept {
    refs_.store(references, std::memory_order_relaxed);
    flags_.store(kHusk, std::memory_order_release);
  }
  static void operator delete(void* husk, std::size_t) noexcept {
    KeptBlock kept{};
    {
      KeptBlocks& blocks = keptBlocks();
      std::lock_guard lock(blocks.mutex);
      auto found = blocks.byHusk.find(husk);
      kept = found->second;
      blocks.byHusk.erase(found);
    }
    freeBlock(kept.block, kept.size, kept.alignment);
  }
};
static_assert(sizeof(Husk) == sizeof(Object), "a husk fits where the Object part of any object was");

void outlivedByReferences(Object* object, int32_t references) noexcept {
  // A mark that no deallocation takes was left by an object held by value; it keeps nothing, and the next
  // deallocation on this thread takes it.
  if (!markedHusk.object) husksMarked.fetch_add(1, std::memory_order_relaxed);
  markedHusk = {object, references};
}

bool keepHusk(void* block, std::size_t size, std::align_val_t alignment) noexcept {
  if (!markedHusk.object) return false;  // another thread's mark
  const HuskMark mark = std::exchange(markedHusk, HuskMark{});
  husksMarked.fetch_sub(1, std::memory_order_relaxed);
  const auto* first = static_cast<const unsigned char*>(block);
  const auto* at = reinterpret_cast<const unsigned char*>(mark.object);
  if (at < first || (size && at + sizeof(Husk) > first + size)) return false;
  try {
    KeptBlocks& blocks = keptBlocks();
    std::lock_guard lock(blocks.mutex);
    blocks.byHusk.emplace(mark.object, KeptBlock{block, size, alignment});
  } catch (...) {
    return false;  // no memory to keep it: its holders are left as a constructor that throws always left them
  }
  ::new (static_cast<void*>(mark.object)) Husk(mark.references);
  return true;
}

void lastReferenceDropped(Object* object) noexcept {
  // Nobody else holds the object now, so its flags can be read without a read-modify-write.
  if (object->flags_.load(std::memory_order_relaxed) & Object::kFinalizable) [[unlikely]]
    return FinalizerThread::take(object);
  delete object;
}

void throwNullReference() { throw NullReferenceException(); }

}  // namespace detail

bool Object::Equals(const Ref<Object>& other) const { return other.get() == this; }

int32_t Object::GetHashCode() const {
  auto address = reinterpret_cast<std::uintptr_t>(this);
  return static_cast<int32_t>(address ^ (address >> 32));
}

String Object::ToString() const { return GetType()->get_FullName(); }

Ref<Type> Object::GetType() const { return Type::of(typeid(*this)); }

void GC::SuppressFinalize(const Object* object) noexcept {
  if (object)
    const_cast<Object*>(object)->flags_.fetch_and(static_cast<uint8_t>(~Object::kFinalizable),
                                                  std::memory_order_relaxed);
}

void GC::ReRegisterForFinalize(const Object* object) noexcept {
  if (object) const_cast<Object*>(object)->registerForFinalize();
}

void GC::WaitForPendingFinalizers() { FinalizerThread::instance().waitUntilIdle(); }

std::size_t GC::PendingFinalizers() noexcept { return FinalizerThread::instance().pending(); }

bool GC::OnFinalizerThread() noexcept { return FinalizerThread::instance().onThisThread(); }

}  // namespace System
