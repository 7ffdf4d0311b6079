// The local calendar's conversion of a broken-down time to a calendar time, without the
// cost of platform::makeTime at every call: the C library's conversion consults the
// time-zone file each time, and morvik converts once per header. The offset from UTC is
// learnt over a stretch of days around the times asked for (the local time at hourly steps,
// each change found to the second: no offset lasts less than an hour), and a wall-clock time
// is read in that table. A wall-clock time that a change makes twice (a fold, when the clocks
// go back) has two readings: the earliest one not before the previous result is taken (the
// earliest one when both are before it, and at the first call). So times asked in turn, each
// the time of the previous result plus 25 seconds, pass the repeated hour once in either
// reading and go on; outside folds each time has one reading, which is makeTime's. A time a
// change skips (a gap) and a definite daylight flag (tm_isdst 0 or 1) are left to makeTime.
#pragma once

#include <ctime>
#include <limits>
#include <vector>

class LocalCalendar {
 public:
  // Normalises tm (out-of-range fields carry over) and returns its calendar time.
  std::time_t toTime(std::tm& tm);
  // The local time of platform::now(), converted once per second of the clock.
  std::tm localNow();

 private:
  // From moment from on (until the next piece or the stretch's end), the local wall clock
  // is offset seconds ahead of UTC.
  struct Piece {
    long long from;
    long long offset;
  };

  void learnAround(long long wall);
  // The reading of wall taken (above); false when the wall clock never shows it.
  bool readWall(long long wall, long long& reading) const;
  std::time_t remember(std::time_t t);

  std::vector<Piece> pieces_;  // in time order, over [pieces_.front().from, stretchEnd_)
  long long stretchEnd_ = 0;
  long long last_ = std::numeric_limits<long long>::min();  // the previous result
  bool nowKnown_ = false;
  std::time_t now_ = 0;
  std::tm localNow_{};
};

// Seconds since 1970-01-01 00:00 of tm's wall clock read as UTC; months, days, hours,
// minutes and seconds out of range carry over.
long long wallClockSeconds(const std::tm& tm);
