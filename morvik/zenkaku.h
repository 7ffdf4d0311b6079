// The Shift_JIS tokens that the date-line types search a sample post header for, as byte
// strings (a full-width character is two bytes). One table per date-line object.
#pragma once

#include <string>

struct Zenkaku {
  // The seven weekday kanji, Sunday to Saturday, two bytes each.
  const std::string& weekdays() const { return weekdayKanji; }

  const std::string anchor = ">>";
  const std::string axis = "\x8E\xB2";
  const std::string nullpo = "\x82\xCA\x82\xE9\x82\xDB";
  const std::string colon = "\x81\x46";
  const std::string space = "\x81\x40";
  const std::string secondColon = "\x81\x46";
  // The kanji for "posting date".
  const std::string postingDate = "\x93\x8A\x8D\x65\x93\xFA";
  const std::string weekdayKanji = "\x93\xFA\x8C\x8E\x89\xCE\x90\x85\x96\xD8\x8B\xE0\x93\x79";
};

// The byte offset of the last posting-date token in text; -1 when there is none.
int lastPostingDateOffset(const Zenkaku& zenkaku, const std::string& text);
