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

#include <cstdint>

namespace Norvale::Tessary::Native {

class APICallDepthManager {
 public:
  // The manager, or null before the factory first ran.
  static APICallDepthManager* getInstance() noexcept;
  // The factory: makes the manager on first use and returns it.
  static APICallDepthManager& createInstance();
  static APICallDepthManager& getOrCreate() { return createInstance(); }

  bool isTessaryInAPIMode() const noexcept { return apiCallDepth_ > 0; }
  std::int32_t getAPICallDepth() const noexcept { return apiCallDepth_; }
  std::int32_t getEventExecutingDepth() const noexcept { return eventExecutingDepth_; }
  bool isExecutingEvent() const noexcept { return eventExecutingDepth_ > 0; }

  void incrementAPICallDepth() noexcept { ++apiCallDepth_; }
  void decrementAPICallDepth();  // below 0 is a broken precondition (dbgCrash)
  void incrementEventExecutingDepth() noexcept { ++eventExecutingDepth_; }
  void decrementEventExecutingDepth();

 private:
  APICallDepthManager() = default;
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

}  // namespace Norvale::Tessary::Native
