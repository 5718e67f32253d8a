// Boxes: an Outline and a BoundedSpace are boxes in model space, an Envelope is one in a face's UV space.
//
//   Outline room(XYZ{0, 0, 0}, XYZ{5, 4, 3});
//   room.contains(XYZ{1, 1, 1});   // true
//
// Outlines and bounded spaces are values that their receiver owns. An envelope is part of a face's
// parametrisation and lives as long as what it belongs to, which proxies refer to weakly.
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class Outline {
 public:
  Outline(XYZ min, XYZ max) noexcept : min_(min), max_(max) {}
  Outline* copy() const { return new Outline(*this); }

  const XYZ& getMinimumPoint() const noexcept { return min_; }
  const XYZ& getMaximumPoint() const noexcept { return max_; }
  void setMaximumPoint(XYZ max) noexcept { max_ = max; }
  bool contains(const XYZ& p) const noexcept {
    return min_.x <= p.x && p.x <= max_.x && min_.y <= p.y && p.y <= max_.y && min_.z <= p.z && p.z <= max_.z;
  }

 private:
  XYZ min_, max_;
};

class BoundedSpace {
 public:
  BoundedSpace(XYZ min, XYZ max) noexcept : min_(min), max_(max) {}
  const XYZ& getMin() const noexcept { return min_; }
  const XYZ& getMax() const noexcept { return max_; }

 private:
  XYZ min_, max_;
};

class Envelope : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(Envelope, AObject)

 public:
  Envelope(double uMin, double vMin, double uMax, double vMax) noexcept
      : uMin_(uMin), vMin_(vMin), uMax_(uMax), vMax_(vMax) {}
  double getWidth() const noexcept { return uMax_ - uMin_; }
  double getHeight() const noexcept { return vMax_ - vMin_; }
  bool containsUV(double u, double v) const noexcept { return uMin_ <= u && u <= uMax_ && vMin_ <= v && v <= vMax_; }

 private:
  double uMin_, vMin_, uMax_, vMax_;
};

}  // namespace Norvale::Tessary::Native
