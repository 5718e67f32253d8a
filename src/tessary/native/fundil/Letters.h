#pragma once
// Letter case and blanks as every part of the model compares and trims names: the same answer on every
// thread, whatever locale the host has or hasn't set. The library never touches the process's locale.
//
//   foldCase(U'Ä') == foldCase(U'ä');       // and Σ, σ and ς fold alike
//   isBlank(U'\u00A0');                     // a no-break space is a blank
//
// Folding is Unicode's simple case folding (one character to one character) over the Basic Multilingual
// Plane; characters outside it, and those without a case, fold to themselves.

#include <cstddef>
#include <string_view>

namespace Norvale::Tessary::Native {

char32_t foldCase(char32_t c) noexcept;

// The Unicode space separators, the line and paragraph separators, and the controls from tab to carriage
// return and next-line: what the managed runtime trims.
constexpr bool isBlank(char32_t c) noexcept {
  switch (c) {
    case U' ':
    case U'\u0085':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
      return true;
    default:
      return (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A');
  }
}

// The text without the blanks at either end.
template <class Char>
std::basic_string_view<Char> trimBlanks(std::basic_string_view<Char> text) noexcept {
  while (!text.empty() && isBlank(static_cast<char32_t>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && isBlank(static_cast<char32_t>(text.back()))) text.remove_suffix(1);
  return text;
}

// Whether two texts are equal once each character is folded; and their order by folded characters.
template <class Char>
bool equalFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldCase(static_cast<char32_t>(a[i])) != foldCase(static_cast<char32_t>(b[i]))) return false;
  return true;
}
template <class Char>
bool lessFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) noexcept {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    const char32_t p = foldCase(static_cast<char32_t>(a[i]));
    const char32_t q = foldCase(static_cast<char32_t>(b[i]));
    if (p != q) return p < q;
  }
  return a.size() < b.size();
}

}  // namespace Norvale::Tessary::Native
