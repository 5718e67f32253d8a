// A view of the model: an element of its document, which event arguments name when a view is printed,
// exported or activated.
#pragma once

#include "tessary/native/database/model/Element.h"

namespace Norvale::Tessary::Native {

class DBView : public Element {
  TESSARY_NATIVE_CLASS(DBView, Element)

 public:
  DBView(ADocument* document, ElementId id, AString name) : Element(document, id, std::move(name)) {}
  DBView(const DBView&) = default;  // the copy that a deletion keeps
};

}  // namespace Norvale::Tessary::Native
