#include "morvik/consecutive.h"

#include <charconv>
#include <cstdlib>

#include "morvik/header_parts.h"
#include "platform/clock.h"

namespace {

// Every seventh header asks for a new ID.
constexpr int kHeadersPerId = 7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number strtol reads from the two bytes at at (fewer at the end of time); two
// digits, as every header this type made has them, are read without it.
int fieldAt(const std::string& time, std::size_t at) {
  char field[3] = {};
  time.copy(field, 2, at);
  if (isDigit(field[0]) && isDigit(field[1])) return (field[0] - '0') * 10 + (field[1] - '0');
  return static_cast<int>(std::strtol(field, nullptr, 10));
}

// value must lie in 0 to 99; 7 gives "07".
void putTwoDigits(int value, char* at) {
  at[0] = static_cast<char>('0' + value / 10);
  at[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

Consecutive::Consecutive(const std::string& line)
    : Characterizable(line, "No error"),
      gapId(std::make_unique<GapID>()),
      zenkaku(std::make_unique<Zenkaku>()) {}

int Consecutive::dateLine() {
  HeaderParts parts;
  switch (parseHeadAndId(*this, parts, true, padTo11(""), idPart)) {
    case HeadKind::kNotHeader:
      return 0;
    case HeadKind::kFixed:
      return 9;
    case HeadKind::kHeader:
      break;
  }
  time = takeTime(*this, parts);
  int p = datePosition(parts);
  if (p < 0) return 0;
  date = dateText(currentLine, p);
  weekday = weekdayText(*this, *zenkaku, p, weekday);
  postDigits = currentLine.substr(0, parts.digitCount);
  postValue_ = std::strtol(postDigits.c_str(), nullptr, 10);
  name = cutName(parts.name, date, *zenkaku);
  parsed = true;
  return p;
}

std::string Consecutive::nextDateLine() {
  if (!parsed) return currentLine;
  time = nextTime(time, calendar);
  // Made in place of the line before, whose room it reuses.
  char digits[24];
  const std::size_t digitCount = static_cast<std::size_t>(
      std::to_chars(digits, digits + sizeof digits, postValue_ + 1).ptr - digits);
  currentLine.assign(digits, digitCount).append(" ").append(fullWidthColon).append(name);
  currentLine.append(" ").append(fullWidthColon).append(date).append(weekday).append(" ");
  currentLine.append(time).append(idPart);
  postDigits.assign(digits, digitCount);
  ++postValue_;
  if (++headerCount % kHeadersPerId == 0) {
    idPart = gapId->nextID();
    if (idPart.empty() && headerCount == kHeadersPerId) appendError(gapId->error());
  }
  return currentLine;
}

std::string nextTime(const std::string& previous, LocalCalendar& calendar) {
  std::string time = previous.substr(0, previous.find(' '));
  if (time.size() < 5) {
    time = "00:00:00";
  } else if (time.size() < 8) {
    time += ":00";
  }
  std::tm local = calendar.localNow();
  local.tm_hour = fieldAt(time, 0);
  local.tm_min = fieldAt(time, 3);
  local.tm_sec = fieldAt(time, 6);
  // The daylight flag of the run's moment does not hold for a time on the other side of a
  // change that day: the calendar decides it for the new time, and in an hour a change repeats
  // it takes the reading that does not go back before the time converted last.
  local.tm_isdst = -1;
  std::tm later = platform::localTime(calendar.toTime(local) + 25);
  std::string text = "00:00:00";
  putTwoDigits(later.tm_hour, &text[0]);
  putTwoDigits(later.tm_min, &text[3]);
  putTwoDigits(later.tm_sec, &text[6]);
  return text;
}
