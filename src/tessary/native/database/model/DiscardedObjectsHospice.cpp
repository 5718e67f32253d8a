#include "tessary/native/database/model/DiscardedObjectsHospice.h"

#include <atomic>

namespace Norvale::Tessary::Native {
namespace {
std::atomic<bool> freeAfterDestroyed{true};
}

DiscardedObjectsHospice::DiscardedObjectsHospice(std::size_t slots) : slots_(slots), occupied_(slots) {
  free_.reserve(slots);
  for (std::size_t i = slots; i-- > 0;) free_.push_back(i);
}

DiscardedObjectsHospice::~DiscardedObjectsHospice() { drain(); }

void* DiscardedObjectsHospice::reserve() noexcept {
  if (free_.empty()) return nullptr;
  std::size_t index = free_.back();
  free_.pop_back();
  occupied_[ringPosition(oldest_ + held_++)] = index;
  return slots_[index].bytes;
}

std::size_t DiscardedObjectsHospice::drain() noexcept {
  // One record at a time, each destroyed outside the critical section, so that finalizers can go on handing
  // objects over while a record's object dies; the records that arrive meanwhile wait for the next drain. The
  // section that takes a record also gives back the slot of the one destroyed before it.
  std::size_t due = 0;
  std::size_t index = 0;
  for (std::size_t drained = 0;; ++drained) {
    {
      CriticalBlock block(*this);
      if (drained == 0) {
        due = held_;
      } else {
        free_.push_back(index);  // within the room reserved for every slot
        --count_;
      }
      if (drained == due || held_ == 0) return drained;  // held_ == 0: another drain took the rest
      index = occupied_[oldest_];
      oldest_ = ringPosition(oldest_ + 1);
      --held_;
    }
    delete std::launder(reinterpret_cast<MostlyDeadObject*>(slots_[index].bytes));
  }
}

int32_t DiscardedObjectsHospice::count() const {
  std::lock_guard lock(section_);
  return count_;
}

bool DiscardedObjectsHospice::shouldFreeObjectsAfterHospiceDestroyed() noexcept {
  return freeAfterDestroyed.load(std::memory_order_relaxed);
}

void DiscardedObjectsHospice::setFreeObjectsAfterHospiceDestroyed(bool allowed) noexcept {
  freeAfterDestroyed.store(allowed, std::memory_order_relaxed);
}

}  // namespace Norvale::Tessary::Native
