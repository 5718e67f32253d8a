// Gathers faces for a shape that is built from them later. The builder keeps copies, so the faces it was
// given may go away. A view's builder is the same builder, made for one view's shape.
#pragma once

#include <vector>

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/geometry/GeometryObjects.h"

namespace Norvale::Tessary::Native {

class ShapeBuilder : public AObject {
  TESSARY_NATIVE_CLASS(ShapeBuilder, AObject)

 public:
  void addFace(const GFace* face) { faces_.push_back(*face); }
  int getFaceCount() const noexcept { return static_cast<int>(faces_.size()); }
  double getArea() const noexcept;

 private:
  std::vector<GFace> faces_;
};

class ViewShapeBuilder : public ShapeBuilder {
  TESSARY_NATIVE_CLASS(ViewShapeBuilder, ShapeBuilder)
};

inline double ShapeBuilder::getArea() const noexcept {
  double total = 0;
  for (const GFace& face : faces_) total += face.area();
  return total;
}

}  // namespace Norvale::Tessary::Native
