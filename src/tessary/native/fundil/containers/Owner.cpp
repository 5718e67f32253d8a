/*
 * Gives the exception from Owner's acquire and assignments its message, a literal that outlives
 * it.
 */
#include "tessary/native/fundil/containers/Owner.h"

namespace Norvale::Tessary::Native {

const char* DualOwnership::what() const noexcept { return "DualOwnership: an Owner was given the object it holds"; }

}  // namespace Norvale::Tessary::Native
