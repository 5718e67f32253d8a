#include "tessary/native/fundil/RuntimeClass.h"

namespace Norvale::Tessary::Native {

const ARuntimeClass* AObject::s_GetARunTimeClass() noexcept {
  static const ARuntimeClass runtimeClass("AObject", nullptr);
  return &runtimeClass;
}

}  // namespace Norvale::Tessary::Native
