// A chain of curves that owns them; closed when the last ends where the first starts.
//
//   CurveLoop loop;                      // checked: each curve must start where the loop ends
//   loop.append(GCurve(a, b));           // a copy
//   loop.append(new GLine(b, a));        // taken over
//   loop.isOpen();                       // false
//
// A loop built unchecked (CurveLoop(false)) takes curves in any order, as profiles do: they are checked when
// they are used. Threading: whoever owns the loop.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

class CurveLoop : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(CurveLoop, AObject)

 public:
  CurveLoop() noexcept = default;
  explicit CurveLoop(bool checked) noexcept : checked_(checked) {}
  CurveLoop(const CurveLoop&) = delete;
  CurveLoop& operator=(const CurveLoop&) = delete;

  // On a checked loop, a curve that doesn't start where the loop ends raises ArgumentException (and one
  // given as a pointer is deleted).
  void append(const GCurve& curve);
  void append(GCurve* curve);

  int numberOfCurves() const noexcept { return static_cast<int>(curves_.size()); }
  std::size_t size() const noexcept { return curves_.size(); }
  const GCurve& operator[](std::size_t index) const noexcept { return *curves_[index]; }
  bool isChecked() const noexcept { return checked_; }

  double length() const noexcept;
  bool isOpen() const noexcept;
  // Whether the loop has curves and all of them lie at one height.
  bool isHorizontal() const noexcept;

 private:
  void requireContinues(const GCurve& curve) const;

  bool checked_ = true;
  std::vector<std::unique_ptr<GCurve>> curves_;
};

}  // namespace Norvale::Tessary::Native
