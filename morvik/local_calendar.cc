#include "morvik/local_calendar.h"

#include "platform/clock.h"

namespace {

long long floorDivide(long long a, long long b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian), month 1..12.
long long daysFromCivil(long long year, long long month, long long day) {
  year -= month <= 2;
  const long long era = floorDivide(year, 400);
  const long long yearOfEra = year - era * 400;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

long long wallClockSeconds(const std::tm& tm) {
  const long long months = static_cast<long long>(tm.tm_year) * 12 + tm.tm_mon;
  const long long year = floorDivide(months, 12) + 1900;
  const long long month = months - floorDivide(months, 12) * 12 + 1;
  const long long days = daysFromCivil(year, month, 1) + tm.tm_mday - 1;
  return days * 86400 + tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
}

std::time_t LocalCalendar::toTime(std::tm& tm) {
  const long long wall = wallClockSeconds(tm);
  if (known_) {
    const std::time_t guess = static_cast<std::time_t>(wall - offset_);
    std::tm local = platform::localTime(guess);
    const bool flagFits = tm.tm_isdst < 0 || local.tm_isdst == tm.tm_isdst;
    if (flagFits && wallClockSeconds(local) == wall) {
      tm = local;
      return guess;
    }
  }
  const std::time_t t = platform::makeTime(tm);
  if (t == static_cast<std::time_t>(-1)) return t;
  offset_ = wallClockSeconds(tm) - t;
  known_ = true;
  return t;
}

std::tm LocalCalendar::localNow() {
  const std::time_t now = platform::now();
  if (!nowKnown_ || now != now_) {
    localNow_ = platform::localTime(now);
    now_ = now;
    nowKnown_ = true;
  }
  return localNow_;
}
