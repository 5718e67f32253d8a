#include "tessary/native/fundil/DebugModes.h"

#include <atomic>

namespace Norvale::Tessary::Native {
std::atomic<bool> DebugModes::switches_[DebugModes::DebugModeCount];

namespace {
bool valid(DebugModes::DebugMode mode) { return mode >= 0 && mode < DebugModes::DebugModeCount; }
}  // namespace

bool DebugModes::set(DebugMode mode, bool on) noexcept { return valid(mode) && switches_[mode].exchange(on); }

}  // namespace Norvale::Tessary::Native
