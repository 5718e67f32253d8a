/*
 * Keeps observers in two maps that must agree: one finds a registration by id and observer, the
 * other lists observers per raiser by a rising turn number. Registering and unregistering update
 * both. A raise remembers only the last turn it reached and searches afresh after each handler, so
 * it holds no iterator while handlers change the maps.
 */
#include "tessary/native/fundil/events/EventDispatcher.h"

#include <atomic>

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {
namespace {

std::atomic<std::int64_t> lastObserverId{0};

}  // namespace

ObserverId ObserverId::generateGenericObserverId() noexcept {
  // fetch_add returns the old value, so the first id is 1 and 0 stays invalid.
  return ObserverId(lastObserverId.fetch_add(1, std::memory_order_relaxed) + 1);
}

template <class Policy>
void EventDispatcher<Policy>::registerObserver(ObserverId id, Observer* observer, const AObject* onlyFrom) {
  if (observer == nullptr) throw ArgumentException(here(), "The observer is null.");
  auto [registration, added] = registrations_.try_emplace({id.value(), observer}, Registration{onlyFrom, nextTurn_});
  if (!added) throw ArgumentException(here(), "The observer is already registered with this dispatcher.");
  try {
    byRaiser_[onlyFrom].emplace(nextTurn_, observer);
  } catch (...) {
    // Undoes the first insertion when the second fails, so the same pair can be registered again.
    registrations_.erase(registration);
    throw;
  }
  ++nextTurn_;
}

template <class Policy>
bool EventDispatcher<Policy>::unregisterObserver(ObserverId id, Observer* observer) noexcept {
  auto found = registrations_.find({id.value(), observer});
  if (found == registrations_.end()) return false;
  auto list = byRaiser_.find(found->second.onlyFrom);
  list->second.erase(found->second.turn);
  if (list->second.empty()) byRaiser_.erase(list);
  registrations_.erase(found);
  return true;
}

template <class Policy>
bool EventDispatcher<Policy>::isRegistered(ObserverId id, const Observer* observer) const noexcept {
  return registrations_.count({id.value(), observer}) != 0;
}

// The first observer, of every raiser or of this one, registered after turn after and before turn before; null
// when there is none.
template <class Policy>
auto EventDispatcher<Policy>::next(const AObject* raiser, Turn after, Turn before, Turn& turn) const noexcept
    -> Observer* {
  Observer* chosen = nullptr;
  turn = before;
  auto consider = [&](const AObject* key) {
    auto list = byRaiser_.find(key);
    if (list == byRaiser_.end()) return;
    auto found = list->second.upper_bound(after);
    if (found != list->second.end() && found->first < turn) {
      turn = found->first;
      chosen = found->second;
    }
  };
  consider(nullptr);
  if (raiser != nullptr) consider(raiser);
  return chosen;
}

template <class Policy>
void EventDispatcher<Policy>::raise(typename Policy::Event& event, const AObject* raiser) {
  NativeOperationScope operation;  // what handlers release waits for the thread's outermost operation
  // Observers registered by this raise's handlers come at or after end.
  const Turn end = nextTurn_;
  Turn turn = 0;
  // With turns 1 and 4 for every raiser, 2 for this one and end 5, the calls go 1, 2, 4. The last
  // turn is passed by value as the lower bound and overwritten with the new one; a released
  // observer is skipped but still advances it.
  while (Observer* observer = next(raiser, turn, end, turn))
    if (!observer->isReleased()) observer->handleBaseEvent(event);
}

template class EventDispatcher<MutableEventPolicy>;

}  // namespace Norvale::Tessary::Native
