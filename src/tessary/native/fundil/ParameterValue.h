// A value for a parameter, as an element, a family table or a global parameter stores it, or the status that
// reading one gave; and the status codes that the model database reports instead of throwing.
//
//   ParameterValue width = ParameterValue::ofDouble(0.25);
//   ParameterValue missing = ParameterValue::special(ErrCode::ParameterNotFound);
//   ParameterValue(2.5).getValue();   // 2.5, a double
//
// Whoever holds one owns it; proxies either take it over or refer to it weakly. A copy starts without links.
#pragma once

#include <cstdint>

#include "tessary/native/fundil/AString.h"
#include "tessary/native/fundil/ElementId.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

// A status: 0 for success, otherwise what went wrong.
using Err = std::int32_t;
namespace ErrCode {
inline constexpr Err None = 0;
inline constexpr Err BadInput = 5;
inline constexpr Err NotPlanar = 7;
inline constexpr Err ParameterNotFound = 11;  // the element holds no value of that parameter
inline constexpr Err NotInThisFamily = 95;
inline constexpr Err DeviceLost = 114;
}  // namespace ErrCode

enum class StorageType : std::int32_t { None = 0, Integer = 1, Double = 2, String = 3, ElementId = 4 };

class ParameterValue : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(ParameterValue, AObject)

 public:
  // No value and no status.
  ParameterValue() noexcept = default;
  // A double.
  explicit ParameterValue(double value) noexcept : type_(StorageType::Double), double_(value) {}

  static ParameterValue ofInteger(std::int64_t value);
  static ParameterValue ofDouble(double value);
  static ParameterValue ofString(const AString& value);
  static ParameterValue ofElementId(ElementId value);
  // No value, only a status (ParameterNotFound when the element has none).
  static ParameterValue special(Err status);

  StorageType getStorageType() const noexcept { return type_; }
  Err getErr() const noexcept { return err_; }
  std::int64_t asInteger() const noexcept { return integer_; }
  double asDouble() const noexcept { return double_; }
  const AString& asString() const noexcept { return string_; }
  ElementId asElementId() const noexcept { return id_; }

  // The value as a double; setting one makes the value a double.
  double getValue() const noexcept { return double_; }
  void setValue(double value) noexcept {
    type_ = StorageType::Double;
    double_ = value;
  }

 private:
  StorageType type_ = StorageType::None;
  Err err_ = ErrCode::None;
  std::int64_t integer_ = 0;
  double double_ = 0;
  AString string_;
  ElementId id_;
};

// The status a value carries; a missing value reads as ParameterNotFound.
Err getErrFromParameterValue(const ParameterValue* value) noexcept;

}  // namespace Norvale::Tessary::Native
