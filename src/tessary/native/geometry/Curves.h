#pragma once
// Curves and curve loops, as sketches and profiles use them.
//
//   Owner<GCurve> edge(new GLine(XYZ{0, 0, 0}, XYZ{10, 0, 0}));
//   GArc circle(XYZ{0, 0, 0}, 2.0);               // unbound: a full circle, period 2 pi
//   CurveLoop loop(false);
//   loop.append(circle.copy());                   // the loop owns what it is given
//
// A curve is a value: copy() makes an independent one. Parameters run from 0 along the curve; a bound curve
// has an end, an unbound periodic one (a circle) repeats with its period. Threading: none.

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/Values.h"

namespace Norvale::Tessary::Native {

class GCurve : public AObject {
  TESSARY_NATIVE_CLASS(GCurve, AObject)

 public:
  virtual GCurve* copy() const = 0;
  virtual bool isBound() const noexcept = 0;
  // The period of a periodic curve; 0 for one that is not.
  virtual double getPeriod() const noexcept = 0;
  // Limits the curve to the parameters from t0 to t1.
  virtual void boundCurve(double t0, double t1) = 0;
  virtual XYZ evaluate(double t) const noexcept = 0;
  // The parameter range of a bound curve.
  virtual double startParameter() const noexcept = 0;
  virtual double endParameter() const noexcept = 0;
  // Whether every point of the curve has this height.
  virtual bool liesAtHeight(double z) const noexcept = 0;
};

class GLine final : public GCurve {
  TESSARY_NATIVE_CLASS(GLine, GCurve)

 public:
  GLine(XYZ start, XYZ end) noexcept : start_(start), end_(end) {}
  GCurve* copy() const override { return new GLine(*this); }
  bool isBound() const noexcept override { return true; }
  double getPeriod() const noexcept override { return 0; }
  void boundCurve(double t0, double t1) override;
  XYZ evaluate(double t) const noexcept override {
    return {start_.x + (end_.x - start_.x) * t, start_.y + (end_.y - start_.y) * t, start_.z + (end_.z - start_.z) * t};
  }
  double startParameter() const noexcept override { return 0; }
  double endParameter() const noexcept override { return 1; }
  bool liesAtHeight(double z) const noexcept override { return start_.z == z && end_.z == z; }

 private:
  XYZ start_, end_;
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
  GCurve* copy() const override { return new GArc(*this); }
  bool isBound() const noexcept override { return bound_; }
  double getPeriod() const noexcept override { return 2 * std::numbers::pi; }
  void boundCurve(double t0, double t1) override {
    t0_ = t0;
    t1_ = t1;
    bound_ = true;
  }
  XYZ evaluate(double t) const noexcept override {
    return {center_.x + radius_ * std::cos(t), center_.y + radius_ * std::sin(t), center_.z};
  }
  double startParameter() const noexcept override { return t0_; }
  double endParameter() const noexcept override { return t1_; }
  bool liesAtHeight(double z) const noexcept override { return center_.z == z; }
  double getRadius() const noexcept { return radius_; }

 private:
  XYZ center_;
  double radius_;
  double t0_ = 0, t1_ = 0;
  bool bound_ = false;
};

// A sequence of curves that owns them.
class CurveLoop {
 public:
  // The flag asks for a loop that checks continuity as curves are added; profiles are checked later.
  explicit CurveLoop(bool checked) noexcept : checked_(checked) {}
  CurveLoop(const CurveLoop&) = delete;
  CurveLoop& operator=(const CurveLoop&) = delete;

  void append(GCurve* curve) { curves_.emplace_back(curve); }
  std::size_t size() const noexcept { return curves_.size(); }
  const GCurve& operator[](std::size_t index) const noexcept { return *curves_[index]; }
  bool isChecked() const noexcept { return checked_; }
  // Whether the loop has curves and all of them lie at one height.
  bool isHorizontal() const noexcept;

 private:
  bool checked_;
  std::vector<std::unique_ptr<GCurve>> curves_;
};

}  // namespace Norvale::Tessary::Native
