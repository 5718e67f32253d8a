#include "tessary/native/fundil/ParameterValue.h"

namespace Norvale::Tessary::Native {

ParameterValue ParameterValue::ofInteger(std::int64_t value) {
  ParameterValue v;
  v.type_ = StorageType::Integer;
  v.integer_ = value;
  return v;
}
ParameterValue ParameterValue::ofDouble(double value) {
  ParameterValue v;
  v.type_ = StorageType::Double;
  v.double_ = value;
  return v;
}
ParameterValue ParameterValue::ofString(const AString& value) {
  ParameterValue v;
  v.type_ = StorageType::String;
  v.string_ = value;
  return v;
}
ParameterValue ParameterValue::ofElementId(ElementId value) {
  ParameterValue v;
  v.type_ = StorageType::ElementId;
  v.id_ = value;
  return v;
}
ParameterValue ParameterValue::special(Err status) {
  ParameterValue v;
  v.err_ = status;
  return v;
}

Err getErrFromParameterValue(const ParameterValue* value) noexcept {
  return value ? value->getErr() : ErrCode::ParameterNotFound;
}

}  // namespace Norvale::Tessary::Native
