#include "tessary/runtime/Object.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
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
    static auto* const thread = new FinalizerThread;  // never destroyed: outlives every static
    return *thread;
  }

  void enqueue(Object* object) {
    bool wasEmpty;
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
      for (Object* object : taken) {
        finalize(object);
        // The last one takes the lock, so that a waiter between its test and its wait still hears it.
        if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
          std::lock_guard lock(mutex_);
          idle_.notify_all();
        }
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

void* Object::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocateSmallBlock(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

namespace detail {

void lastReferenceDropped(Object* object) noexcept {
  // Nobody else holds the object now, so its flags can be read and written without a read-modify-write.
  if (object->flags_.load(std::memory_order_relaxed) & Object::kFinalizable) {
    object->flags_.store(object->flags_.load(std::memory_order_relaxed) & ~Object::kFinalizable,
                         std::memory_order_relaxed);
    object->refs_.store(1, std::memory_order_relaxed);  // the finalizer thread's reference
    FinalizerThread::instance().enqueue(object);
  } else {
    delete object;
  }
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
