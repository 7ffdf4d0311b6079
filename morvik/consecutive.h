// The date-line type of morvik: from one sample post header it makes the consecutive
// headers of the headed text. Each has the next post number, the sample's name and date,
// a time 25 seconds after the previous header's, and an ID part renewed from fenly.txt
// after every seventh header. A fixed header (sixth byte "^") or a line that is no post
// header repeats unchanged.
#pragma once

#include <memory>
#include <string>

#include "morvik/characterizable.h"
#include "morvik/gap_id.h"
#include "morvik/local_calendar.h"
#include "morvik/zenkaku.h"

class Consecutive : public Characterizable {
 public:
  explicit Consecutive(const std::string& line);

  int dateLine() override;
  std::string anchorLine() override { return empty; }
  std::string commaLine() override { return empty; }
  std::string headerLine() override { return currentLine; }
  std::string spareLine() override { return empty; }
  std::string nameLine() override { return empty; }
  std::string nextDateLine() override;

  bool parsed = false;
  const std::string fullWidthColon = "\x81\x46";
  const std::string empty;
  const std::string idMarker = " ID:";
  std::unique_ptr<GapID> gapId;
  long long headerCount = 0;  // wide enough for any text
  std::string date;
  std::string weekday;
  std::string idPart;
  std::string name;
  std::string postDigits;
  std::string time;
  std::unique_ptr<Zenkaku> zenkaku;
  LocalCalendar calendar;

 private:
  // postDigits as strtol reads it: the number of the last header.
  long postValue_ = 0;
};

// The time of day 25 seconds after the time text previous ("hh:mm:ss", "hh:mm" or less,
// anything after a blank ignored), taken on today's local date so that the calendar
// normalises out-of-range fields; "hh:mm:ss". The date never advances.
std::string nextTime(const std::string& previous, LocalCalendar& calendar);
