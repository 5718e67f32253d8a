#include "tessary/native/geometry/Curves.h"

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

void GArc::serialize(std::string& out) const {
  GNode::serialize(out);
  appendPoint(out, center_);
  for (double value : {radius_, t0_, t1_}) appendNumber(out, value);
  out += bound_ ? " bound" : " unbound";
}

XYZ GArc::getEndPoint(int index) const {
  if (index != 0 && index != 1) throw ArgumentOutOfRangeException(here(), "A curve has end points 0 and 1.");
  if (!bound_) throw InvalidOperationException(here(), "An unbound curve has no end points.");
  return evaluate(index == 0 ? t0_ : t1_);
}

void GArc::setEndPoint(int, XYZ) {
  throw InvalidOperationException(here(), "The end points of an arc follow from its center, radius and angles.");
}

void GArc::boundCurve(double t0, double t1) {
  if (!(t0 < t1)) throw ArgumentException(here(), "The parameter range is empty.");
  t0_ = t0;
  t1_ = t1;
  bound_ = true;
}

}  // namespace Norvale::Tessary::Native
