#include "tessary/native/database/model/DiscardedObjectsHospice.h"

#include <atomic>

namespace Norvale::Tessary::Native {
namespace {
std::atomic<bool> freeAfterDestroyed{true};
}

DiscardedObjectsHospice::DiscardedObjectsHospice(std::size_t slots) : slots_(slots) {
  free_.reserve(slots);
  occupied_.reserve(slots);
  for (std::size_t i = slots; i-- > 0;) free_.push_back(i);
}

DiscardedObjectsHospice::~DiscardedObjectsHospice() { drain(); }

void* DiscardedObjectsHospice::reserve() noexcept {
  if (free_.empty()) return nullptr;
  std::size_t index = free_.back();
  free_.pop_back();
  occupied_.push_back(index);
  return slots_[index].bytes;
}

std::size_t DiscardedObjectsHospice::drain() {
  std::vector<std::size_t> taken;
  {
    CriticalBlock block(*this);
    taken.swap(occupied_);
    occupied_.reserve(slots_.size());
  }
  for (std::size_t index : taken) delete std::launder(reinterpret_cast<MostlyDeadObject*>(slots_[index].bytes));
  CriticalBlock block(*this);
  for (std::size_t index : taken) free_.push_back(index);
  count_ -= static_cast<int32_t>(taken.size());
  return taken.size();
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
