// A rigid transform: an origin and three basis vectors. A point p maps to origin + x·X + y·Y + z·Z.
//
//   Trf move = Trf::translation(XYZ{10, 0, 0});
//   move.ofPoint(XYZ{1, 2, 3});   // (11, 2, 3)
//   Trf* mine = move.copy();      // the caller owns the copy
#pragma once

#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

class Trf {
 public:
  Trf() = default;  // the identity
  Trf(XYZ origin, XYZ basisX, XYZ basisY, XYZ basisZ) noexcept : origin_(origin), x_(basisX), y_(basisY), z_(basisZ) {}
  static Trf translation(XYZ offset) noexcept { return Trf(offset, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}); }

  Trf* copy() const { return new Trf(*this); }
  const XYZ& getOrigin() const noexcept { return origin_; }
  void setOrigin(XYZ origin) noexcept { origin_ = origin; }
  XYZ ofPoint(const XYZ& point) const noexcept;
  XYZ ofVector(const XYZ& vector) const noexcept;
  bool isIdentity() const noexcept { return *this == Trf(); }
  friend bool operator==(const Trf&, const Trf&) = default;

 private:
  XYZ origin_{0, 0, 0}, x_{1, 0, 0}, y_{0, 1, 0}, z_{0, 0, 1};
};

inline XYZ Trf::ofVector(const XYZ& v) const noexcept {
  return {v.x * x_.x + v.y * y_.x + v.z * z_.x, v.x * x_.y + v.y * y_.y + v.z * z_.y,
          v.x * x_.z + v.y * y_.z + v.z * z_.z};
}
inline XYZ Trf::ofPoint(const XYZ& p) const noexcept {
  XYZ v = ofVector(p);
  return {origin_.x + v.x, origin_.y + v.y, origin_.z + v.z};
}

}  // namespace Norvale::Tessary::Native
