// The managed string: immutable UTF-16 text, or null.
//
//   String name = "Level 1";          // from a literal (UTF-8) or u"Level 1"
//   if (name == nullptr) ...          // null is a value of its own, unlike ""
//   std::cout << name;                // printed as UTF-8; null prints nothing
//
// A String is a handle to a shared, counted buffer, so copies are cheap and may cross threads. Its length is
// counted in 32 bits: building a longer text raises OutOfMemoryException. Malformed input in any encoding (an
// overlong or truncated UTF-8 form, an encoded or lone surrogate, a wide character past U+10FFFF) becomes U+FFFD
// on the way in and on the way out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

namespace System {

class String {
 public:
  String() noexcept = default;  // null
  String(std::nullptr_t) noexcept {}
  String(const char* utf8);
  String(std::string_view utf8);
  String(const char16_t* text);
  String(std::u16string_view text);
  static String fromWide(std::wstring_view text);

  String(const String& other) noexcept;
  String(String&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
  String& operator=(String other) noexcept {
    std::swap(data_, other.data_);
    return *this;
  }
  ~String();

  bool IsNull() const noexcept { return data_ == nullptr; }
  static bool IsNullOrEmpty(const String& s) noexcept { return s.get_Length() == 0; }
  int32_t get_Length() const noexcept;
  char16_t operator[](int32_t index) const;  // IndexOutOfRangeException outside the text

  std::u16string_view view() const noexcept;  // empty for null
  std::string toUtf8() const;
  std::wstring toWide() const;

  int32_t GetHashCode() const noexcept;  // 0 for null; equal texts, equal codes
  String operator+(const String& other) const;
  static String Concat(std::initializer_list<std::u16string_view> parts);

  friend bool operator==(const String& a, const String& b) noexcept;
  friend bool operator==(const String& a, std::nullptr_t) noexcept { return a.IsNull(); }
  friend bool operator==(const String& a, const char* utf8) { return a == String(utf8); }
  friend bool operator==(const String& a, const std::string& utf8) { return a == String(std::string_view(utf8)); }
  // Ordinal order; null first.
  friend bool operator<(const String& a, const String& b) noexcept;

 private:
  struct Data;
  explicit String(Data* data) noexcept : data_(data) {}
  Data* data_ = nullptr;
};

std::ostream& operator<<(std::ostream& out, const String& s);

}  // namespace System

template <>
struct std::hash<System::String> {
  std::size_t operator()(const System::String& s) const noexcept { return static_cast<std::size_t>(s.GetHashCode()); }
};
