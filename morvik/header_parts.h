// The steps of taking a sample post header apart that both date-line types share. A
// sample header looks like
//   1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh
// a post number of at most four digits, the poster name, a date with exactly one month
// marker "/01/" to "/12/", a time with exactly one hour marker (" 00:" to " 23:" or
// ")00:" to ")23:") after the date, and an ID part.
#pragma once

#include <cstddef>
#include <string>

#include "morvik/characterizable.h"
#include "morvik/zenkaku.h"

// Shorter lines are no post header.
inline constexpr std::size_t kMinimumHeaderLength = 8;

enum class HeadKind { kNotHeader, kFixed, kHeader };

struct HeaderParts {
  std::size_t digitCount = 0;  // leading digits of the line
  std::size_t monthAt = 0;     // the month marker's place in the line after its number
  std::size_t hourAt = 0;      // the hour marker's place in the text after the month marker
  std::string name;            // the poster name, cut before its last blank
};

// Checks the line type.currentLine and finds its number, name, month and hour. Sets
// type.lineLength, type.postNumber and type.rest (the text after the month marker).
// A line whose sixth byte is "^" is a fixed header.
HeadKind parseHead(Characterizable& type, HeaderParts& parts);
// parseHead, then the ID part of a header: the text from " ID:" to the end of the line
// (from its "ID:" when !fromBlank) padded to 11 bytes, or noId when the line has no " ID:"
// but a full-width colon. A header with neither is no header; idPart then stays as it was.
HeadKind parseHeadAndId(Characterizable& type, HeaderParts& parts, bool fromBlank,
                        const std::string& noId, std::string& idPart);

// The position of the two-digit year in the line; may be below 0.
int datePosition(const HeaderParts& parts);
// The time text after the hour marker, up to the first blank, padded to 11 bytes.
// Cuts type.rest to start at the hour digits.
std::string takeTime(Characterizable& type, const HeaderParts& parts);
// "20" followed by the 8 bytes yy/mm/dd at position p of the line.
std::string dateText(const std::string& line, int p);
// The weekday part after the date at p: a weekday kanji in parentheses becomes "(Sat)"
// and so on, other text in parentheses is kept; without a "(" the weekday stays current.
std::string weekdayText(const Characterizable& type, const Zenkaku& zenkaku, int p,
                        const std::string& current);
// The name cut before the last "20yy/" of date and then before the last posting-date
// token, where they occur.
std::string cutName(const std::string& name, const std::string& date, const Zenkaku& zenkaku);
