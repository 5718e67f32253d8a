#pragma once
// The host's debug switches. Each is off until the host (or a developer's session) sets it.
//
//   DebugModes::set(DebugModes::ReportSuccessfulEvents, true);
//   if (DebugModes::isSet(DebugModes::ReportSuccessfulEvents)) ...
//
// Threading: any thread; each switch is an atomic flag.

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

  static bool isSet(DebugMode mode) noexcept;
  // Returns the previous setting.
  static bool set(DebugMode mode, bool on) noexcept;
};

}  // namespace Norvale::Tessary::Native
