#include "tessary/runtime/String.h"

#include <atomic>
#include <cstring>
#include <new>
#include <ostream>

#include "tessary/runtime/Exception.h"

namespace System {

// One allocation: the count, the length and the characters, which never change after construction.
struct String::Data {
  std::atomic<int32_t> refs;
  int32_t length;
  char16_t chars[1];

  static Data* make(std::u16string_view text) {
    void* memory = ::operator new(offsetof(Data, chars) + (text.size() + 1) * sizeof(char16_t));
    auto* data = static_cast<Data*>(memory);
    new (&data->refs) std::atomic<int32_t>(1);
    data->length = static_cast<int32_t>(text.size());
    std::memcpy(data->chars, text.data(), text.size() * sizeof(char16_t));
    data->chars[text.size()] = u'\0';
    return data;
  }
};

namespace {

void appendUtf16(std::u16string& out, char32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    out += static_cast<char16_t>(c);
  }
}

std::u16string fromUtf8(std::string_view in) {
  std::u16string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size();) {
    auto lead = static_cast<unsigned char>(in[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    char32_t c = extra <= 0 ? lead : lead & (0x3F >> extra);
    bool valid = extra >= 0 && i + extra < in.size();
    for (int k = 1; valid && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(in[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid || c > 0x10FFFF) {
      out += u'\uFFFD';  // a stray or truncated byte, or a code point past Unicode, stands for itself
      ++i;
      continue;
    }
    appendUtf16(out, c);
    i += extra + 1;
  }
  return out;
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
      out += static_cast<char16_t>(c);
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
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
  }
  return out;
}

std::wstring String::toWide() const {
  std::wstring out;
  auto text = view();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if constexpr (sizeof(wchar_t) == 4) {
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
        c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    out += static_cast<wchar_t>(c);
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
  std::u16string text;
  for (auto part : parts) text += part;
  return String(std::u16string_view(text));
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
