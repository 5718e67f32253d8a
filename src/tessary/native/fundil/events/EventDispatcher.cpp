#include "tessary/native/fundil/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>

#include "tessary/native/fundil/Exceptions.h"
#include "tessary/native/fundil/events/APICallDepth.h"

namespace Norvale::Tessary::Native {
namespace {

std::atomic<std::int64_t> lastObserverId{0};

// Counts the raises of one dispatcher that are running, so that registrations dropped meanwhile leave gaps.
class RaiseScope {
 public:
  explicit RaiseScope(int& dispatcherDepth) noexcept : dispatcherDepth_(dispatcherDepth) { ++dispatcherDepth_; }
  ~RaiseScope() { --dispatcherDepth_; }
  RaiseScope(const RaiseScope&) = delete;
  RaiseScope& operator=(const RaiseScope&) = delete;

 private:
  int& dispatcherDepth_;
};

}  // namespace

ObserverId ObserverId::generateGenericObserverId() noexcept {
  return ObserverId(lastObserverId.fetch_add(1, std::memory_order_relaxed) + 1);
}

template <class Policy>
void EventDispatcher<Policy>::registerObserver(ObserverId id, Observer* observer) {
  if (observer == nullptr) throw ArgumentException(here(), "The observer is null.");
  if (isRegistered(id, observer))
    throw ArgumentException(here(), "The observer is already registered with this dispatcher.");
  entries_.push_back({id, observer});
}

template <class Policy>
bool EventDispatcher<Policy>::unregisterObserver(ObserverId id, Observer* observer) noexcept {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& entry) { return entry.observer == observer && entry.id == id; });
  if (found == entries_.end()) return false;
  if (raising_ > 0) {
    found->observer = nullptr;  // a running raise still walks this vector by index
    hasGaps_ = true;
  } else {
    entries_.erase(found);
  }
  return true;
}

template <class Policy>
bool EventDispatcher<Policy>::isRegistered(ObserverId id, const Observer* observer) const noexcept {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& entry) { return entry.observer == observer && entry.id == id; });
}

template <class Policy>
std::size_t EventDispatcher<Policy>::observerCount() const noexcept {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.observer != nullptr; }));
}

template <class Policy>
void EventDispatcher<Policy>::raise(typename Policy::Event& event) {
  NativeOperationScope operation;  // what handlers release waits for the thread's outermost operation
  {
    RaiseScope scope(raising_);
    // Observers appended by this raise's handlers lie beyond count.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Observer* observer = entries_[i].observer;
      if (observer != nullptr && !observer->isReleased()) observer->handleBaseEvent(event);
    }
  }
  if (raising_ == 0 && hasGaps_) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.observer == nullptr; });
    hasGaps_ = false;
  }
}

template class EventDispatcher<MutableEventPolicy>;

}  // namespace Norvale::Tessary::Native
