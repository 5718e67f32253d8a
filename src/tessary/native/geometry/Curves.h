#pragma once
// The kinds of curve that sketches and profiles use, beside the plain GCurve (GeometryObjects.h), and the loops
// they form (CurveLoop.h).
//
//   Owner<GCurve> edge(new GLine(XYZ{0, 0, 0}, XYZ{10, 0, 0}));
//   GArc circle(XYZ{0, 0, 0}, 2.0);               // unbound: a full circle, period 2 pi
//   CurveLoop loop(false);
//   loop.append(circle.copy());                   // the loop owns what it is given
//
// Parameters run from 0 along the curve. Threading: none.

#include <cmath>
#include <numbers>

#include "tessary/native/geometry/CurveLoop.h"
#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

// A line between two end points, made as a line.
class GLine final : public GCurve {
  TESSARY_NATIVE_CLASS(GLine, GCurve)

 public:
  GLine(XYZ start, XYZ end) noexcept : GCurve(start, end) {}
  GLine* clone() const override { return new GLine(*this); }
};

// An arc of a circle parallel to the ground plane.
class GArc final : public GCurve {
  TESSARY_NATIVE_CLASS(GArc, GCurve)

 public:
  // A full circle, unbound.
  GArc(XYZ center, double radius) noexcept : center_(center), radius_(radius) {}
  // The arc from angle t0 to t1, bound.
  GArc(XYZ center, double radius, double t0, double t1) noexcept
      : center_(center), radius_(radius), t0_(t0), t1_(t1), bound_(true) {}
  GArc* clone() const override { return new GArc(*this); }

  XYZ getEndPoint(int index) const override;
  void setEndPoint(int index, XYZ point) override;
  double length() const noexcept override { return radius_ * (bound_ ? std::fabs(t1_ - t0_) : 2 * std::numbers::pi); }
  bool isBound() const noexcept override { return bound_; }
  double getPeriod() const noexcept override { return 2 * std::numbers::pi; }
  void boundCurve(double t0, double t1) override;
  XYZ evaluate(double t) const noexcept override {
    return {center_.x + radius_ * std::cos(t), center_.y + radius_ * std::sin(t), center_.z};
  }
  double startParameter() const noexcept override { return t0_; }
  double endParameter() const noexcept override { return t1_; }
  bool liesAtHeight(double z) const noexcept override { return center_.z == z; }
  double getRadius() const noexcept { return radius_; }
  void serialize(std::string& out) const override;

 private:
  XYZ center_;
  double radius_;
  double t0_ = 0, t1_ = 0;
  bool bound_ = false;
};

}  // namespace Norvale::Tessary::Native
