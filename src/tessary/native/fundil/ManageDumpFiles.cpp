#include "tessary/native/fundil/ManageDumpFiles.h"

#include <atomic>

namespace Norvale::Tessary::Native {
namespace {
std::atomic<ManageDumpFiles*> instance{nullptr};
}

ManageDumpFiles* ManageDumpFiles::getInstance() noexcept { return instance.load(std::memory_order_acquire); }

ManageDumpFiles& ManageDumpFiles::createInstance() {
  static ManageDumpFiles* const made = [] {
    auto* manager = new ManageDumpFiles;
    instance.store(manager, std::memory_order_release);
    return manager;
  }();
  return *made;
}

void ManageDumpFiles::schedulePrimaryMiniDump() {
  std::lock_guard lock(mutex_);
  pending_ = true;
}

void ManageDumpFiles::cancelPrimaryMiniDump() {
  std::lock_guard lock(mutex_);
  pending_ = false;
}

bool ManageDumpFiles::isPrimaryMiniDumpPending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

}  // namespace Norvale::Tessary::Native
