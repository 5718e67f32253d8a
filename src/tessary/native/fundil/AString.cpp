#include "tessary/native/fundil/AString.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "tessary/native/fundil/Letters.h"

namespace Norvale::Tessary::Native {

// The heap block: a count of the AStrings that share it, the length, then the characters and a NUL.
struct AString::Block {
  std::atomic<std::int32_t> refs;
  std::size_t length;

  wchar_t* chars() noexcept { return reinterpret_cast<wchar_t*>(this + 1); }
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point and advances; malformed input yields U+FFFD and skips one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  if (i + extra >= text.size()) {
    ++i;
    return kReplacement;
  }
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return cp;
}

void appendWide(std::wstring& out, char32_t cp) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
      return;
    }
  }
  out.push_back(static_cast<wchar_t>(cp));
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::wstring widened(std::string_view utf8) {
  std::wstring wide;
  wide.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) appendWide(wide, decodeUtf8(utf8, i));
  return wide;
}

}  // namespace

AString::AString(const wchar_t* text) {
  if (text != nullptr) assign(text);
}
AString::AString(const wchar_t* text, std::size_t length) {
  if (text != nullptr) assign({text, length});
}
AString::AString(std::wstring_view text) { assign(text); }
AString::AString(const char* utf8) {
  if (utf8 != nullptr) assign(widened(utf8));
}
AString::AString(std::string_view utf8) { assign(widened(utf8)); }

AString::AString(const AString& other) noexcept : m_block(other.m_block) {
  if (m_block != nullptr) m_block->refs.fetch_add(1, std::memory_order_relaxed);
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the count is raised before the old block is let go
AString& AString::operator=(const AString& other) noexcept {
  Block* const shared = other.m_block;  // read first: other may be *this
  if (shared != nullptr) shared->refs.fetch_add(1, std::memory_order_relaxed);
  release();
  m_block = shared;
  return *this;
}

AString& AString::operator=(AString&& other) noexcept {
  if (this != &other) {
    release();
    m_block = other.m_block;
    other.m_block = nullptr;
  }
  return *this;
}

AString::~AString() { release(); }

void AString::assign(std::wstring_view text) {
  if (text.empty()) return;
  if (text.size() > (SIZE_MAX - sizeof(Block)) / sizeof(wchar_t) - 1) throw std::length_error("AString too long");
  void* memory = ::operator new(sizeof(Block) + (text.size() + 1) * sizeof(wchar_t));
  m_block = new (memory) Block{{1}, text.size()};
  std::memcpy(m_block->chars(), text.data(), text.size() * sizeof(wchar_t));
  m_block->chars()[text.size()] = L'\0';
}

void AString::release() noexcept {
  if (m_block != nullptr && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    m_block->~Block();
    ::operator delete(m_block);
  }
  m_block = nullptr;
}

const wchar_t* AString::c_str() const noexcept { return m_block != nullptr ? m_block->chars() : L""; }

std::size_t AString::size() const noexcept { return m_block != nullptr ? m_block->length : 0; }

std::string AString::toUtf8() const {
  std::string out;
  const std::wstring_view text = view();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto cp = static_cast<char32_t>(text[i]);
    if constexpr (sizeof(wchar_t) == 2) {
      if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
      }
    }
    appendUtf8(out, cp);
  }
  return out;
}

bool AStringLessNoCase::operator()(const AString& a, const AString& b) const noexcept {
  return lessFolded(a.view(), b.view());
}

}  // namespace Norvale::Tessary::Native
