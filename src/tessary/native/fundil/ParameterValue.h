// A value for a parameter, as a family table or a global parameter stores it. Whoever holds one owns it;
// proxies either take it over or refer to it weakly.
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

class ParameterValue : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ParameterValue, AObject)

 public:
  explicit ParameterValue(double value = 0) noexcept : value_(value) {}
  double getValue() const noexcept { return value_; }
  void setValue(double value) noexcept { value_ = value; }

 private:
  double value_;
};

}  // namespace Norvale::Tessary::Native
