// How a consumer of the model's geometry wants it converted: what it skips and how finely it tessellates.
// A consumer owns its options and lends them to each conversion.
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class QTXTessaryConsumerGeometryConversionOptions : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(QTXTessaryConsumerGeometryConversionOptions, AObject)

 public:
  double getTolerance() const noexcept { return tolerance_; }
  void setTolerance(double tolerance) noexcept { tolerance_ = tolerance; }
  bool getIncludeInvisible() const noexcept { return includeInvisible_; }
  void setIncludeInvisible(bool include) noexcept { includeInvisible_ = include; }

 private:
  double tolerance_ = 0.01;
  bool includeInvisible_ = false;
};

}  // namespace Norvale::Tessary::Native
