// The local calendar's conversion of a broken-down time to a calendar time, giving what
// platform::makeTime gives but without its cost: the C library's conversion consults the
// time-zone file at every call, and morvik converts once per header. The offset from UTC of
// the last result is kept; a time it yields is taken when the local time at that moment
// shows the same wall clock and daylight flag (any flag when tm_isdst is -1, so that in a
// fold the reading of the time before is kept), and otherwise makeTime decides (a daylight
// change, a gap) and its offset is kept from then on.
#pragma once

#include <ctime>

class LocalCalendar {
 public:
  // Normalises tm (out-of-range fields carry over) and returns its calendar time.
  std::time_t toTime(std::tm& tm);
  // The local time of platform::now(), converted once per second of the clock.
  std::tm localNow();

 private:
  bool known_ = false;
  long long offset_ = 0;  // local wall-clock seconds minus calendar time
  bool nowKnown_ = false;
  std::time_t now_ = 0;
  std::tm localNow_{};
};

// Seconds since 1970-01-01 00:00 of tm's wall clock read as UTC; months, days, hours,
// minutes and seconds out of range carry over.
long long wallClockSeconds(const std::tm& tm);
