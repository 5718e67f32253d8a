#include "tessary/native/fundil/RuntimeClass.h"

namespace Norvale::Tessary::Native {

bool ARuntimeClass::isDerivedFrom(const ARuntimeClass* other) const noexcept {
  for (const ARuntimeClass* c = this; c; c = c->base_)
    if (c == other) return true;
  return false;
}

const ARuntimeClass* AObject::s_GetARunTimeClass() noexcept {
  static const ARuntimeClass runtimeClass("AObject", nullptr);
  return &runtimeClass;
}

}  // namespace Norvale::Tessary::Native
