#include "tessary/native/geometry/ExternalGeometry.h"

namespace Norvale::Tessary::Native {

ExternallyTaggedGeometryObjects::ExternallyTaggedGeometryObjects(const ExternallyTaggedGeometryObjects& other)
    : ExternallyTaggedGeometryBase(other) {
  objects_.reserve(other.objects_.size());
  for (const auto& object : other.objects_) add(*object);
}

}  // namespace Norvale::Tessary::Native
