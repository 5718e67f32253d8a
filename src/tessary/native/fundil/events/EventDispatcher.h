#pragma once
// The native event framework: observers registered with one dispatcher per event class, which calls each of
// them with the event object of a raise.
//
//   class SavingCounter : public EventObserver<MutableEventPolicy> { ... };
//   SavingCounter counter;
//   DocumentSavingEventArgs::getDispatcherStatic().registerObserver(id, &counter);
//   args.raiseEvent();   // counter.handleBaseEvent(args)
//
// An observer may be registered for one raiser (a document): then only that raiser's raises reach it, and the
// raises of others never look at it. A raise calls the observers registered when it started, for every raiser
// and for its own, together in registration order. An observer registered
// during a raise waits for the next raise; one unregistered or released during a raise is never called
// again, not even by that raise. A raise may be re-entered from an observer. A raise is a native operation
// (APICallDepth.h): observers that an observer table releases during it are destroyed only once the thread's
// outermost operation has ended, so an observer may release itself (or close its owner) from its own handler.
//
// Threading: dispatchers, observers and tables belong to the model's thread; nothing here takes a lock.

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/RuntimeClass.h"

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

  // Registers observer under id, for the raises of onlyFrom or, when it is null, for every raise. Registering
  // the same pair twice raises ArgumentException. O(log n), as are the two below.
  void registerObserver(ObserverId id, Observer* observer, const AObject* onlyFrom = nullptr);
  // Removes the registration of this pair; returns whether there was one.
  bool unregisterObserver(ObserverId id, Observer* observer) noexcept;
  bool isRegistered(ObserverId id, const Observer* observer) const noexcept;
  std::size_t observerCount() const noexcept { return registrations_.size(); }

  // Calls every observer registered now for every raiser or for this one, in registration order; each step
  // costs O(log n), whatever the observers of other raisers. An exception from an observer ends the raise and
  // propagates.
  void raise(typename Policy::Event& event, const AObject* raiser = nullptr);

 private:
  // Registrations are numbered in the order they came; a raise walks its raiser's list and the one for every
  // raiser side by side by number, and looks each next one up afresh, so handlers may unregister anything.
  using Turn = std::uint64_t;
  using Observers = std::map<Turn, Observer*>;
  struct Registration {
    const AObject* onlyFrom;
    Turn turn;
  };
  Observer* next(const AObject* raiser, Turn after, Turn before, Turn& turn) const noexcept;

  std::map<std::pair<std::int64_t, const Observer*>, Registration> registrations_;
  std::map<const AObject*, Observers> byRaiser_;  // the null raiser: observers of every raise
  Turn nextTurn_ = 1;
};

extern template class EventDispatcher<MutableEventPolicy>;

}  // namespace Norvale::Tessary::Native
