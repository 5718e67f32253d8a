/*
 * Allocates the membership closure and returns it as its base type; the Owner deletes it through
 * Closure1's virtual destructor.
 */
#include "tessary/native/fundil/containers/IsMemberOf.h"

namespace Norvale::Tessary::Native {

template class IsMemberOf<ElementId>;

Owner<crs::Closure1<ElementId, bool>> isMemberOf(const Arr<ElementId>& members) {
  return Owner<crs::Closure1<ElementId, bool>>(new IsMemberOf<ElementId>(members));
}

}  // namespace Norvale::Tessary::Native
