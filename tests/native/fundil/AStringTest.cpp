/*
 * Pins down what AString promises: conversion between UTF-8 and wide characters, embedded nuls,
 * value semantics, ordering and hashing. The conversion tests run tables of inputs through the
 * constructors and read the result back with view() or toUtf8(). The last two tests turn to letter
 * case, first with AStringLessNoCase on whole strings and then with foldCase on single code
 * points. No state is shared between the tests, so they can run in any order.
 */
#include "tessary/native/fundil/AString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "tessary/native/fundil/Letters.h"

namespace Norvale::Tessary::Native {
namespace {

// Containers may move an AString by copying its bytes, so it must not come to hold a pointer into
// itself.
static_assert(sizeof(AString) == sizeof(void*));
static_assert(is_relocatable_v<AString>);

TEST(AString, EmptyIsTheDefaultAndNeverNull) {
  // The cast names the wide constructor for the null case; a bare nullptr would not say which
  // character type is meant.
  for (const AString& empty : {AString(), AString(static_cast<const wchar_t*>(nullptr)), AString(""), AString(L"")}) {
    // This has to stop the test on failure, because the next line reads through the pointer.
    ASSERT_NE(empty.c_str(), nullptr);
    EXPECT_EQ(empty.c_str()[0], L'\0');
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.toUtf8(), "");
  }
}

TEST(AString, Utf8RoundTripsThroughWideCharacters) {
  struct Case {
    const char* utf8;
    std::wstring wide;
  };
  // The last row keeps U+1F600 in one wchar_t, so it needs a wchar_t wider than 16 bits; a 16-bit
  // one would be left with 0xF600.
  const Case cases[] = {
      {"Wall", L"Wall"},
      {"Wall \xE2\x80\x93 Exterior", L"Wall \u2013 Exterior"},
      {"\xE5\xA2\x99", L"\u5899"},
      {"smile \xF0\x9F\x98\x80", std::wstring(L"smile ") + static_cast<wchar_t>(0x1F600)},
  };
  for (const Case& c : cases) {
    const AString fromUtf8(c.utf8);
    EXPECT_EQ(fromUtf8.view(), c.wide) << c.utf8;
    EXPECT_EQ(fromUtf8, AString(c.wide.c_str())) << c.utf8;
    EXPECT_EQ(fromUtf8.toUtf8(), c.utf8);
  }
}

TEST(AString, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::wstring wide;
  };
  // In these rows each undecodable byte gives one U+FFFD: the three bytes of the encoded surrogate
  // give three, not one for the whole sequence. Valid neighbours such as the a and the z are kept.
  const Case cases[] = {
      {"a\xC3", L"a\uFFFD"},                              // truncated sequence
      {"\x80z", L"\uFFFDz"},                              // lone continuation byte
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // overlong encoding
      {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(AString(std::string_view(c.utf8)).view(), c.wide) << c.utf8;
}

TEST(AString, KeepsEmbeddedNulsWhenGivenALength) {
  const AString withNul(L"a\0b", 3);
  EXPECT_EQ(withNul.size(), 3u);
  EXPECT_EQ(withNul.c_str()[1], L'\0');
  EXPECT_EQ(withNul.c_str()[2], L'b');
  // A comparison that stopped at the first nul would see "a" on both sides and call them equal.
  EXPECT_NE(withNul, AString(L"a"));
  EXPECT_EQ(withNul.toUtf8(), std::string("a\0b", 3));
}

TEST(AString, CopiesAndAssignmentsKeepTheirOwnValue) {
  AString a(L"first");
  AString b = a;
  AString c(L"other");
  c = b;
  a = AString(L"changed");
  // The text "first" went from a to b and on to c, so b gets back the value it had, and a must
  // still hold "changed".
  b = std::move(c);
  EXPECT_EQ(a, AString(L"changed"));
  EXPECT_EQ(b, AString(L"first"));
  // Going through a reference tests self-assignment without writing a = a, which compilers may
  // warn about.
  const AString& same = a;
  a = same;
  EXPECT_EQ(a, AString(L"changed"));
}

TEST(AString, OrdersAndHashesByCharacters) {
  EXPECT_LT(AString(L"Apple"), AString(L"apple"));
  EXPECT_LT(AString(L"wall"), AString(L"walls"));
  // The two x strings come from different constructors but must hash and compare alike, so three
  // values leave two entries.
  std::unordered_set<AString> set{AString(L"x"), AString("x"), AString(L"y")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(AStringLessNoCase, IgnoresLetterCase) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    // These are the results with the arguments in the given and in the swapped order. Both false
    // means the strings are equivalent, which an ordered set treats as duplicates.
    bool less;
    bool greater;
  };
  const Case cases[] = {
      {L"wall", L"WALL", false, false},
      {L"apple", L"Banana", true, false},
      {L"Wall", L"walls", true, false},
      {L"", L"a", true, false},
      {L"\u00C4rger", L"\u00E4rger", false, false},                              // Latin-1
      {L"\u0141\u00F3d\u017A", L"\u0142\u00D3D\u0179", false, false},            // Latin Extended-A
      {L"\u039F\u0394\u039F\u03A3", L"\u03BF\u03B4\u03BF\u03C2", false, false},  // Greek, with a final sigma
      {L"\u041C\u041E\u0421\u041A\u0412\u0410", L"\u043C\u043E\u0441\u043A\u0432\u0430", false, false},  // Cyrillic
      {L"\u00C4pfel", L"\u00E4pfel und Birnen", true, false},
      {L"Zebra", L"\u00E4pfel", true, false},  // folded letters keep their code order: z before ä
  };
  const AStringLessNoCase less;
  for (const Case& c : cases) {
    EXPECT_EQ(less(AString(c.a), AString(c.b)), c.less) << c.a << " " << c.b;
    EXPECT_EQ(less(AString(c.b), AString(c.a)), c.greater) << c.a << " " << c.b;
  }
}

TEST(Letters, FoldEveryCasedLetterOfTheBlocksInUse) {
  struct Case {
    // The first member is the letter to fold and the second the expected result; the first need
    // not be a capital, as the final sigma U+03C2 folding to U+03C3 shows.
    char32_t upper, lower;
  } cases[] = {
      {U'A', U'a'},           {U'Z', U'z'},           {U'\u00C0', U'\u00E0'}, {U'\u00DE', U'\u00FE'},
      {U'\u0178', U'\u00FF'}, {U'\u0100', U'\u0101'}, {U'\u017D', U'\u017E'}, {U'\u01C4', U'\u01C6'},
      {U'\u01C5', U'\u01C6'}, {U'\u0243', U'\u0180'}, {U'\u0391', U'\u03B1'}, {U'\u03A9', U'\u03C9'},
      {U'\u03C2', U'\u03C3'}, {U'\u0386', U'\u03AC'}, {U'\u0400', U'\u0450'}, {U'\u042F', U'\u044F'},
      {U'\u0460', U'\u0461'}, {U'\u04C0', U'\u04CF'}, {U'\u0531', U'\u0561'}, {U'\u1E00', U'\u1E01'},
      {U'\u1F08', U'\u1F00'}, {U'\u2126', U'\u03C9'}, {U'\uFF21', U'\uFF41'},
  };
  auto fold = [](char32_t c) { return static_cast<std::uint32_t>(foldCase(c)); };
  for (const Case& c : cases) {
    EXPECT_EQ(fold(c.upper), static_cast<std::uint32_t>(c.lower)) << std::hex << static_cast<std::uint32_t>(c.upper);
    // The target of a fold must fold to itself, or two spellings of a letter could still differ
    // after folding.
    EXPECT_EQ(fold(c.lower), static_cast<std::uint32_t>(c.lower)) << std::hex << static_cast<std::uint32_t>(c.lower);
  }
  // One code point goes in and one comes out, so U+00DF cannot become "ss" and stays as it is.
  for (char32_t uncased : {U'0', U'@', U'\u00DF', U'\u00D7', U'\u0130', U'\u4E2D', U'\U0001D400'})
    EXPECT_EQ(fold(uncased), static_cast<std::uint32_t>(uncased)) << std::hex << static_cast<std::uint32_t>(uncased);
  // Folding twice must equal folding once over the whole 16-bit range. ASSERT stops at the first
  // failure instead of reporting thousands, and a 16-bit counter would never leave this loop.
  for (char32_t c = 0; c <= 0xFFFF; ++c) ASSERT_EQ(fold(fold(c)), fold(c)) << std::hex << static_cast<std::uint32_t>(c);
}

}  // namespace
}  // namespace Norvale::Tessary::Native
