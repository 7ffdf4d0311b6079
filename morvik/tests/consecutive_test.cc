#include "morvik/consecutive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "morvik_test.h"

namespace {

const std::string kTemplate = "1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh";
// 1 ：名無しさん：2010/05/08(土) 12:34:56.78 ID:abcdefgh
const std::string kShiftJisTemplate =
    "1 " + kColon + "\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1" + kColon +
    "2010/05/08(\x93\x79) 12:34:56.78 ID:abcdefgh";

class ConsecutiveTest : public MorvikTest {};

TEST_F(ConsecutiveTest, DateLineResults) {
  struct Case {
    std::string line;
    int result;
  };
  // For a sample that is taken apart, the result is the byte offset of the two-digit year: in
  // kTemplate "10/05/08" starts at byte 9, and in the Shift-JIS sample at 18, since each of its
  // wide characters takes two bytes. The fixed header gives 9 although its "10/" is at byte 10.
  const Case cases[] = {
      {kTemplate, 9},
      {kShiftJisTemplate, 18},
      {"1 N 1/05/", 0},                                        // no hour marker
      {"1 N 10/5/08 12:34:56 ID:x", 0},                        // no month marker
      {"12345 N 2010/05/08(Sat) 12:34:56 ID:abcdefgh", 0},     // five digits
      {"1234 Name 2010/05/08(Sat) 12:34:56 ID:abcdefgh", 12},  // four digits
      {"1 N/12/ 2010/05/08(Sat) 12:34:56 ID:abcdefgh", 0},     // two month markers
      {"1 N 2010/05/08(Sat)12:34 12:34:56 ID:abcdefgh", 0},    // ")12:" and " 12:"
      {"1 N 2010/05/08(Sat) 12:34:56 no id", 0},               // no ID, no colon
      {"1 N 2010/05/08(Sat) 12:34:56 " + kColon, 6},           // colon stands for the ID
      {"x Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh", 0},   // no post number
      {"1/05/08 12:34:56 ID:abcdefgh", 0},                     // date before the line
      {"12/05/08 12:34:56 ID:abcdefgh", 0},                    // date at position 0
      {"1 Nam^e 2010/05/08 12:34 ID:x", 9},                    // fixed header
      {"1 N", 0},                                              // shorter than 8 bytes
      {"", 0},
  };
  for (const Case& c : cases) {
    Consecutive type(c.line);
    EXPECT_EQ(type.dateLine(), c.result) << c.line;
  }
}

// The name keeps the blank before it but not the one after it, and the ID part keeps its leading
// blank too. The blank between weekday and time belongs to no part.
TEST_F(ConsecutiveTest, TakesTheSampleApart) {
  Consecutive type(kTemplate);
  ASSERT_EQ(type.dateLine(), 9);
  EXPECT_EQ(type.postDigits, "1");
  EXPECT_EQ(type.name, " Name");
  EXPECT_EQ(type.date, "2010/05/08");
  EXPECT_EQ(type.weekday, "(Sat)");
  EXPECT_EQ(type.time, "12:34:56.78");
  EXPECT_EQ(type.idPart, " ID:abcdefgh");
}

TEST_F(ConsecutiveTest, FirstHeaders) {
  struct Case {
    std::string line;
    std::string header;
  };
  // The first header is the sample plus one step: post 1 becomes 2, and 12:34:56.78 becomes
  // 12:35:21 without the fraction. Past midnight only the time wraps, so 23:59:50 gives 00:00:15
  // under the same date. A sample may have at most four digits in its number, but counting goes on
  // to 10000. The ID part is filled with blanks to 11 bytes.
  const Case cases[] = {
      {kTemplate, "2 " + kColon + " Name " + kColon + "2010/05/08(Sat) 12:35:21 ID:abcdefgh"},
      {kShiftJisTemplate, "2 " + kColon + "\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1" + kColon +
                              " " + kColon + "2010/05/08(Sat) 12:35:21 ID:abcdefgh"},
      {"1 N 2010/05/08(Sat) 23:59:50 ID:abcdefgh",
       "2 " + kColon + " N " + kColon + "2010/05/08(Sat) 00:00:15 ID:abcdefgh"},
      {"1 N 2010/05/08(Sat) 12:34 ID:abcdefgh",
       "2 " + kColon + " N " + kColon + "2010/05/08(Sat) 12:34:25 ID:abcdefgh"},
      {"007 N 2010/05/08(Sat) 12:34:56 ID:ab",
       "8 " + kColon + " N " + kColon + "2010/05/08(Sat) 12:35:21 ID:ab     "},
      {"9999 N 2010/05/08(Sat) 12:34:56 ID:abcdefgh",
       "10000 " + kColon + " N " + kColon + "2010/05/08(Sat) 12:35:21 ID:abcdefgh"},
      // Without " ID:" the ID part is 11 blanks.
      {"1 " + kColon + "N " + kColon + "2010/05/08 12:34:56",
       "2 " + kColon + "N " + kColon + "2010/05/08 12:35:21           "},
      // A weekday text without a closing parenthesis is dropped; a name keeps its colon.
      {"1 :N 2010/05/08(Sa 12:34:56 ID:x",
       "2 " + kColon + "N " + kColon + "2010/05/08 12:35:21 ID:x      "},
      // The name ends before a posting-date token and before "20yy/".
      {"1" + kColon + "N\x93\x8A\x8D\x65\x93\xFA" "2010/05/08 12:34:56 ID:x",
       "2 " + kColon + "N " + kColon + "2010/05/08 12:35:21 ID:x      "},
      // The time carries over with the calendar: 99 seconds is 1:39.
      {"1 N 2010/05/08(Sat) 12:34:99 ID:x",
       "2 " + kColon + " N " + kColon + "2010/05/08(Sat) 12:36:04 ID:x      "},
  };
  for (const Case& c : cases) {
    Consecutive type(c.line);
    ASSERT_GT(type.dateLine(), 0) << c.line;
    EXPECT_EQ(type.nextDateLine(), c.header) << c.line;
    // The header just returned also stays in currentLine.
    EXPECT_EQ(type.currentLine, c.header);
  }
}

// On both days the clocks change in 2026 in New York, with the template time on the other
// side of the change from the run's moment, each header is 25 seconds after the one before.
// A header that crosses the spring gap lands 25 seconds later in real time.
TEST_F(ConsecutiveTest, HeadersAdvanceBy25SecondsOnDaylightChangeDays) {
  setenv("TZ", "America/New_York", 1);
  tzset();
  struct Case {
    std::time_t now;
    const char* time;
    std::vector<std::string> next;
  };
  const Case cases[] = {
      {1772949600, "12:34:56", {"12:35:21", "12:35:46", "12:36:11"}},  // 03-08 01:00 EST
      {1772992800, "00:34:56", {"00:35:21", "00:35:46", "00:36:11"}},  // 03-08 14:00 EDT
      {1772949600, "01:59:40", {"03:00:05", "03:00:30"}},              // across the gap
      {1793507400, "12:34:56", {"12:35:21", "12:35:46", "12:36:11"}},  // 11-01 00:30 EDT
      {1793556000, "00:34:56", {"00:35:21", "00:35:46", "00:36:11"}},  // 11-01 13:00 EST
  };
  for (const Case& c : cases) {
    platform::setTimeSource([now = c.now] { return now; });
    Consecutive type(std::string("1 N 2026/03/08(Sun) ") + c.time + " ID:abcdefgh");
    ASSERT_GT(type.dateLine(), 0);
    int number = 2;
    for (const std::string& time : c.next) {
      EXPECT_EQ(type.nextDateLine(), std::to_string(number++) + " " + kColon + " N " + kColon +
                                         "2026/03/08(Sun) " + time + " ID:abcdefgh")
          << c.now << " " << c.time;
    }
  }
}

// On both autumn days of 2026 (New York goes back from 2:00 to 1:00, Berlin from 3:00 to
// 2:00), from before the change through two rounds of the day: every header is 25 seconds
// after the one before in real time, but after 23:59:xx, where the time of day starts
// again on the same date. So each round of the day shows every time of the repeated hour
// twice, once in each reading, and every other time once.
TEST_F(ConsecutiveTest, HeadersPassTheRepeatedHourOnceOnAutumnDays) {
  struct Case {
    const char* zone;
    std::time_t now;
    std::string date;
    std::string time;
    int repeatedHour;
  };
  const Case cases[] = {
      {"America/New_York", 1793556000, "2026/11/01(Sun)", "00:58:00", 1},  // 13:00 EST
      {"Europe/Berlin", 1792929600, "2026/10/25(Sun)", "01:58:00", 2},     // 13:00 CET
  };
  for (const Case& c : cases) {
    setenv("TZ", c.zone, 1);
    tzset();
    platform::setTimeSource([now = c.now] { return now; });
    Consecutive type("1 N " + c.date + " " + c.time + " ID:abcdefgh");
    ASSERT_GT(type.dateLine(), 0);
    // The run's day, from its first moment to the next day's.
    std::tm midnight = platform::localTime(c.now);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;
    std::tm nextMidnight = midnight;
    const std::time_t dayStart = platform::makeTime(midnight);
    ++nextMidnight.tm_mday;
    const std::time_t dayEnd = platform::makeTime(nextMidnight);
    // No change comes between midnight and the template's time.
    std::time_t moment = dayStart + 3600 * std::stoi(c.time.substr(0, 2)) +
                         60 * std::stoi(c.time.substr(3, 2));
    // How often each time of day shows in each round: the one that starts at the template's
    // time, the next, whole one and the start of a third.
    std::map<std::string, int> rounds[3];
    int round = 0;
    for (int header = 1; header <= 2 * 3600; ++header) {
      moment += 25;
      if (moment >= dayEnd) {
        moment -= dayEnd - dayStart;
        ++round;
      }
      const std::tm local = platform::localTime(moment);
      char want[9];
      std::snprintf(want, sizeof want, "%02d:%02d:%02d", local.tm_hour, local.tm_min,
                    local.tm_sec);
      const std::string made = type.nextDateLine();
      const std::string time = made.substr(made.find(c.date) + c.date.size() + 1, 8);
      ASSERT_EQ(time, want) << c.zone << " header " << header;
      ++rounds[round][time];
    }
    ASSERT_EQ(round, 2) << c.zone;
    EXPECT_EQ(rounds[1].size(), 86400u / 25) << c.zone;  // every time of the day
    for (int k = 0; k < 2; ++k) {
      for (const auto& [time, count] : rounds[k]) {
        const int hour = std::stoi(time.substr(0, 2));
        EXPECT_EQ(count, hour == c.repeatedHour ? 2 : 1) << c.zone << " " << k << " " << time;
      }
    }
    EXPECT_EQ(rounds[0].begin()->first, c.time.substr(0, 6) + "25") << c.zone;
  }
}

TEST_F(ConsecutiveTest, KanjiWeekdaysBecomeNames) {
  // Sunday to Saturday in Shift-JIS, in the order of names below, as one index serves both arrays.
  // The date is the same for all seven, so the weekday has to come from the text and not from the
  // date.
  const std::string kanji[] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                               "\x96\xD8", "\x8B\xE0", "\x93\x79"};
  const char* names[] = {"(Sun)", "(Mon)", "(Tue)", "(Wed)", "(Thu)", "(Fri)", "(Sat)"};
  for (int day = 0; day < 7; ++day) {
    Consecutive type("1 N 2010/05/08(" + kanji[day] + ") 12:34:56 ID:x");
    ASSERT_EQ(type.dateLine(), 6);
    EXPECT_EQ(type.weekday, names[day]);
  }
}

