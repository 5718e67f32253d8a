#include "tessary/native/geometry/CurveLoop.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void CurveLoop::append(const GCurve& curve) {
  if (!curves_.empty() && curves_.back()->getEndPoint(1) != curve.getEndPoint(0))
    throw ArgumentException(here(), "The curve doesn't start where the loop ends.");
  curves_.push_back(std::unique_ptr<GCurve>(curve.clone()));
}

double CurveLoop::length() const noexcept {
  double total = 0;
  for (const auto& curve : curves_) total += curve->length();
  return total;
}

bool CurveLoop::isOpen() const noexcept {
  return curves_.empty() || curves_.back()->getEndPoint(1) != curves_.front()->getEndPoint(0);
}

}  // namespace Norvale::Tessary::Native
