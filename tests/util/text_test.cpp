#include <gtest/gtest.h>

#include "util/text.h"

using namespace tavro;

TEST(TextBasics, CopyIsSafePastTheEnd) {
  EXPECT_EQ(Copy(u"ABCDEF", 2, 3), u"BCD");
  EXPECT_EQ(Copy(u"ABC", 3, 10), u"C");
  EXPECT_EQ(Copy(u"ABC", 4, 1), u"");
  EXPECT_EQ(Copy(u"ABC", 0, 2), u"AB");
  EXPECT_EQ(Copy(u"ABC", 1, -1), u"");
}

TEST(TextBasics, Cp1252RoundTrip) {
  EXPECT_EQ(NativeStringToAnsi(u"ç€"), std::string("\xE7\x80"));
  EXPECT_EQ(AnsiToNativeString("\xE7\x80"), u"ç€");
  EXPECT_EQ(NativeStringToAnsi(u"a\u4E2Db"), "a?b");
}