TEST_F(ConsecutiveTest, FixedOrFailedSampleRepeatsUnchanged) {
  for (const std::string line : {"1 Nam^e 2010/05/08 12:34 ID:x", "no header at all"}) {
    Consecutive type(line);
    type.dateLine();
    for (int k = 0; k < 9; ++k) EXPECT_EQ(type.nextDateLine(), line);
    EXPECT_EQ(type.gapId->drawCount(), 0);
    EXPECT_EQ(type.errorText(), "No error");
  }
}

TEST_F(ConsecutiveTest, RenewsTheIdAfterEverySeventhHeader) {
  // Every number is 5, so every drawn ID is K eight times wherever it starts.
  std::string line;
  for (int k = 0; k < 20; ++k) line += "05 ";
  putFile("fenly.txt", line + "\r\n");
  Consecutive type(kTemplate);
  ASSERT_EQ(type.dateLine(), 9);
  for (int header = 1; header <= 15; ++header) {
    std::string made = type.nextDateLine();
    std::string id = header <= 7 ? " ID:abcdefgh" : " ID:KKKKKKKK";
    EXPECT_EQ(made.substr(made.size() - id.size()), id) << header;
    EXPECT_EQ(made.substr(0, made.find(' ')), std::to_string(header + 1));
  }
  EXPECT_EQ(type.gapId->drawCount(), 2);
  EXPECT_EQ(type.errorText(), "No error");
}

