#pragma once
// Checks of user-supplied names against the characters a filter refuses.
//
//   StringValidationUtility names(1);
//   names.hasProhibitedChars(AString(L"Level: 1"));   // true: filter 1 refuses the colon
//
// Filter 1, the one for element and category names, refuses \ : { } [ ] | ; < > ? ` ~. Filter 0 refuses
// nothing. Stateless beyond the filter; any thread.

#include "tessary/native/fundil/AString.h"

namespace Norvale::Tessary::Native {

class StringValidationUtility {
 public:
  explicit StringValidationUtility(int filter) noexcept : filter_(filter) {}
  bool hasProhibitedChars(const AString& text) const noexcept;
  // The characters that the filter refuses.
  const wchar_t* prohibitedChars() const noexcept;

 private:
  int filter_;
};

}  // namespace Norvale::Tessary::Native
