#include "tessary/native/database/model/Element.h"

namespace Norvale::Tessary::Native {

Element* ADocument::getElement(ElementId id) const noexcept {
  auto found = elements_.find(id);
  return found == elements_.end() ? nullptr : found->second.get();
}

bool ADocument::deleteElement(ElementId id) { return elements_.erase(id) != 0; }

}  // namespace Norvale::Tessary::Native
