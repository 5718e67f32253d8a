#include "tessary/runtime/Object.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "tessary/platform/ForkSafety.h"
#include "tessary/runtime/Exception.h"
#include "tessary/runtime/String.h"
#include "tessary/runtime/Type.h"

namespace System {

// The one finalizer thread. Its state is made on first use and never destroyed, so objects that statics drop
// while the process exits can still be queued; whatever is queued when the process ends is simply left.
//
// Handing an object over takes no memory and no lock: the queue is a stack linked through the objects
// themselves, which the thread takes whole. Counts of objects queued and finalized let a waiter wait for what
// was queued before it asked, however many are queued after.
//
// A forked child has no finalizer thread. The objects still queued when the process forked are finalized by the
// child's own thread, started when an object next asks for finalization or someone waits. Left unfinalized in the
// child (the parent finalizes them) are the batch that the parent's thread had taken, and any object that
// another thread was handing over at the moment of the fork; no waiter there waits for them.
class FinalizerThread final : Norvale::Tessary::Platform::ForkParticipant {
 public:
  static FinalizerThread& instance() {
    static auto* const thread = new FinalizerThread;  // never destroyed: outlives every static
    return *thread;
  }

  // Takes an object whose last reference dropped and that asked for finalization. Out of line, so that
  // dropping any other object saves no registers for the queue.
  [[gnu::noinline]] static void take(Object* object) noexcept {
    object->flags_.store(object->flags_.load(std::memory_order_relaxed) & ~Object::kFinalizable,
                         std::memory_order_relaxed);
    object->refs_.store(1, std::memory_order_relaxed);  // the finalizer thread's reference
    instance().enqueue(object);
  }

  // Counted before it is linked in, so that a waiter's count covers every object it could find in the queue.
  void enqueue(Object* object) noexcept {
    queued_.fetch_add(1, std::memory_order_relaxed);
    Object* first = queue_.load(std::memory_order_relaxed);
    do {
      object->nextFinalizable_ = first;
    } while (!queue_.compare_exchange_weak(first, object, std::memory_order_release, std::memory_order_relaxed));
    if (first) return;  // the thread is busy, or already woken for what is queued ahead
    // Through the lock, so that a thread between finding the queue empty and sleeping still hears it.
    std::lock_guard lock(mutex_);
    wake_.notify_one();
  }

  // Starts the thread where the process has none: at the first object that asks for finalization, and again
  // in a forked child.
  void ensureRunning() {
    if (running_.load(std::memory_order_acquire)) [[likely]]
      return;
    std::lock_guard lock(mutex_);
    if (running_.load(std::memory_order_relaxed)) return;
    std::thread worker([this] { run(); });
    id_.store(worker.get_id(), std::memory_order_relaxed);
    worker.detach();
    running_.store(true, std::memory_order_release);
  }

  void waitForWhatIsQueued() {
    if (onThisThread()) return;  // a finalizer waiting for itself would never return
    ensureRunning();
    const std::uint64_t ticket = queued_.load(std::memory_order_acquire);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return finished_.load(std::memory_order_relaxed) >= ticket; });
  }

  std::size_t pending() const noexcept {
    return static_cast<std::size_t>(queued_.load(std::memory_order_acquire) -
                                    finished_.load(std::memory_order_acquire));
  }

  bool onThisThread() const noexcept { return std::this_thread::get_id() == id_.load(std::memory_order_relaxed); }

 protected:
  ~FinalizerThread() = default;  // never destroyed: see instance()

 private:
  FinalizerThread() noexcept = default;

  // Takes the whole queue at once and finalizes it without the lock, oldest first, so that droppers meanwhile
  // push onto an empty queue.
  void run() noexcept {
    for (;;) {
      std::uint64_t taken = 0;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return queue_.load(std::memory_order_relaxed) != nullptr; });
        // Reversed into queue order; the batch is kept here rather than on this thread's stack, so that a
        // forked child, whose copy of this thread is gone, can tell what it took.
        Object* newestFirst = queue_.exchange(nullptr, std::memory_order_acquire);
        while (newestFirst) {
          Object* object = std::exchange(newestFirst, newestFirst->nextFinalizable_);
          object->nextFinalizable_ = batch_;
          batch_ = object;
          ++taken;
        }
        taken_ += taken;
      }
      while (batch_) finalize(std::exchange(batch_, batch_->nextFinalizable_));
      // Counted off once the batch is done, so that the count's line doesn't travel between this thread and the
      // droppers for each object; under the lock, so that a waiter between its test and its wait still hears it.
      std::lock_guard lock(mutex_);
      finished_.fetch_add(taken, std::memory_order_release);
      idle_.notify_all();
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

  // Held across a fork, so that the child finds the queue and the counts as a whole.
  bool beforeFork() noexcept override { return mutex_.try_lock(); }
  void afterForkInParent() noexcept override { mutex_.unlock(); }
  void afterForkInChild() noexcept override {
    // The parent's thread and whatever it waited on are gone: the lock and both conditions are made anew, the
    // batch it had taken counts as done, and the next object to ask for finalization, or the next waiter,
    // starts the child's own thread. An object that a thread gone with the fork had counted but not yet
    // linked in never arrives, so the queue is counted again.
    std::construct_at(&mutex_);
    std::construct_at(&wake_);
    std::construct_at(&idle_);
    batch_ = nullptr;
    std::uint64_t queued = taken_;
    for (Object* object = queue_.load(std::memory_order_relaxed); object; object = object->nextFinalizable_) ++queued;
    queued_.store(queued, std::memory_order_relaxed);
    finished_.store(taken_, std::memory_order_relaxed);
    id_.store(std::thread::id(), std::memory_order_relaxed);
    running_.store(false, std::memory_order_relaxed);
  }

  std::mutex mutex_;  // guards the counts' changes, the batch's taking, and the thread's start
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::atomic<Object*> queue_{nullptr};     // the newest first
  Object* batch_ = nullptr;                 // taken off the queue and not yet finalized, the oldest first
  std::atomic<std::uint64_t> queued_{0};    // ever handed over
  std::uint64_t taken_ = 0;                 // ever taken off the queue
  std::atomic<std::uint64_t> finished_{0};  // ever finalized, counted a batch at a time
  std::atomic<bool> running_{false};
  std::atomic<std::thread::id> id_{};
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
  Norvale::Tessary::Platform::ForkSafeMutex mutex;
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

// Where no thread can be started here, the object is finalized once one is: by the next object that asks for
// finalization, or the next wait.
void GC::ReRegisterForFinalize(const Object* object) noexcept {
  if (!object) return;
  try {
    FinalizerThread::instance().ensureRunning();
  } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): the object waits for a later start
  }
  const_cast<Object*>(object)->flags_.fetch_or(Object::kFinalizable, std::memory_order_relaxed);
}

void Object::registerForFinalize() {
  FinalizerThread::instance().ensureRunning();
  flags_.fetch_or(kFinalizable, std::memory_order_relaxed);
}

void GC::WaitForPendingFinalizers() { FinalizerThread::instance().waitForWhatIsQueued(); }

std::size_t GC::PendingFinalizers() noexcept { return FinalizerThread::instance().pending(); }

bool GC::OnFinalizerThread() noexcept { return FinalizerThread::instance().onThisThread(); }

}  // namespace System
