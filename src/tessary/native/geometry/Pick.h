// A reference to an element, or to a point on its geometry, as a user picked it.
//
//   Pick pick(wall->getId(), XYZ{1, 0, 0});
//
// Picks are handed out either owned by the caller (in an Owner) or as a part of another object that owns
// them; proxies of the latter kind refer to them weakly.
#pragma once

#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class Pick : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Pick, AObject)

 public:
  explicit Pick(ElementId element, XYZ globalPoint = {}) noexcept : element_(element), point_(globalPoint) {}

  ElementId getElementId() const noexcept { return element_; }
  const XYZ& getGlobalPoint() const noexcept { return point_; }

 private:
  ElementId element_;
  XYZ point_;
};

}  // namespace Norvale::Tessary::Native
