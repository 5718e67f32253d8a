#pragma once
// The native event framework: observers registered with one dispatcher per event class, which calls each of
// them with the event object of a raise.
//
//   class SavingCounter : public EventObserver<MutableEventPolicy> { ... };
//   SavingCounter counter;
//   DocumentSavingEventArgs::getDispatcherStatic().registerObserver(id, &counter);
//   args.raiseEvent();   // counter.handleBaseEvent(args)
//
// A raise calls the observers registered when it started, in registration order. An observer registered
// during a raise waits for the next raise; one unregistered or released during a raise is never called
// again, not even by that raise. A raise may be re-entered from an observer. A raise is a native operation
// (APICallDepth.h): observers that an observer table releases during it are destroyed only once the thread's
// outermost operation has ended, so an observer may release itself (or close its owner) from its own handler.
//
// Threading: dispatchers, observers and tables belong to the model's thread; nothing here takes a lock.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tessary/native/fundil/AString.h"

namespace Norvale::Tessary::Native {

// The base of every event object that a dispatcher passes to its observers.
class MutableEvent {
 public:
  virtual ~MutableEvent() = default;
};

struct MutableEventPolicy {
  using Event = MutableEvent;
};

// Identifies one registration; every generated id is new and valid. The default id is invalid.
class ObserverId {
 public:
  constexpr ObserverId() noexcept = default;
  static ObserverId generateGenericObserverId() noexcept;
  constexpr bool isValid() const noexcept { return value_ != 0; }
  constexpr std::int64_t value() const noexcept { return value_; }
  friend constexpr bool operator==(ObserverId, ObserverId) = default;

 private:
  constexpr explicit ObserverId(std::int64_t value) noexcept : value_(value) {}
  std::int64_t value_ = 0;
};

class ObserverTable;

template <class Policy>
class EventObserver {
 public:
  virtual ~EventObserver() = default;
  virtual AString getName() const = 0;
  virtual void handleBaseEvent(typename Policy::Event& event) = 0;

  // True once an observer table has let go of this observer; a dispatcher no longer calls it.
  bool isReleased() const noexcept { return released_; }

 private:
  friend class ObserverTable;
  bool released_ = false;
};

template <class Policy>
class EventDispatcher {
 public:
  using Observer = EventObserver<Policy>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Registers observer under id. Registering the same pair twice raises ArgumentException.
  void registerObserver(ObserverId id, Observer* observer);
  // Removes the registration of this pair; returns whether there was one.
  bool unregisterObserver(ObserverId id, Observer* observer) noexcept;
  bool isRegistered(ObserverId id, const Observer* observer) const noexcept;
  std::size_t observerCount() const noexcept;

  // Calls every observer registered now. An exception from an observer ends the raise and propagates.
  void raise(typename Policy::Event& event);

 private:
  struct Entry {
    ObserverId id;
    Observer* observer;  // null once unregistered during a raise
  };
  std::vector<Entry> entries_;
  int raising_ = 0;
  bool hasGaps_ = false;
};

extern template class EventDispatcher<MutableEventPolicy>;

}  // namespace Norvale::Tessary::Native
