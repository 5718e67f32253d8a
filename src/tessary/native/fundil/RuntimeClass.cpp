#include "tessary/native/fundil/RuntimeClass.h"

namespace Norvale::Tessary::Native {

std::atomic<std::int64_t> AObject::s_live{0};

const ARuntimeClass* AObject::s_GetARunTimeClass() noexcept {
  static const ARuntimeClass runtimeClass("AObject", nullptr);
  return &runtimeClass;
}

}  // namespace Norvale::Tessary::Native
