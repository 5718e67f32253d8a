/*
 * Checks how a Guid is parsed, printed, laid out as bytes, generated and ordered. Most tests
 * measure against one sample value, built from its numeric fields so that it does not depend on
 * the parser. Random values then repeat the round trips through bytes and text.
 */
#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

#include "tessary/runtime/Exception.h"
#include "tessary/runtime/Guid.h"

using namespace System;

namespace {
// All sixteen bytes differ, so a swapped or misplaced one shows up in any comparison.
const Guid kSample(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff);
}

TEST(Guid, AcceptsTheDashedBracedAndBareFormsInEitherCase) {
  const char* forms[] = {
      "00112233-4455-6677-8899-aabbccddeeff",   "{00112233-4455-6677-8899-aabbccddeeff}",
      "00112233445566778899aabbccddeeff",       "00112233-4455-6677-8899-AABBCCDDEEFF",
      "{00112233-4455-6677-8899-AaBbCcDdEeFf}",
  };
  for (const char* form : forms) {
    EXPECT_EQ(Guid(String(form)), kSample) << form;
  }
  EXPECT_EQ(kSample.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(Guid, MalformedTextRaisesFormatException) {
  // Several entries have the right length of 36 and fail only on content, such as the misplaced
  // dash and the 0x prefix. The last one is 36 bytes in UTF-8 but only 35 characters.
  const char* malformed[] = {
      "",
      "00112233-4455-6677-8899-aabbccddeef",     // a digit short
      "00112233-4455-6677-8899-aabbccddeeff0",   // a digit over
      "00112233-4455-6677-8899-aabbccddeefg",    // not hex
      "0011223-34455-6677-8899-aabbccddeeff",    // dash out of place
      "00112233+4455-6677-8899-aabbccddeeff",    // not a dash
      "{00112233-4455-6677-8899-aabbccddeeff",   // unbalanced brace
      "(00112233-4455-6677-8899-aabbccddeeff)",  // parentheses are not a form we take
      "{00112233445566778899aabbccddeeff}",      // braces around the bare form
      "0011223344556677-8899aabbccddeeff",       // a dash in the bare form
      " 00112233-4455-6677-8899-aabbccddeeff",   // padding
      "0x112233-4455-6677-8899-aabbccddeeff",
      "00112233-4455-6677-8899-aabbccddee\xC3\xA9",  // a non-ASCII character
  };
  for (const char* text : malformed) {
    EXPECT_THROW(Guid{String(text)}, FormatException) << text;
  }
  // A null String is a missing argument, unlike the empty text above, which is a format error. The
  // braces matter: with parentheses the statement would declare a function named String and throw
  // nothing.
  EXPECT_THROW(Guid{String()}, ArgumentNullException);
}

TEST(Guid, ByteArrayHasTheFirstThreeFieldsLittleEndian) {
  // The field 0x00112233 is stored as 33 22 11 00, while the last eight bytes keep the order in
  // which they are printed.
  const std::array<uint8_t, 16> expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                            0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
  EXPECT_EQ(kSample.ToByteArray(), expected);
  EXPECT_EQ(Guid(expected), kSample);
  EXPECT_EQ(kSample.a(), 0x00112233u);
  EXPECT_EQ(kSample.b(), 0x4455);
  EXPECT_EQ(kSample.c(), 0x6677);
  EXPECT_EQ(kSample.tail()[0], 0x88);
  EXPECT_EQ(kSample.tail()[7], 0xff);

  for (int i = 0; i < 50; ++i) {
    Guid random = Guid::NewGuid();
    EXPECT_EQ(Guid(random.ToByteArray()), random);
    EXPECT_EQ(Guid(random.ToString()), random);
  }
}

TEST(Guid, NewGuidIsRandomVersionFour) {
  std::unordered_set<Guid> seen;
  for (int i = 0; i < 1000; ++i) {
    Guid g = Guid::NewGuid();
    std::string text = g.ToString().toUtf8();
    // Dashes stand at positions 8, 13, 18 and 23, so 14 is the first digit of the third group, the
    // version. Position 19 opens the fourth group, whose top two bits must be 10, which allows
    // only 8, 9, a or b.
    ASSERT_EQ(text[14], '4') << text;
    ASSERT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    seen.insert(g);
  }
  // With 122 random bits, a repeat among 1000 values is too unlikely to make this fail by chance.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, EmptyOrderAndHash) {
  EXPECT_EQ(Guid::Empty, Guid());
  EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_NE(Guid::NewGuid(), Guid::Empty);

  // Field by field: a decides before b, whatever the bytes' order in memory.
  EXPECT_LT(Guid(1, 0xffff, 0, 0, 0, 0, 0, 0, 0, 0, 0), Guid(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  // Within the last eight bytes the earlier one decides: 1 in the first outweighs 9 in the last.
  EXPECT_LT(Guid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9), Guid(1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0));
  // A value must not sort before itself, or ordered containers and sorting would break.
  EXPECT_FALSE(kSample < kSample);

  Guid copy(kSample.ToString());
  EXPECT_EQ(copy.GetHashCode(), kSample.GetHashCode());
  EXPECT_EQ(std::hash<Guid>{}(copy), std::hash<Guid>{}(kSample));
}
