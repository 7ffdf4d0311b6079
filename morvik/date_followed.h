// A second date-line type: parses the same sample post header as Consecutive, but
// instead of counting headers offers five fixed layouts of the parsed line (a reply
// anchor, a comma-separated record, the header, the name with its ID, and the date
// after the post number). Nothing advances between calls. Built with onlyCheck (kept as
// checkOnly), dateLine only validates the line and every layout returns it unchanged.
#pragma once

#include <memory>
#include <string>

#include "morvik/characterizable.h"
#include "morvik/zenkaku.h"

class DateFollowed : public Characterizable {
 public:
  explicit DateFollowed(const std::string& line, unsigned char onlyCheck = 0);

  int dateLine() override;
  // Line feed, ">>", post number, full-width space.
  std::string anchorLine() override;
  // ",date weekday time,ID,number,name," with the number right-aligned in 4 bytes.
  std::string commaLine() override;
  // The sample's own form, with the parsed time and ID part.
  std::string headerLine() override;
  std::string spareLine() override { return spare; }
  // Full-width space, name, " ", ID part.
  std::string nameLine() override;
  // Number column ("1    ^ "), date, weekday, time, ID part, name.
  std::string nextDateLine() override;

  unsigned char checkOnly = 0;
  bool parsed = false;
  const std::string anchor = ">>";
  const std::string fullWidthColon = "\x81\x46";
  const std::string comma = ",";
  const std::string numberBlanks = "    ";
  const std::string spare;
  const std::string blank = " ";
  const std::string idMarker = " ID:";
  const std::string unknownId = "ID:?";
  const std::string numberPadding = "     ^ ";
  const std::string fullWidthSpace = "\x81\x40";
  std::string alignedNumber;
  std::string date;
  std::string weekday;
  std::string idPart;
  std::string name;
  std::string numberColumn;
  const std::string lineBreak = "\n";
  std::string postDigits;
  std::string time;
  std::unique_ptr<Zenkaku> zenkaku;

 private:
  // Makes layout the current line when the sample was parsed.
  std::string layout(const std::string& text);
};

// text without its trailing blanks; a text of blanks only is returned unchanged.
std::string trimTrailingBlanks(const std::string& text);
