#include "tessary/native/fundil/AString.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace Norvale::Tessary::Native {
namespace {

static_assert(sizeof(AString) == sizeof(void*));
static_assert(is_relocatable_v<AString>);

TEST(AString, EmptyIsTheDefaultAndNeverNull) {
  for (const AString& empty : {AString(), AString(static_cast<const wchar_t*>(nullptr)), AString(""), AString(L"")}) {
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
  EXPECT_NE(withNul, AString(L"a"));
  EXPECT_EQ(withNul.toUtf8(), std::string("a\0b", 3));
}

TEST(AString, CopiesAndAssignmentsKeepTheirOwnValue) {
  AString a(L"first");
  AString b = a;
  AString c(L"other");
  c = b;
  a = AString(L"changed");
  b = std::move(c);
  EXPECT_EQ(a, AString(L"changed"));
  EXPECT_EQ(b, AString(L"first"));
  const AString& same = a;
  a = same;
  EXPECT_EQ(a, AString(L"changed"));
}

TEST(AString, OrdersAndHashesByCharacters) {
  EXPECT_LT(AString(L"Apple"), AString(L"apple"));
  EXPECT_LT(AString(L"wall"), AString(L"walls"));
  std::unordered_set<AString> set{AString(L"x"), AString("x"), AString(L"y")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(AStringLessNoCase, IgnoresLetterCase) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool less;
    bool greater;
  };
  const Case cases[] = {
      {L"wall", L"WALL", false, false},
      {L"apple", L"Banana", true, false},
      {L"Wall", L"walls", true, false},
      {L"", L"a", true, false},
  };
  const AStringLessNoCase less;
  for (const Case& c : cases) {
    EXPECT_EQ(less(AString(c.a), AString(c.b)), c.less) << c.a << " " << c.b;
    EXPECT_EQ(less(AString(c.b), AString(c.a)), c.greater) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace Norvale::Tessary::Native
