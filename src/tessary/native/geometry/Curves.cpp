#include "tessary/native/geometry/Curves.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void GLine::boundCurve(double t0, double t1) {
  if (!(t0 < t1)) throw ArgumentException(here(), "The parameter range is empty.");
  XYZ start = evaluate(t0), end = evaluate(t1);
  start_ = start;
  end_ = end;
}

bool CurveLoop::isHorizontal() const noexcept {
  if (curves_.empty()) return false;
  double z = curves_.front()->evaluate(curves_.front()->startParameter()).z;
  for (const auto& curve : curves_)
    if (!curve->liesAtHeight(z)) return false;
  return true;
}

}  // namespace Norvale::Tessary::Native
