#include "tessary/native/fundil/DebugModes.h"

#include <atomic>

namespace Norvale::Tessary::Native {
namespace {
std::atomic<bool> switches[DebugModes::DebugModeCount];
bool valid(DebugModes::DebugMode mode) { return mode >= 0 && mode < DebugModes::DebugModeCount; }
}  // namespace

bool DebugModes::isSet(DebugMode mode) noexcept { return valid(mode) && switches[mode].load(); }

bool DebugModes::set(DebugMode mode, bool on) noexcept { return valid(mode) && switches[mode].exchange(on); }

}  // namespace Norvale::Tessary::Native
