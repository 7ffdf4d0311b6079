#include "morvik/consecutive.h"

#include <cstdio>
#include <cstdlib>

#include "morvik/header_parts.h"
#include "platform/clock.h"

namespace {

// Every seventh header asks for a new ID.
constexpr int kHeadersPerId = 7;

int fieldAt(const std::string& time, std::size_t at) {
  return static_cast<int>(std::strtol(time.substr(at, 2).c_str(), nullptr, 10));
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
  name = cutName(parts.name, date, *zenkaku);
  parsed = true;
  return p;
}

std::string Consecutive::nextDateLine() {
  if (!parsed) return currentLine;
  time = nextTime(time, calendar);
  long number = std::strtol(postDigits.c_str(), nullptr, 10) + 1;
  std::string header = std::to_string(number) + " " + fullWidthColon + name + " " +
                       fullWidthColon + date + weekday + " " + time + idPart;
  currentLine = header;
  postDigits = header.substr(0, header.find(' '));
  if (++headerCount % kHeadersPerId == 0) {
    idPart = gapId->nextID();
    if (idPart.empty() && headerCount == kHeadersPerId) appendError(gapId->error);
  }
  return header;
}

std::string nextTime(const std::string& previous, LocalCalendar& calendar) {
  std::string time = previous.substr(0, previous.find(' '));
  if (time.size() < 5) {
    time = "00:00:00";
  } else if (time.size() < 8) {
    time += ":00";
  }
  std::tm local = platform::localTime(platform::now());
  local.tm_hour = fieldAt(time, 0);
  local.tm_min = fieldAt(time, 3);
  local.tm_sec = fieldAt(time, 6);
  std::tm later = platform::localTime(calendar.toTime(local) + 25);
  char text[9];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", later.tm_hour, later.tm_min, later.tm_sec);
  return text;
}
