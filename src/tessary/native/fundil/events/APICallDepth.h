#pragma once
// How deep the model is in add-in code. The host enters the API context around every call into an add-in
// (commands, event handlers, callbacks) with an IncrementAPICallDepth scope; proxies refuse to subscribe to
// events outside it. Event handlers additionally run under IncrementEventExecutingDepth.
//
//   IncrementAPICallDepth inApi;                             // the host calls an add-in
//   APICallDepthManager::getOrCreate().isTessaryInAPIMode();  // true
//
// Threading: the depths belong to the model's thread. The manager is made once, by its factory, and is never
// destroyed, so scopes may run while statics are torn down.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Norvale::Tessary::Native {

class APICallDepthManager;
namespace detail {
// Set once by the factory; read inline, so that the scopes around every call into an add-in cost no call.
extern constinit std::atomic<APICallDepthManager*> apiCallDepthManager;
}  // namespace detail

class APICallDepthManager {
 public:
  // The manager, or null before the factory first ran.
  static APICallDepthManager* getInstance() noexcept {
    return detail::apiCallDepthManager.load(std::memory_order_acquire);
  }
  // The factory: makes the manager on first use and returns it.
  static APICallDepthManager& createInstance() {
    if (APICallDepthManager* made = getInstance()) [[likely]]
      return *made;
    return makeInstance();
  }
  static APICallDepthManager& getOrCreate() { return createInstance(); }

  bool isTessaryInAPIMode() const noexcept { return apiCallDepth_ > 0; }
  std::int32_t getAPICallDepth() const noexcept { return apiCallDepth_; }
  std::int32_t getEventExecutingDepth() const noexcept { return eventExecutingDepth_; }
  bool isExecutingEvent() const noexcept { return eventExecutingDepth_ > 0; }

  void incrementAPICallDepth() noexcept { ++apiCallDepth_; }
  // Below 0 is a broken precondition (dbgCrash).
  void decrementAPICallDepth() {
    if (apiCallDepth_ <= 0) [[unlikely]]
      fellBelowZero("The API call depth fell below zero");
    --apiCallDepth_;
  }
  void incrementEventExecutingDepth() noexcept { ++eventExecutingDepth_; }
  void decrementEventExecutingDepth() {
    if (eventExecutingDepth_ <= 0) [[unlikely]]
      fellBelowZero("The event executing depth fell below zero");
    --eventExecutingDepth_;
  }

 private:
  APICallDepthManager() = default;
  static APICallDepthManager& makeInstance();
  [[noreturn, gnu::cold]] static void fellBelowZero(const char* what);
  std::int32_t apiCallDepth_ = 0;
  std::int32_t eventExecutingDepth_ = 0;
};

class IncrementAPICallDepth {
 public:
  IncrementAPICallDepth() : manager_(APICallDepthManager::createInstance()) { manager_.incrementAPICallDepth(); }
  ~IncrementAPICallDepth() { manager_.decrementAPICallDepth(); }
  IncrementAPICallDepth(const IncrementAPICallDepth&) = delete;
  IncrementAPICallDepth& operator=(const IncrementAPICallDepth&) = delete;

 private:
  APICallDepthManager& manager_;
};

class IncrementEventExecutingDepth {
 public:
  IncrementEventExecutingDepth() : manager_(APICallDepthManager::createInstance()) {
    manager_.incrementEventExecutingDepth();
  }
  ~IncrementEventExecutingDepth() { manager_.decrementEventExecutingDepth(); }
  IncrementEventExecutingDepth(const IncrementEventExecutingDepth&) = delete;
  IncrementEventExecutingDepth& operator=(const IncrementEventExecutingDepth&) = delete;

 private:
  APICallDepthManager& manager_;
};

// Native operations in progress on this thread: calls from add-ins into the model (every proxy member), raises of
// events, and calls from the model out into add-ins. When the outermost operation returns, the thread is at a
// quiet point: nothing native is half done there, so work that must not run in the middle of an operation may
// run now. The running application is the one that asks for such work: it frees what its hospice holds.
//
//   { NativeOperationScope operation; ... }   // a member call or a raise; its end may be a quiet point
//   { QuietPointHold hold; ... }              // counts too, but its end never is one: native code calling
//                                             // out to an add-in goes on afterwards
//
// The count is a plain thread-local and the request a relaxed flag, read only when the count falls to zero:
// member calls and raises pay one increment, one decrement and one load.
namespace detail {
[[gnu::tls_model("initial-exec")]] extern thread_local constinit std::int32_t nativeOperationDepth;
extern constinit std::atomic<bool> quietPointRequested;
void reachQuietPoint() noexcept;
}  // namespace detail

// Work for quiet points: returns false when it can't run on the calling thread, so that the request stands.
using QuietPointWork = bool (*)() noexcept;
// Installs the work that quiet points run; one at a time.
void setQuietPointWork(QuietPointWork work) noexcept;
// Asks the next quiet point to run the work; any thread may ask.
inline void requestQuietPoint() noexcept { detail::quietPointRequested.store(true, std::memory_order_release); }
// Whether a native operation is in progress on this thread.
inline bool isInNativeOperation() noexcept { return detail::nativeOperationDepth > 0; }
// Deletes an object by `destroy` once this thread's outermost native operation has ended, since that operation
// may still be using it (an add-in that native code called back disposed its proxy); at once when no operation
// is in progress here. What is deleted this way goes in the order it came.
void deleteAfterOperation(void* object, void (*destroy)(void*)) noexcept;
// Deletes now what waits for this thread's quiet point, when no native operation is in progress here: a thread
// that calls native code which calls add-ins back may reach none of its own. Returns how many it deleted.
std::size_t deleteDeferredDeletions() noexcept;

class NativeOperationScope {
 public:
  [[gnu::always_inline]] NativeOperationScope() noexcept { ++detail::nativeOperationDepth; }
  [[gnu::always_inline]] ~NativeOperationScope() {
    if (--detail::nativeOperationDepth == 0 && detail::quietPointRequested.load(std::memory_order_relaxed))
      detail::reachQuietPoint();
  }
  NativeOperationScope(const NativeOperationScope&) = delete;
  NativeOperationScope& operator=(const NativeOperationScope&) = delete;
};

class QuietPointHold {
 public:
  QuietPointHold() noexcept { ++detail::nativeOperationDepth; }
  ~QuietPointHold() { --detail::nativeOperationDepth; }
  QuietPointHold(const QuietPointHold&) = delete;
  QuietPointHold& operator=(const QuietPointHold&) = delete;
};

}  // namespace Norvale::Tessary::Native
