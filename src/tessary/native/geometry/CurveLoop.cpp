#include "tessary/native/geometry/CurveLoop.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void CurveLoop::requireContinues(const GCurve& curve) const {
  if (checked_ && !curves_.empty() && curves_.back()->getEndPoint(1) != curve.getEndPoint(0))
    throw ArgumentException(here(), "The curve doesn't start where the loop ends.");
}

void CurveLoop::append(const GCurve& curve) {
  requireContinues(curve);
  curves_.push_back(std::unique_ptr<GCurve>(curve.clone()));
}

void CurveLoop::append(GCurve* curve) {
  std::unique_ptr<GCurve> taken(curve);
  requireContinues(*taken);
  curves_.push_back(std::move(taken));
}

double CurveLoop::length() const noexcept {
  double total = 0;
  for (const auto& curve : curves_) total += curve->length();
  return total;
}

bool CurveLoop::isOpen() const noexcept {
  if (curves_.empty()) return true;
  const GCurve& first = *curves_.front();
  const GCurve& last = *curves_.back();
  // An unbound curve has no ends: alone it is a whole period, closed; among others the chain is broken.
  if (!first.isBound() || !last.isBound()) return curves_.size() != 1;
  return last.getEndPoint(1) != first.getEndPoint(0);
}

bool CurveLoop::isHorizontal() const noexcept {
  if (curves_.empty()) return false;
  double z = curves_.front()->evaluate(curves_.front()->startParameter()).z;
  for (const auto& curve : curves_)
    if (!curve->liesAtHeight(z)) return false;
  return true;
}

}  // namespace Norvale::Tessary::Native
