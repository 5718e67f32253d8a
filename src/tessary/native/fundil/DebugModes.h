#pragma once
// The host's debug switches. Each is off until the host (or a developer's session) sets it.
//
//   DebugModes::set(DebugModes::ReportSuccessfulEvents, true);
//   if (DebugModes::isSet(DebugModes::ReportSuccessfulEvents)) ...
//
// Threading: any thread; each switch is an atomic flag.

#include <atomic>

namespace Norvale::Tessary::Native {

class DebugModes {
 public:
  enum DebugMode {
    ReportUnraisedEvents,
    ReportEventExecutingTime,
    BlockTimer_ForceXML,
    ReportSuccessfulEvents,
    DebugModeCount
  };

  // Inline: raises ask several switches each.
  static bool isSet(DebugMode mode) noexcept {
    return mode >= 0 && mode < DebugModeCount && switches_[mode].load(std::memory_order_relaxed);
  }
  // Returns the previous setting.
  static bool set(DebugMode mode, bool on) noexcept;

 private:
  static std::atomic<bool> switches_[DebugModeCount];
};

}  // namespace Norvale::Tessary::Native
