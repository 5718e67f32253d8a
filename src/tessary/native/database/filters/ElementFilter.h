// A test that elements pass or fail; the root of every element filter class. Callers that filter a set of ids look each
// id up in its document and keep those whose element passes; an id without an element never passes.
//
//   class NamedFilter : public ElementFilter {
//     bool passes(const Element& element) const override { return element.getName() == name_; }
//   };
#pragma once

#include "tessary/native/database/model/Document.h"

namespace Norvale::Tessary::Native {

class ElementFilter : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ElementFilter, AObject)

 public:
  // The filter classes that test something override this; the base passes nothing.
  virtual bool passes(const Element& element) const {
    (void)element;
    return false;
  }

  // Those of ids whose element in the document passes; none when the document is null.
  crs_impl::Set<ElementId> filter(const ADocument* document, const crs_impl::Set<ElementId>& ids) const {
    crs_impl::Set<ElementId> kept;
    if (document == nullptr) return kept;
    for (const ElementId& id : ids)
      if (const Element* element = document->getElement(id); element != nullptr && passes(*element)) kept.insert(id);
    return kept;
  }
};

}  // namespace Norvale::Tessary::Native
