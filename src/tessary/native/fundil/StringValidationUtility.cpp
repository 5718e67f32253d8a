#include "tessary/native/fundil/StringValidationUtility.h"

#include <string_view>

namespace Norvale::Tessary::Native {

const wchar_t* StringValidationUtility::prohibitedChars() const noexcept {
  return filter_ == 1 ? L"\\:{}[]|;<>?`~" : L"";
}

bool StringValidationUtility::hasProhibitedChars(const AString& text) const noexcept {
  return text.view().find_first_of(std::wstring_view(prohibitedChars())) != std::wstring_view::npos;
}

}  // namespace Norvale::Tessary::Native
