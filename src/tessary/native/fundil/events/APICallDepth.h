#pragma once
// Native operations and the depths of add-in code, counted per thread.
//
// Every native operation that calls out to add-in code, and every call from an add-in into the model, runs
// inside a NativeOperationScope. While any is open on a thread, whatever is removed, unregistered, disposed or
// deleted there is only retired (deleteAfterOperation): the operation may still be using it, having lent it to
// the add-in or holding a pointer across the call. When the thread's outermost operation ends, whichever kind
// it is, the thread is at a quiet point: nothing native is half done there, the thread's retired objects are
// freed, and work that a quiet point was asked for (the application's hospice) runs.
//
//   {
//     NativeOperationScope operation;   // a member call, a raise, a service run, a commit ...
//     updater->execute(&data);          // the add-in unregisters itself: retired, not freed
//   }                                   // the outermost end: freed here, on this thread
//
// A bridge slot, where native code calls an add-in, runs inside its caller's operation and never ends one
// (QuietPointHold). A host that calls a bridge directly, with no native operation around the call, marks
// its own quiet point once it no longer uses what the call lent it, by opening a NativeOperationScope around
// its calls or by calling reachQuietPointNow().
//
// The depths of the API context (IncrementAPICallDepth) and of event handlers (IncrementEventExecutingDepth)
// are counted per thread too: a callback running on one thread never makes a call on another thread valid.
//
// Threading: every count here belongs to the calling thread; only the request for quiet-point work is shared.
// The thread-local block uses the default TLS model, so the library may be loaded with dlopen; a scope reaches
// the block once and keeps its address, so the hot path pays one TLS look-up, an increment, a decrement and a
// relaxed load.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Norvale::Tessary::Native {

namespace detail {
// What one thread counts. Trivially destructible, so that reaching it needs no initialisation call; what the
// thread retires is kept apart, in the .cpp file, and freed at the thread's end.
struct ThreadOperations {
  std::int32_t operationDepth = 0;
  std::int32_t apiCallDepth = 0;
  std::int32_t eventExecutingDepth = 0;
  bool retiring = false;  // this thread holds retired objects; its own quiet point frees them
};
extern thread_local constinit ThreadOperations threadOperations;
extern constinit std::atomic<bool> quietPointRequested;
[[gnu::noinline]] ThreadOperations& thisThread() noexcept;
void reachQuietPoint(ThreadOperations& thread) noexcept;
[[noreturn, gnu::cold]] void fellBelowZero(const char* what);
}  // namespace detail

// The depths of the calling thread. The manager holds no state of its own: it is the one place that proxies
// ask, and every member reads the calling thread's counts.
class APICallDepthManager {
 public:
  static APICallDepthManager* getInstance() noexcept { return &instance_; }
  static APICallDepthManager& createInstance() noexcept { return instance_; }
  static APICallDepthManager& getOrCreate() noexcept { return instance_; }

  static bool isTessaryInAPIMode() noexcept { return detail::thisThread().apiCallDepth > 0; }
  static std::int32_t getAPICallDepth() noexcept { return detail::thisThread().apiCallDepth; }
  static std::int32_t getEventExecutingDepth() noexcept { return detail::thisThread().eventExecutingDepth; }
  static bool isExecutingEvent() noexcept { return detail::thisThread().eventExecutingDepth > 0; }

  static void incrementAPICallDepth() noexcept { ++detail::thisThread().apiCallDepth; }
  // Below 0 is a broken precondition (dbgCrash).
  static void decrementAPICallDepth() {
    lower(detail::thisThread().apiCallDepth, "The API call depth fell below zero");
  }
  static void incrementEventExecutingDepth() noexcept { ++detail::thisThread().eventExecutingDepth; }
  static void decrementEventExecutingDepth() {
    lower(detail::thisThread().eventExecutingDepth, "The event executing depth fell below zero");
  }

 private:
  APICallDepthManager() = default;
  static void lower(std::int32_t& depth, const char* what) {
    if (depth <= 0) [[unlikely]]
      detail::fellBelowZero(what);
    --depth;
  }
  static constinit APICallDepthManager instance_;
};

