#include "morvik/local_calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace {

// Sets the local time zone for its lifetime.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (hadZone_) {
      setenv("TZ", oldZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

class LocalCalendarTest : public ::testing::TestWithParam<const char*> {
 private:
  ScopedZone zone_{GetParam()};
};

// One calendar walks through days around both daylight changes of 2026 with the times of
// day morvik asks for, in range and beyond it; each answer must be makeTime's.
TEST_P(LocalCalendarTest, AgreesWithMakeTimeAcrossDaylightChanges) {
  const std::time_t days[] = {
      1774656000,  // 2026-03-28 00:00 UTC, the day before Europe's spring change
      1774742400,  // 2026-03-29
      1773014400,  // 2026-03-09, the day after America's
      1772928000,  // 2026-03-08
      1792886400,  // 2026-10-25, Europe's autumn change
      1793664000,  // 2026-11-03
      1793491200,  // 2026-11-01, America's
      1797935407,  // 2026-12-22 10:30:07
  };
  const int times[][3] = {{0, 0, 0},   {1, 59, 59}, {2, 0, 0},   {2, 30, 0},  {3, 0, 25},
                          {12, 34, 56}, {23, 59, 50}, {99, 99, 99}, {0, 0, 99}, {1, 30, 0}};
  LocalCalendar calendar;
  for (std::time_t day : days) {
    for (const auto& time : times) {
      for (int step = 0; step < 2; ++step) {  // a second pass meets a warm cache
        std::tm asked = platform::localTime(day + step * 3600);
        asked.tm_hour = time[0];
        asked.tm_min = time[1];
        asked.tm_sec = time[2];
        std::tm expected = asked;
        std::tm got = asked;
        const std::time_t want = platform::makeTime(expected);
        EXPECT_EQ(calendar.toTime(got), want)
            << GetParam() << " " << day << " " << time[0] << ":" << time[1];
        EXPECT_EQ(got.tm_hour, expected.tm_hour);
        EXPECT_EQ(got.tm_mday, expected.tm_mday);
        EXPECT_EQ(got.tm_isdst, expected.tm_isdst);
      }
    }
  }
}

// With the flag left to the calendar (-1) the answer is makeTime's, but in a fold, where
// both readings of the wall clock are right, the calendar may take the other one.
TEST_P(LocalCalendarTest, LeavesTheFlagToTheCalendarWhenAskedTo) {
  const std::time_t days[] = {1772928000, 1772949600, 1772992800, 1793491200, 1793507400,
                              1793556000, 1774742400, 1792886400};
  const int times[][3] = {{0, 0, 0},   {1, 0, 25}, {1, 30, 0},  {1, 59, 50}, {2, 30, 0},
                          {3, 0, 15}, {12, 34, 56}, {23, 59, 50}, {0, 0, 99}};
  LocalCalendar calendar;
  for (std::time_t day : days) {
    for (const auto& time : times) {
      std::tm asked = platform::localTime(day);
      asked.tm_hour = time[0];
      asked.tm_min = time[1];
      asked.tm_sec = time[2];
      asked.tm_isdst = -1;
      std::tm expected = asked;
      std::tm got = asked;
      const std::time_t want = platform::makeTime(expected);
      const std::time_t t = calendar.toTime(got);
      const std::tm shown = platform::localTime(t);
      EXPECT_EQ(got.tm_isdst, shown.tm_isdst);
      if (t == want) continue;
      // Only a fold has two answers: the same wall clock at both moments.
      EXPECT_EQ(wallClockSeconds(shown), wallClockSeconds(platform::localTime(want)))
          << GetParam() << " " << day << " " << time[0] << ":" << time[1];
      EXPECT_NE(shown.tm_isdst, expected.tm_isdst);
    }
  }
}

// In a fold the calendar takes the earliest reading that is not before its previous answer,
// and the earliest one when both are before it (or at the first call); every other time of
// the day has one reading.
TEST(LocalCalendarFold, TakesTheEarliestReadingNotBeforeThePreviousAnswer) {
  struct Step {
    int hour, minute, second;
    int offsetMinutes;  // of the reading expected, from UTC
  };
  struct Case {
    const char* zone;
    int month, day;
    std::vector<Step> steps;
  };
  // Each zone goes back on that day of 2026: New York from 2:00 to 1:00, Berlin from 3:00
  // to 2:00, Lord Howe from 2:00 to 1:30.
  const Case cases[] = {
      {"America/New_York", 11, 1,
       {{1, 30, 0, -240}, {1, 59, 40, -240}, {1, 0, 5, -300}, {1, 30, 0, -300}, {2, 0, 5, -300},
        {0, 0, 15, -240}, {1, 0, 0, -240}, {23, 59, 50, -300}, {1, 15, 0, -240}}},
      {"Europe/Berlin", 10, 25,
       {{2, 30, 0, 120}, {2, 59, 40, 120}, {2, 0, 5, 60}, {2, 30, 0, 60}, {3, 0, 5, 60},
        {0, 0, 15, 120}, {2, 0, 0, 120}, {23, 59, 50, 60}, {2, 15, 0, 120}}},
      {"Australia/Lord_Howe", 4, 5,
       {{1, 45, 0, 660}, {1, 59, 40, 660}, {1, 30, 5, 630}, {1, 45, 0, 630}, {2, 0, 5, 630},
        {0, 0, 15, 660}, {1, 30, 0, 660}, {23, 59, 50, 630}, {1, 40, 0, 660}}},
  };
  for (const Case& c : cases) {
    ScopedZone zone(c.zone);
    LocalCalendar calendar;
    for (const Step& step : c.steps) {
      std::tm asked{};
      asked.tm_year = 126;
      asked.tm_mon = c.month - 1;
      asked.tm_mday = c.day;
      asked.tm_hour = step.hour;
      asked.tm_min = step.minute;
      asked.tm_sec = step.second;
      asked.tm_isdst = -1;
      const std::time_t want = wallClockSeconds(asked) - step.offsetMinutes * 60;
      std::tm got = asked;
      EXPECT_EQ(calendar.toTime(got), want)
          << c.zone << " " << step.hour << ":" << step.minute << ":" << step.second;
      EXPECT_EQ(got.tm_hour, step.hour);
      EXPECT_EQ(got.tm_isdst, platform::localTime(want).tm_isdst);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalCalendarTest,
                         ::testing::Values("UTC", "Europe/Berlin", "America/New_York",
                                           "Australia/Lord_Howe", "Asia/Tokyo"));

TEST(WallClockSeconds, CountsFromTheEpochAndCarriesOver) {
  std::tm tm{};
  tm.tm_year = 70;
  tm.tm_mday = 1;
  EXPECT_EQ(wallClockSeconds(tm), 0);
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 22;
  tm.tm_hour = 10;
  tm.tm_min = 30;
  tm.tm_sec = 7;
  EXPECT_EQ(wallClockSeconds(tm), 1797935407);
  tm.tm_mon = 13;  // February of the next year
  tm.tm_mday = 29;  // which has 28 days: 1 March
  tm.tm_hour = 0;
  tm.tm_min = 0;
  tm.tm_sec = 0;
  EXPECT_EQ(wallClockSeconds(tm), 1803859200);  // 2027-03-01
  tm.tm_mon = -1;  // December of the year before
  tm.tm_mday = 31;
  EXPECT_EQ(wallClockSeconds(tm), 1767139200);  // 2025-12-31
}

}  // namespace