TEST_F(ConsecutiveTest, MissingRandomNumberFileIsOneErrorAndNoId) {
  Consecutive type(kTemplate);
  ASSERT_EQ(type.dateLine(), 9);
  for (int header = 1; header <= 6; ++header) type.nextDateLine();
  EXPECT_EQ(type.errorText(), "No error");
  // The draw belongs to the seventh call itself, so the error is there before the eighth header is
  // asked for.
  type.nextDateLine();
  EXPECT_EQ(type.errorText(), "No error | ifstream in( FENLY_TEXT.c_str(), ios::binary)");
  // The eighth header is post 9, at 12:34:56 plus 8 * 25 = 200 seconds. Without an ID it ends
  // right after the time, with no blanks in its place.
  EXPECT_EQ(type.nextDateLine(),
            "9 " + kColon + " Name " + kColon + "2010/05/08(Sat) 12:38:16");
  // These calls go past 14 and 21, where further IDs are due, and the error must still be listed
  // once.
  for (int header = 9; header <= 21; ++header) type.nextDateLine();
  EXPECT_EQ(type.errorText(), "No error | ifstream in( FENLY_TEXT.c_str(), ios::binary)");
}

TEST(CharacterizableTest, PadsTo11AndCollectsErrors) {
  EXPECT_EQ(Characterizable::padTo11("12:34"), "12:34      ");
  // A text longer than 11 bytes is returned uncut.
  EXPECT_EQ(Characterizable::padTo11("12:34:56.789"), "12:34:56.789");
  Consecutive type(kTemplate);
  EXPECT_EQ(type.appendError("a"), "No error | a");
  EXPECT_EQ(type.appendError("b"), "No error | a | b");
}

}  // namespace

namespace {

TEST(LastPostingDateOffset, FindsTheLastToken) {
  const std::string token = "\x93\x8A\x8D\x65\x93\xFA";
  Zenkaku zenkaku;
  EXPECT_EQ(lastPostingDateOffset(zenkaku, "no token"), -1);
  EXPECT_EQ(lastPostingDateOffset(zenkaku, ""), -1);
  EXPECT_EQ(lastPostingDateOffset(zenkaku, token), 0);
  // The offset counts bytes: 2 for "ab", 6 for the first token and 1 for "c" make 9.
  EXPECT_EQ(lastPostingDateOffset(zenkaku, "ab" + token + "c" + token + "d"), 9);
  EXPECT_EQ(lastPostingDateOffset(zenkaku, token.substr(0, 5)), -1);
}

}  // namespace
