#pragma once
// Which crash dumps the host will write. A failure that the host may want to examine schedules the primary
// mini dump; code that has handled the failure itself cancels it again.
//
//   ManageDumpFiles::createInstance().schedulePrimaryMiniDump(AString(L"handler failed"));
//   ManageDumpFiles::getInstance()->cancelPrimaryMiniDump();
//
// Threading: any thread. Made once by its factory and never destroyed.

#include <mutex>

#include "tessary/native/fundil/AString.h"

namespace Norvale::Tessary::Native {

class ManageDumpFiles {
 public:
  static ManageDumpFiles* getInstance() noexcept;
  static ManageDumpFiles& createInstance();

  void schedulePrimaryMiniDump(const AString& reason);
  void cancelPrimaryMiniDump();
  bool isPrimaryMiniDumpPending() const;
  // The reason given when the pending dump was scheduled; empty when none is pending.
  AString getPrimaryMiniDumpReason() const;

 private:
  ManageDumpFiles() = default;
  mutable std::mutex mutex_;
  bool pending_ = false;
  AString reason_;
};

}  // namespace Norvale::Tessary::Native
