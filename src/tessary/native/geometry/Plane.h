// An unbounded plane through an origin, with a unit normal.
//
//   Plane floor(XYZ{0, 0, 3}, XYZ{0, 0, 2});   // the normal is kept as (0, 0, 1)
//   Plane* mine = floor.copyPlane();            // the caller owns the copy
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class Plane : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Plane, AObject)

 public:
  // A zero normal raises ArgumentException.
  Plane(XYZ origin, XYZ normal);

  Plane* copyPlane() const { return new Plane(*this); }
  const XYZ& getOrigin() const noexcept { return origin_; }
  const XYZ& getNormal() const noexcept { return normal_; }
  void setOrigin(XYZ origin) noexcept { origin_ = origin; }

 private:
  XYZ origin_, normal_;
};

}  // namespace Norvale::Tessary::Native
