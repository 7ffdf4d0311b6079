/*
 * Checks the layouts that one sample header can be turned into. As in the tests of Consecutive,
 * dateLine takes the line apart first, and the layout calls then arrange the parts. Here nothing
 * is counted up, so the calls can be repeated in whatever order. A sample that cannot be used
 * comes back unchanged from the layouts tried.
 */
#include "morvik/date_followed.h"

#include <gtest/gtest.h>

#include "morvik_test.h"

namespace {

const std::string kTemplate = "1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh";
const std::string kSpace = "\x81\x40";

TEST(DateFollowedTest, Layouts) {
  DateFollowed type(kTemplate);
  ASSERT_EQ(type.dateLine(), 9);
  EXPECT_EQ(type.headerLine(),
            "1 " + kColon + " Name " + kColon + "2010/05/08(Sat) 12:34:56.78 ID:abcdefgh");
  // The post number is filled up to four places, with blanks after it here and before it in
  // commaLine.
  EXPECT_EQ(type.nextDateLine(), "1    ^ 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh  Name");
  EXPECT_EQ(type.commaLine(), ",2010/05/08(Sat) 12:34:56.78,ID:abcdefgh,   1, Name,");
  EXPECT_EQ(type.anchorLine(), "\n>>1" + kSpace);
  EXPECT_EQ(type.nameLine(), kSpace + " Name ID:abcdefgh");
  EXPECT_EQ(type.currentLine, kSpace + " Name ID:abcdefgh");
  EXPECT_EQ(type.spareLine(), "");
  // Nothing advances between calls.
  EXPECT_EQ(type.nextDateLine(), "1    ^ 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh  Name");
  EXPECT_EQ(type.errorText(), "No error");
}

TEST(DateFollowedTest, NumbersAndUnknownId) {
  DateFollowed type("1234 " + kColon + "Nm  " + kColon + "2010/05/08 12:34 " + kColon);
  ASSERT_GT(type.dateLine(), 0);
  // A wide colon in the ID's place counts as an unknown ID.
  EXPECT_EQ(type.idPart, "ID:?");
  // The time is filled to 11 bytes, then one blank separates it from the ID. The name keeps one of
  // its two trailing blanks here and none in commaLine.
  EXPECT_EQ(type.nextDateLine(), "1234 ^ 2010/05/08 12:34       ID:? Nm ");
  EXPECT_EQ(type.commaLine(), ",2010/05/08 12:34      ,ID:?,1234,Nm,");
  EXPECT_EQ(type.headerLine(),
            "1234 " + kColon + "Nm  " + kColon + "2010/05/08 12:34       ID:?");
}

TEST(DateFollowedTest, CheckOnlyValidatesAndKeepsTheLine) {
  DateFollowed type(kTemplate, 1);
  EXPECT_EQ(type.dateLine(), 9);
  EXPECT_EQ(type.headerLine(), kTemplate);
  EXPECT_EQ(type.nextDateLine(), kTemplate);
  EXPECT_EQ(type.commaLine(), kTemplate);
  EXPECT_EQ(type.anchorLine(), kTemplate);
  EXPECT_EQ(type.nameLine(), kTemplate);
}

TEST(DateFollowedTest, UnusableSamplesStayAsTheyAre) {
  for (const std::string line : {"1 Nam^e 2010/05/08 12:34 ID:x", "no header", ""}) {
    DateFollowed type(line);
    // line.empty() is tested first because byte 5 lies outside the empty sample.
    EXPECT_EQ(type.dateLine(), line.empty() || line[5] != '^' ? 0 : 9) << line;
    EXPECT_EQ(type.headerLine(), line);
    EXPECT_EQ(type.nextDateLine(), line);
  }
}

TEST(TrimTrailingBlanks, Cases) {
  struct Case {
    const char* text;
    const char* trimmed;
  };
  // A text of nothing but blanks is kept whole instead of becoming empty.
  const Case cases[] = {{" Name  ", " Name"}, {"a b", "a b"}, {"   ", "   "}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(trimTrailingBlanks(c.text), c.trimmed) << c.text;
}

}  // namespace
