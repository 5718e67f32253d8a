#include "tessary/native/fundil/containers/RefPtr.h"

#include "tessary/native/fundil/dbg.h"

namespace Norvale::Tessary::Native {

bool ThreadSafeReferenceCount::decrement() {
  // acq_rel: the thread that reaches 0 sees every write made before the other threads let go.
  const std::int32_t now = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (now < 0) dbgAssertFailed(99, "Foundation/Fundil/RefPtr");
  return now != 0;
}

}  // namespace Norvale::Tessary::Native
