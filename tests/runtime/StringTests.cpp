#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "tessary/runtime/Exception.h"
#include "tessary/runtime/String.h"

using namespace System;

TEST(String, Utf8RoundTripsAndCountsUtf16Units) {
  struct Case {
    const char* utf8;
    int32_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"Level 1", 7},
      {"caf\xC3\xA9", 4},       // two-byte sequence
      {"\xE2\x82\xAC 5", 3},    // three-byte sequence
      {"\xF0\x9F\x98\x80", 2},  // outside the BMP: a surrogate pair
      {"a\xF0\x9D\x84\x9E"
       "b\xF0\x9F\x8F\xA0",
       6},  // several of them
  };
  for (const Case& c : cases) {
    String s(c.utf8);
    EXPECT_EQ(s.get_Length(), c.length) << c.utf8;
    EXPECT_EQ(s.toUtf8(), c.utf8);
    EXPECT_EQ(String(s.view()), s);
    EXPECT_EQ(String::fromWide(s.toWide()), s);
  }
  EXPECT_EQ(String("\xF0\x9F\x98\x80").view(), std::u16string_view(u"\U0001F600"));
}

TEST(String, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* utf8;
    std::u16string_view text;
  };
  const Case cases[] = {
      {"a\x80"
       "b",
       u"a\uFFFDb"},                                      // a stray continuation byte
      {"\xE2\x82", u"\uFFFD\uFFFD"},                      // truncated at the end
      {"\xC3(", u"\uFFFD("},                              // a lead without its continuation
      {"\xF7\xBF\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},                // the last code point is fine
      {"Wall\xC0\x80"
       "Door",
       u"Wall\uFFFD\uFFFDDoor"},                          // an overlong NUL
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // an overlong slash
      {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // an overlong U+FFFF
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded high surrogate
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},            // an encoded low surrogate
      {"\xED\x9F\xBF", u"\uD7FF"},                        // the code point before them is fine
  };
  for (const Case& c : cases) EXPECT_EQ(String(c.utf8).view(), c.text) << c.utf8;
}

// What can't be said in the target encoding becomes U+FFFD on the way out too, and a wide character past
// Unicode becomes one on the way in, never a malformed pair.
TEST(String, LoneSurrogatesAndCodePointsPastUnicodeBecomeReplacementCharacters) {
  struct Case {
    std::u16string_view text;
    const char* utf8;
    std::wstring_view wide;
  };
  const Case cases[] = {
      {u"a\xD800z", "a\xEF\xBF\xBDz", L"a\uFFFDz"},                    // a high surrogate alone
      {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD", L"\uFFFD\uFFFD"},  // a pair in the wrong order
      {u"\xD800", "\xEF\xBF\xBD", L"\uFFFD"},                          // a high surrogate at the end
      {u"\U0001F600", "\xF0\x9F\x98\x80", L"\U0001F600"},              // a well-formed pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String(c.text).toUtf8(), c.utf8);
    EXPECT_EQ(String(c.text).toWide(), c.wide);
  }
  if constexpr (sizeof(wchar_t) == 4) {
    const wchar_t beyond[] = {L'a', static_cast<wchar_t>(0x110000), static_cast<wchar_t>(0xD800), L'z'};
    EXPECT_EQ(String::fromWide(std::wstring_view(beyond, 4)).view(), u"a\uFFFD\uFFFDz");
  }
}

TEST(String, NullIsNotEmpty) {
  String null;
  String empty("");
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_FALSE(null == empty);
  EXPECT_TRUE(null == nullptr);
  EXPECT_FALSE(empty == nullptr);
  EXPECT_TRUE(String::IsNullOrEmpty(null));
  EXPECT_TRUE(String::IsNullOrEmpty(empty));
  EXPECT_TRUE(String(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_TRUE(null < empty);
  EXPECT_FALSE(empty < null);
  EXPECT_EQ(null.GetHashCode(), 0);

  std::ostringstream out;
  out << null << '|' << String("x");
  EXPECT_EQ(out.str(), "|x");
}

TEST(String, EqualTextsHaveEqualHashesWhateverTheirOrigin) {
  String fromUtf8("W\xC3\xA4nde");
  String fromUtf16(u"W\u00E4nde");
  String joined = String("W\xC3\xA4") + String("nde");
  EXPECT_EQ(fromUtf8, fromUtf16);
  EXPECT_EQ(fromUtf8, joined);
  EXPECT_EQ(fromUtf8.GetHashCode(), fromUtf16.GetHashCode());
  EXPECT_EQ(fromUtf8.GetHashCode(), joined.GetHashCode());
  EXPECT_EQ(std::hash<String>{}(fromUtf8), std::hash<String>{}(joined));
  EXPECT_NE(String("ab").GetHashCode(), String("ba").GetHashCode());
}

TEST(String, IndexingIsChecked) {
  String s("ab");
  EXPECT_EQ(s[1], u'b');
  EXPECT_THROW(s[2], IndexOutOfRangeException);
  EXPECT_THROW(s[-1], IndexOutOfRangeException);
  EXPECT_THROW(String()[0], IndexOutOfRangeException);
}

// A text of 2^31 code units has no length a managed string can give, and is refused before anything is
// allocated for it. The texts are views of untouched pages, so the test needs address space, not memory.
TEST(String, ATextLongerThanALengthCanCountIsRefused) {
  constexpr std::size_t kUnits = std::size_t{1} << 31;
  void* pages = mmap(nullptr, kUnits * sizeof(char16_t), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  const std::u16string_view longest(static_cast<const char16_t*>(pages), kUnits - 1);
  const std::u16string_view tooLong(static_cast<const char16_t*>(pages), kUnits);
  EXPECT_THROW(String{tooLong}, OutOfMemoryException);
  EXPECT_THROW(String::Concat({longest, u"x"}), OutOfMemoryException);
  EXPECT_THROW(String::Concat({tooLong, tooLong, tooLong}), OutOfMemoryException);
  EXPECT_THROW(String::Concat({tooLong, tooLong, tooLong, tooLong, tooLong}), OutOfMemoryException)
      << "no sum wraps around";
  munmap(pages, kUnits * sizeof(char16_t));
}
