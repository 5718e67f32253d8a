// A chain of curves, each starting where the one before it ends; closed when the last ends at the first.
//
//   CurveLoop loop;
//   loop.append(GCurve(a, b));
//   loop.append(GCurve(b, a));
//   loop.isOpen();   // false
//
// The loop owns copies of its curves.
#pragma once

#include <memory>
#include <vector>

#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

class CurveLoop : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(CurveLoop, AObject)

 public:
  CurveLoop() = default;

  // A curve that doesn't start where the loop ends raises ArgumentException.
  void append(const GCurve& curve);
  int numberOfCurves() const noexcept { return static_cast<int>(curves_.size()); }
  double length() const noexcept;
  bool isOpen() const noexcept;

 private:
  std::vector<std::unique_ptr<GCurve>> curves_;
};

}  // namespace Norvale::Tessary::Native