// Raises one of this thread's depths for the scope's life. The scope keeps the counter's address, so its end
// lowers the same thread's count that its start raised.
class DepthScope {
 public:
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;

 protected:
  DepthScope(std::int32_t& depth, const char* what) noexcept : depth_(depth), what_(what) { ++depth_; }
  ~DepthScope() {
    if (depth_ <= 0) [[unlikely]]
      detail::fellBelowZero(what_);
    --depth_;
  }

 private:
  std::int32_t& depth_;
  const char* what_;
};

class IncrementAPICallDepth : private DepthScope {
 public:
  IncrementAPICallDepth() noexcept
      : DepthScope(detail::threadOperations.apiCallDepth, "The API call depth fell below zero") {}
};

class IncrementEventExecutingDepth : private DepthScope {
 public:
  IncrementEventExecutingDepth() noexcept
      : DepthScope(detail::threadOperations.eventExecutingDepth, "The event executing depth fell below zero") {}
};

// Work for quiet points: returns false when it can't run on the calling thread, so that the request stands.
using QuietPointWork = bool (*)() noexcept;
// Installs the work that quiet points run; one at a time.
void setQuietPointWork(QuietPointWork work) noexcept;
// Asks the next quiet point of any thread to run the work; any thread may ask.
inline void requestQuietPoint() noexcept { detail::quietPointRequested.store(true, std::memory_order_release); }
// Whether a native operation is open on this thread.
inline bool isInNativeOperation() noexcept { return detail::thisThread().operationDepth > 0; }

// Deletes an object by `destroy` once this thread's outermost native operation has ended; at once when none is
// open here. What is deleted this way goes in the order it came. Never fails: where the list can't grow, the
// object is deleted at once, so code that must not free it early makes room first (reserveAfterOperation).
void deleteAfterOperation(void* object, void (*destroy)(void*)) noexcept;
// Makes room for `count` more retired objects on this thread; raises std::bad_alloc where there is none, before
// the caller has changed anything.
void reserveAfterOperation(std::size_t count = 1);
// The typed form: deletes what `retired` owns after the operation.
template <class T>
void retireAfterOperation(std::unique_ptr<T> retired) noexcept {
  if (retired) deleteAfterOperation(retired.release(), [](void* object) { delete static_cast<T*>(object); });
}
// A host thread's own quiet point, for a host that called a bridge with no native operation around the call:
// frees what waits for this thread's quiet point and runs the requested work, when no native operation is
// open here. Returns how many retired objects it freed.
std::size_t reachQuietPointNow() noexcept;
// Frees only what this thread retired, when no native operation is open here; returns how many went.
std::size_t deleteDeferredDeletions() noexcept;

// The scope. QuietAtEnd is false only for bridge slots, which run inside their native caller's operation.
template <bool QuietAtEnd>
class BasicNativeOperationScope {
 public:
  [[gnu::always_inline]] BasicNativeOperationScope() noexcept : thread_(&detail::threadOperations) {
    ++thread_->operationDepth;
  }
  [[gnu::always_inline]] ~BasicNativeOperationScope() {
    if (--thread_->operationDepth == 0 && QuietAtEnd) [[unlikely]]
      if (thread_->retiring || detail::quietPointRequested.load(std::memory_order_relaxed))
        detail::reachQuietPoint(*thread_);
  }
  BasicNativeOperationScope(const BasicNativeOperationScope&) = delete;
  BasicNativeOperationScope& operator=(const BasicNativeOperationScope&) = delete;

 private:
  detail::ThreadOperations* thread_;
};

using NativeOperationScope = BasicNativeOperationScope<true>;
// Counts as an operation, but its end is never a quiet point: a bridge slot, whose native caller goes on using
// what the call gave it, and the quiet-point work itself.
using QuietPointHold = BasicNativeOperationScope<false>;

}  // namespace Norvale::Tessary::Native
