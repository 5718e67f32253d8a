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

void ManageDumpFiles::schedulePrimaryMiniDump(const AString& reason) {
  std::lock_guard lock(mutex_);
  pending_ = true;
  reason_ = reason;
}

void ManageDumpFiles::cancelPrimaryMiniDump() {
  std::lock_guard lock(mutex_);
  pending_ = false;
  reason_ = AString();
}

bool ManageDumpFiles::isPrimaryMiniDumpPending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

AString ManageDumpFiles::getPrimaryMiniDumpReason() const {
  std::lock_guard lock(mutex_);
  return reason_;
}

}  // namespace Norvale::Tessary::Native
