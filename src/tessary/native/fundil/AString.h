#pragma once
// The native wide-character string: an immutable value, empty by default, never null. Copies share one
// counted heap block, so an AString is a single pointer (null when empty) and may be moved bitwise, which Arr
// relies on.
//
//   AString name("Wall – Exterior");  // from UTF-8
//   AString same(L"Wall – Exterior");
//   assert(name == same && name.toUtf8() == "Wall – Exterior");
//
// Threading: an AString may be read, copied and destroyed on any thread; the count is atomic.
// The text may hold embedded NULs when built from a pointer and a length; c_str() then shows only the first part.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "tessary/native/fundil/containers/Relocatable.h"

namespace Norvale::Tessary::Native {

class AString {
 public:
  AString() noexcept = default;
  AString(const wchar_t* text);  // NOLINT(google-explicit-constructor): null gives the empty string
  AString(const wchar_t* text, std::size_t length);
  explicit AString(std::wstring_view text);
  // From UTF-8; malformed sequences become U+FFFD.
  explicit AString(const char* utf8);
  explicit AString(std::string_view utf8);

  AString(const AString& other) noexcept;
  AString(AString&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
  AString& operator=(const AString& other) noexcept;
  AString& operator=(AString&& other) noexcept;
  ~AString();

  const wchar_t* c_str() const noexcept;
  std::size_t size() const noexcept;
  bool empty() const noexcept { return m_block == nullptr; }
  std::wstring_view view() const noexcept { return {c_str(), size()}; }
  std::string toUtf8() const;

  friend bool operator==(const AString& a, const AString& b) noexcept { return a.view() == b.view(); }
  friend auto operator<=>(const AString& a, const AString& b) noexcept { return a.view() <=> b.view(); }

 private:
  struct Block;
  void assign(std::wstring_view text);
  void release() noexcept;

  Block* m_block = nullptr;
};

// Orders strings by their case-folded characters (foldCase in Letters.h), so that strings that differ only in
// letter case are one key.
struct AStringLessNoCase {
  bool operator()(const AString& a, const AString& b) const noexcept;
};

template <>
struct is_relocatable<AString> : std::true_type {};

}  // namespace Norvale::Tessary::Native

template <>
struct std::hash<Norvale::Tessary::Native::AString> {
  std::size_t operator()(const Norvale::Tessary::Native::AString& text) const noexcept {
    return std::hash<std::wstring_view>{}(text.view());
  }
};
