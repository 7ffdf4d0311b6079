#include "morvik/local_calendar.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

// No local wall clock is this far from UTC (a zone's offset stays below 25 hours).
constexpr long long kMaxOffset = 25 * 3600;
// The stretch learnt reaches this far each side of the wall-clock time that asked for it.
constexpr long long kReach = 2 * kMaxOffset;
// An offset lasts this long at least, so one change at most lies between two probes.
constexpr long long kProbeStep = 3600;

long long floorDivide(long long a, long long b) {
  // Plain division rounds toward zero; this makes -1 by 12 give -1, not 0.
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian), month 1..12.
long long daysFromCivil(long long year, long long month, long long day) {
  // January and February count with the year before, which puts the leap day last.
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
  // tm_year 110 with tm_mon -1 gives 1319 months, hence December 2009.
  const long long year = floorDivide(months, 12) + 1900;
  const long long month = months - floorDivide(months, 12) * 12 + 1;
  const long long days = daysFromCivil(year, month, 1) + tm.tm_mday - 1;
  return days * 86400 + tm.tm_hour * 3600LL + tm.tm_min * 60LL + tm.tm_sec;
}

namespace {

// Local wall-clock seconds minus calendar time at moment t.
long long offsetAt(long long t) {
  return wallClockSeconds(platform::localTime(static_cast<std::time_t>(t))) - t;
}

}  // namespace

std::time_t LocalCalendar::toTime(std::tm& tm) {
  if (tm.tm_isdst < 0) {
    const long long wall = wallClockSeconds(tm);
    // Every reading of wall lies within kMaxOffset of it.
    if (pieces_.empty() || wall - kMaxOffset < pieces_.front().from ||
        wall + kMaxOffset >= stretchEnd_) {
      learnAround(wall);
    }
    long long reading = 0;
    if (readWall(wall, reading)) {
      tm = platform::localTime(static_cast<std::time_t>(reading));
      return remember(static_cast<std::time_t>(reading));
    }
  }
  return remember(platform::makeTime(tm));
}

void LocalCalendar::learnAround(long long wall) {
  long long at = wall - kReach;
  stretchEnd_ = wall + kReach;
  long long offset = offsetAt(at);
  pieces_.assign(1, Piece{at, offset});
  while (at < stretchEnd_) {
    const long long next = std::min(at + kProbeStep, stretchEnd_);
    if (offsetAt(next) == offset) {
      at = next;
      continue;
    }
    // The first second of the new offset lies in (before, after].
    long long before = at;
    long long after = next;
    while (after - before > 1) {
      const long long middle = before + (after - before) / 2;
      (offsetAt(middle) == offset ? before : after) = middle;
    }
    offset = offsetAt(after);
    pieces_.push_back(Piece{after, offset});
    at = after;
  }
}

bool LocalCalendar::readWall(long long wall, long long& reading) const {
  bool found = false;
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    const long long end = k + 1 < pieces_.size() ? pieces_[k + 1].from : stretchEnd_;
    const long long t = wall - pieces_[k].offset;
    if (t < pieces_[k].from || t >= end) continue;
    if (!found || t >= last_) reading = t;
    if (t >= last_) return true;
    found = true;
  }
  return found;
}

std::time_t LocalCalendar::remember(std::time_t t) {
  if (t != static_cast<std::time_t>(-1)) last_ = t;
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
