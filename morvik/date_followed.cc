#include "morvik/date_followed.h"

#include "morvik/header_parts.h"

DateFollowed::DateFollowed(const std::string& line, unsigned char onlyCheck)
    : Characterizable(line, ""), checkOnly(onlyCheck), zenkaku(std::make_unique<Zenkaku>()) {}

int DateFollowed::dateLine() {
  HeaderParts parts;
  switch (parseHeadAndId(*this, parts, false, unknownId, idPart)) {
    case HeadKind::kNotHeader:
      return 0;
    case HeadKind::kFixed:
      return 9;
    case HeadKind::kHeader:
      break;
  }
  int p = datePosition(parts);
  if (parsed || checkOnly) return p;

  time = takeTime(*this, parts);
  // A one-digit number directly before the month marker, as in "7/05/", gives -1, which dateText
  // cannot take as a position.
  if (p < 0) return 0;
  date = dateText(currentLine, p);
  weekday = weekdayText(*this, *zenkaku, p, weekday);

  // The caret lands at index 5 for every digit count, as in "1    ^ " and "1234 ^ ", which
  // parseHead takes for a fixed header.
  std::size_t b = parts.digitCount;
  numberColumn = postNumber + numberPadding.substr(b);
  postDigits = numberColumn.substr(0, numberColumn.find(' '));
  alignedNumber = numberBlanks.substr(0, 4 - b) + postNumber;
  name = cutName(parts.name, date, *zenkaku);
  parsed = true;
  return p;
}

std::string DateFollowed::layout(const std::string& text) {
  if (!parsed) return currentLine;
  currentLine = text;
  return currentLine;
}

std::string DateFollowed::anchorLine() {
  return layout(lineBreak + anchor + postDigits + fullWidthSpace);
}

std::string DateFollowed::commaLine() {
  return layout(comma + date + weekday + blank + time + comma + idPart + comma + alignedNumber +
                comma + trimTrailingBlanks(name) + comma);
}

std::string DateFollowed::headerLine() {
  return layout(postDigits + blank + fullWidthColon + name + blank + fullWidthColon + date +
                weekday + blank + time + blank + idPart);
}

std::string DateFollowed::nameLine() {
  return layout(fullWidthSpace + name + blank + idPart);
}

std::string DateFollowed::nextDateLine() {
  return layout(numberColumn + date + weekday + blank + time + blank + idPart + blank + name);
}

std::string trimTrailingBlanks(const std::string& text) {
  std::size_t last = text.find_last_not_of(' ');
  // Without this test npos + 1 would wrap to 0 and give the empty text.
  if (last == std::string::npos) return text;
  return text.substr(0, last + 1);
}
