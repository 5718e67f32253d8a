#include "tessary/native/geometry/Plane.h"

#include <cmath>

#include "tessary/native/fundil/Exceptions.h"

namespace Norvale::Tessary::Native {

Plane::Plane(XYZ origin, XYZ normal) : origin_(origin) {
  double length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  if (length == 0) throw ArgumentException(here(), "The normal of a plane can't be zero.");
  normal_ = {normal.x / length, normal.y / length, normal.z / length};
}

}  // namespace Norvale::Tessary::Native
