/*
 * Turns text into typed parameter values and checks ready-made values against the same rules.
 * Parsing picks a branch by the definition's storage type and fills the holder only after the
 * checks of that branch have passed, so a refusal leaves the holder as it was.
 */
#include "tessary/native/database/model/Parameters.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Norvale::Tessary::Native {

namespace {

// The text without blanks around it, as UTF-8.
std::string trimmedUtf8(const AString& text) {
  std::string utf8 = text.toUtf8();
  std::size_t first = utf8.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return utf8.substr(first, utf8.find_last_not_of(" \t\r\n") - first + 1);
}

template <class N>
bool parseWhole(const std::string& text, N& number) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must use up the whole text: "12abc" stops at the "a", and "1.5" read as an integer
  // stops at the point, so both fail, as does a number out of range.
  return error == std::errc() && stop == end && !text.empty();
}

void setError(AString* error, const wchar_t* text) {
  if (error) *error = AString(text);
}

}  // namespace

bool ParamDef::scanString(const ControlledConstDocAccess&, const AString& text, ParamStorage& holder, AString* error,
                          const FormatOptions&) const {
  std::string trimmed = trimmedUtf8(text);
  switch (type_) {
    case StorageType::Integer: {
      std::int64_t number = 0;
      if (!parseWhole(trimmed, number)) return setError(error, L"The text is not a whole number."), false;
      holder.set(ParameterValue::ofInteger(number));
      return true;
    }
    case StorageType::Double: {
      double number = 0;
      // from_chars reads "inf" and "nan" as doubles, so finiteness needs its own test.
      if (!parseWhole(trimmed, number) || !std::isfinite(number))
        return setError(error, L"The text is not a number."), false;
      if (positiveOnly_ && !(number > 0)) return setError(error, L"The value must be greater than zero."), false;
      holder.set(ParameterValue::ofDouble(number));
      return true;
    }
    case StorageType::String:
      // The original text is stored, not the trimmed copy, so blanks around it survive.
      holder.set(ParameterValue::ofString(text));
      return true;
    case StorageType::ElementId: {
      std::int64_t number = 0;
      if (!parseWhole(trimmed, number)) return setError(error, L"The text is not an element id."), false;
      holder.set(ParameterValue::ofElementId(ElementId(number)));
      return true;
    }
    case StorageType::None:
      break;
  }
  setError(error, L"The parameter holds no value.");
  return false;
}

bool ParamDef::accepts(const ParameterValue& value) const noexcept {
  // A definition of type None refuses even a value whose type is also None.
  if (value.getStorageType() != type_ || type_ == StorageType::None) return false;
  if (type_ == StorageType::Double) return std::isfinite(value.asDouble()) && (!positiveOnly_ || value.asDouble() > 0);
  return true;
}

}  // namespace Norvale::Tessary::Native
