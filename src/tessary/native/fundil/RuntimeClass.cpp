#include "tessary/native/fundil/RuntimeClass.h"

namespace Norvale::Tessary::Native {

std::atomic<std::int64_t> AObject::s_live{0};

}  // namespace Norvale::Tessary::Native
