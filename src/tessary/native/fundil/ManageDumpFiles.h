#pragma once
// Which crash dumps the host will write. A failure that the host may want to examine schedules the primary
// mini dump; code that has handled the failure itself cancels it again.
//
//   ManageDumpFiles::createInstance().schedulePrimaryMiniDump();
//   ManageDumpFiles::getInstance()->cancelPrimaryMiniDump();
//
// Threading: any thread. Made once by its factory and never destroyed.

#include <mutex>

#include "tessary/platform/ForkSafety.h"

namespace Norvale::Tessary::Native {

class ManageDumpFiles {
 public:
  static ManageDumpFiles* getInstance() noexcept;
  static ManageDumpFiles& createInstance();

  void schedulePrimaryMiniDump();
  void cancelPrimaryMiniDump();
  bool isPrimaryMiniDumpPending() const;

 private:
  ManageDumpFiles() = default;
  mutable Platform::ForkSafeMutex mutex_;
  bool pending_ = false;
};

}  // namespace Norvale::Tessary::Native
