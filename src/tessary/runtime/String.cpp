#include "tessary/runtime/String.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <ostream>

#include "tessary/runtime/Exception.h"

namespace System {

namespace {

// The length of a text of this many code units; a managed string counts them in 32 bits, so a longer text is
// refused before anything is allocated for it. The exception keeps its class's message: building a text of
// our own here would come back to this check.
int32_t checkedLength(std::size_t units) {
  if (units > static_cast<std::size_t>(INT32_MAX)) throw OutOfMemoryException();
  return static_cast<int32_t>(units);
}

}  // namespace

// One allocation: the count, the length and the characters, which never change after construction.
struct String::Data {
  std::atomic<int32_t> refs;
  int32_t length;
  char16_t chars[1];

  // Room for `units` characters and the terminating NUL, which is already written.
  static Data* allocate(std::size_t units) {
    const int32_t length = checkedLength(units);
    void* memory = ::operator new(offsetof(Data, chars) + (units + 1) * sizeof(char16_t));
    auto* data = static_cast<Data*>(memory);
    new (&data->refs) std::atomic<int32_t>(1);
    data->length = length;
    data->chars[units] = u'\0';
    return data;
  }
  static Data* make(std::u16string_view text) {
    Data* data = allocate(text.size());
    std::memcpy(data->chars, text.data(), text.size() * sizeof(char16_t));
    return data;
  }
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A code point as UTF-16; one that Unicode doesn't have (a surrogate, or past U+10FFFF) becomes U+FFFD.
void appendUtf16(std::u16string& out, char32_t c) {
  if (isSurrogate(c) || c > 0x10FFFF) c = kReplacement;
  if (c >= 0x10000) {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    out += static_cast<char16_t>(c);
  }
}

// Decodes one code point of UTF-8 and advances past it. A stray or truncated byte, an overlong form, an encoded
// surrogate or a code point past Unicode yields U+FFFD and skips one byte, as the native strings do.
char32_t decodeUtf8(std::string_view in, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(in[i]);
  std::size_t extra = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  bool valid = i + extra < in.size();
  for (std::size_t k = 1; valid && k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(in[i + k]);
    valid = (next & 0xC0) == 0x80;
    c = (c << 6) | (next & 0x3F);
  }
  if (!valid || c < minimum || c > 0x10FFFF || isSurrogate(c)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return c;
}

std::u16string fromUtf8(std::string_view in) {
  std::u16string out;
  out.reserve(std::min<std::size_t>(in.size(), static_cast<std::size_t>(INT32_MAX) + 1));
  for (std::size_t i = 0; i < in.size();) appendUtf16(out, decodeUtf8(in, i));
  return out;
}

// Calls take(code point) for each code point of the text; a lone surrogate is U+FFFD.
template <class Take>
void forEachCodePoint(std::u16string_view text, Take take) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (isSurrogate(c)) {
      c = kReplacement;
    }
    take(c);
  }
}

}  // namespace

String::String(const char* utf8) : data_(utf8 ? Data::make(fromUtf8(utf8)) : nullptr) {}
String::String(std::string_view utf8) : data_(Data::make(fromUtf8(utf8))) {}
String::String(const char16_t* text) : data_(text ? Data::make(text) : nullptr) {}
String::String(std::u16string_view text) : data_(Data::make(text)) {}

String String::fromWide(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    if constexpr (sizeof(wchar_t) == 2) {
      out += static_cast<char16_t>(c);  // already UTF-16
    } else {
      appendUtf16(out, static_cast<char32_t>(c));
    }
  }
  return String(std::u16string_view(out));
}

String::String(const String& other) noexcept : data_(other.data_) {
  if (data_) data_->refs.fetch_add(1, std::memory_order_relaxed);
}

String::~String() {
  if (data_ && data_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(data_);
}

int32_t String::get_Length() const noexcept { return data_ ? data_->length : 0; }

char16_t String::operator[](int32_t index) const {
  if (index < 0 || index >= get_Length()) throw IndexOutOfRangeException();
  return data_->chars[index];
}

std::u16string_view String::view() const noexcept {
  return data_ ? std::u16string_view(data_->chars, data_->length) : std::u16string_view();
}

std::string String::toUtf8() const {
  std::string out;
  auto text = view();
  out.reserve(text.size());
  forEachCodePoint(text, [&](char32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  });
  return out;
}

std::wstring String::toWide() const {
  std::wstring out;
  auto text = view();
  out.reserve(text.size());
  if constexpr (sizeof(wchar_t) == 2) {
    out.assign(text.begin(), text.end());  // already UTF-16
  } else {
    forEachCodePoint(text, [&](char32_t c) { out += static_cast<wchar_t>(c); });
  }
  return out;
}

int32_t String::GetHashCode() const noexcept {
  if (!data_) return 0;
  uint32_t hash = 2166136261U;  // FNV-1a over the code units: stable across runs
  for (char16_t c : view()) {
    hash = (hash ^ (c & 0xFF)) * 16777619U;
    hash = (hash ^ (c >> 8)) * 16777619U;
  }
  return static_cast<int32_t>(hash);
}

String String::operator+(const String& other) const { return Concat({view(), other.view()}); }

String String::Concat(std::initializer_list<std::u16string_view> parts) {
  std::size_t units = 0;
  for (auto part : parts) units += std::min<std::size_t>(part.size(), static_cast<std::size_t>(INT32_MAX) + 1);
  Data* data = Data::allocate(units);
  char16_t* next = data->chars;
  for (auto part : parts) {
    std::memcpy(next, part.data(), part.size() * sizeof(char16_t));
    next += part.size();
  }
  return String(data);
}

bool operator==(const String& a, const String& b) noexcept {
  if (a.data_ == b.data_) return true;
  if (!a.data_ || !b.data_) return false;
  return a.view() == b.view();
}

bool operator<(const String& a, const String& b) noexcept {
  if (!a.data_ || !b.data_) return !a.data_ && b.data_;
  return a.view() < b.view();
}

std::ostream& operator<<(std::ostream& out, const String& s) { return out << s.toUtf8(); }

}  // namespace System
