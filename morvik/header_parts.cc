/*
 * Finds the number, name, date, time and ID of a post header by searching for markers. parseHead
 * works from the left, and each cut leaves in type.rest the text that the next search needs. The
 * positions in HeaderParts therefore count from different starts, and the later helpers rely on a
 * kHeader result. cutName needs the finished date, so dateText has to run before it.
 */
#include "morvik/header_parts.h"

#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) +
         static_cast<char>('0' + value % 10);
}

// The place of the first occurrence of the one marker of the list that text holds;
// false when it holds none or more than one different marker.
bool findSoleMarker(const std::string& text, const std::vector<std::string>& markers,
                    std::size_t& at) {
  // A marker that occurs twice counts once, at its first place; two different ones make the text
  // ambiguous. at may have changed even when the result is false.
  int found = 0;
  for (const std::string& marker : markers) {
    std::size_t where = text.find(marker);
    if (where == std::string::npos) continue;
    ++found;
    at = where;
  }
  return found == 1;
}

// "/01/" .. "/12/".
const std::vector<std::string>& monthMarkers() {
  static const std::vector<std::string> markers = [] {
    std::vector<std::string> made;
    for (int month = 1; month <= 12; ++month) made.push_back("/" + twoDigits(month) + "/");
    return made;
  }();
  return markers;
}

// " 00:" .. " 23:" then ")00:" .. ")23:".
const std::vector<std::string>& hourMarkers() {
  static const std::vector<std::string> markers = [] {
    std::vector<std::string> made;
    for (char lead : {' ', ')'}) {
      for (int hour = 0; hour < 24; ++hour) made.push_back(lead + twoDigits(hour) + ":");
    }
    return made;
  }();
  return markers;
}

const std::string kFullWidthColon = "\x81\x46";

// Where the name starts in the text after the post number.
std::size_t nameStart(const std::string& rest) {
  if (rest.compare(0, 2, kFullWidthColon) == 0) return 2;
  // The empty test also guards compare(1, ...) below, which throws when its start lies beyond the
  // end.
  if (rest.empty() || rest[0] != ' ') return 0;
  if (rest.compare(1, 2, kFullWidthColon) == 0) return 3;
  if (rest.size() > 1 && rest[1] == ':') return 2;
  return 0;
}

}  // namespace

HeadKind parseHead(Characterizable& type, HeaderParts& parts) {
  const std::string& line = type.currentLine;
  type.lineLength = static_cast<int>(line.size());
  // Must come first, since line[5] is read next.
  if (line.size() < kMinimumHeaderLength) return HeadKind::kNotHeader;
  if (line[5] == '^') return HeadKind::kFixed;
  if (!isDigit(line[0])) return HeadKind::kNotHeader;
  std::size_t b = 0;
  while (b < line.size() && isDigit(line[b])) ++b;
  if (b > 4) return HeadKind::kNotHeader;
  parts.digitCount = b;
  type.postNumber = line.substr(0, b);
  type.rest = line.substr(b);

  if (!findSoleMarker(type.rest, monthMarkers(), parts.monthAt)) {
    return HeadKind::kNotHeader;
  }
  std::size_t start = nameStart(type.rest);
  // The cut runs through the month marker, so the year is still in it. For "1 Name
  // 2010/05/08(Sat)" monthAt is 10 and the cut is " Name 2010/05/"; erasing from the last blank
  // leaves " Name". A cut without any blank keeps its year, which cutName removes later.
  parts.name = type.rest.substr(start, parts.monthAt + 4 - start);
  std::size_t lastBlank = parts.name.rfind(' ');
  if (lastBlank != std::string::npos) parts.name.erase(lastBlank);
  type.rest.erase(0, parts.monthAt + 4);

  if (!findSoleMarker(type.rest, hourMarkers(), parts.hourAt)) {
    return HeadKind::kNotHeader;
  }
  return HeadKind::kHeader;
}

HeadKind parseHeadAndId(Characterizable& type, HeaderParts& parts, bool fromBlank,
                        const std::string& noId, std::string& idPart) {
  HeadKind kind = parseHead(type, parts);
  if (kind != HeadKind::kHeader) return kind;
  const std::string& line = type.currentLine;
  std::size_t id = line.find(" ID:");
  if (id != std::string::npos) {
    idPart = Characterizable::padTo11(line.substr(fromBlank ? id : id + 1));
  } else if (line.find(kFullWidthColon) != std::string::npos) {
    idPart = noId;
  } else {
    return HeadKind::kNotHeader;
  }
  return HeadKind::kHeader;
}

int datePosition(const HeaderParts& parts) {
  // monthAt counts from behind the number, and two digits of the year stand before the marker: 1 +
  // 10 - 2 = 9 for "1 Name 2010/05/08".
  return static_cast<int>(parts.digitCount + parts.monthAt) - 2;
}

std::string takeTime(Characterizable& type, const HeaderParts& parts) {
  // Drops the marker's leading blank or parenthesis too. This changes type.rest, so a second call
  // on the same parse would cut too much.
  type.rest.erase(0, parts.hourAt + 1);
  return Characterizable::padTo11(type.rest.substr(0, type.rest.find(' ')));
}

// p must not be negative: as an unsigned position it would lie past the end, and substr would
// throw.
std::string dateText(const std::string& line, int p) { return "20" + line.substr(p, 8); }

std::string weekdayText(const Characterizable& type, const Zenkaku& zenkaku, int p,
                        const std::string& current) {
  const std::string& line = type.currentLine;
  std::size_t open = static_cast<std::size_t>(p) + 8;
  if (open >= line.size() || line[open] != '(') return current;
  std::string kanji = line.substr(open + 1, 2);
  // Fewer than two bytes at the line's end are not looked up, as they could match part of a
  // character.
  std::size_t q = kanji.size() == 2 ? zenkaku.weekdays().find(kanji) : std::string::npos;
  if (q != std::string::npos) return "(" + type.weekdayNames[q / 2] + ")";
  std::size_t close = line.find(')', open);
  if (close == std::string::npos) return "";
  return line.substr(open, close - open + 1);
}

std::string cutName(const std::string& name, const std::string& date, const Zenkaku& zenkaku) {
  std::string cut = name;
  // With the date "2010/05/08" this looks for "2010/", so "Name2010/05/" becomes "Name".
  std::size_t year = cut.rfind(date.substr(0, 5));
  if (year != std::string::npos) cut.erase(year);
  int token = lastPostingDateOffset(zenkaku, cut);
  if (token >= 0) cut.erase(static_cast<std::size_t>(token));
  return cut;
}
