#include "tarvo/text_drawing.h"

#include "common/error_text.h"
#include "common/time_name.h"
#include "platform/text_file.h"
#include "tarvo/kun.h"
#include "tarvo/text_line.h"

std::string lastTrueFileName;

namespace {

constexpr std::size_t kMaxPatterns = 30;
constexpr std::size_t kMaxPatternBytes = 10;
constexpr char kClearCell = '^';

// The bytes 0xA1 to 0xDF between the ranges are half-width katakana, one byte and one cell each.
bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0xA0) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace

PatternList patternsOf(const std::vector<std::string>& lines) {
  PatternList patterns;
  for (std::size_t i = 0; i < lines.size() && i < kMaxPatterns; ++i) {
    if (lines[i].empty()) break;
    // A pattern that is too long is skipped but still uses up one of the 30 lines.
    if (lines[i].size() <= kMaxPatternBytes) patterns.push_back(lines[i]);
  }
  return patterns;
}

bool readPatterns(const std::string& fileName, PatternList& patterns) {
  patterns.clear();
  platform::TextIn in(fileName);
  if (!in.isOpen()) return false;
  in.skipByteOrderMark();
  std::vector<std::string> lines;
  std::string line;
  while (lines.size() < kMaxPatterns && in.readLine(kMaxTextLine, line)) lines.push_back(line);
  patterns = patternsOf(lines);
  return true;
}

void applyPatterns(std::string& line, const PatternList& patterns, char replacement) {
  for (const std::string& pattern : patterns) {
    if (pattern.empty()) return;  // the list in use ends at its first empty pattern
    // The search goes on after the replacement character, so one pattern cannot match its own
    // output: "aaa" with "aa" becomes "^a".
    for (std::size_t at = line.find(pattern); at != std::string::npos;
         at = line.find(pattern, at + 1)) {
      line.replace(at, pattern.size(), 1, replacement);
    }
  }
}

int drawLine(const std::string& line, int row) {
  int cells = 0;
  for (std::size_t at = 0; at < line.size() && cells < Picture::kSide; ++at) {
    auto byte = static_cast<unsigned char>(line[at]);
    if (isLeadByte(byte)) ++at;  // the pair is one cell; a lone lead byte at the end too
    // The lead byte decides for the pair, so a "^" as second byte, as in 0x83 0x5E, still gives a
    // set cell.
    picture.at(row, cells++) = byte == kClearCell ? 0 : 1;
  }
  return cells;
}

bool applyTruePatterns(const std::string& name) {
  PatternList patterns;
  if (!readPatterns(kTrueText, patterns)) {
    writeErrorText(kTrueText);
    return false;
  }
  platform::TextIn drawing(name);
  if (!drawing.isOpen()) {
    writeErrorText(name);
    return false;
  }
  drawing.skipByteOrderMark();
  TimeName timeName("tru", ".txt");
  lastTrueFileName = timeName.name(true);
  // Written whole under a temporary, then named: never over a file that has the name
  // (the drawing itself may), which gives way to the next free serial.
  platform::TextOut out(lastTrueFileName, platform::TextOut::Mode::kNew);
  std::string line;
  while (drawing.readLine(kMaxTextLine, line)) {
    applyPatterns(line, patterns, '"');
    out << line << "\n";
  }
  std::string given = timeName.claim([&](const std::string& n) { return out.publishAs(n); });
  if (!given.empty()) {
    lastTrueFileName = given;
    return true;
  }
  writeErrorText(lastTrueFileName);
  return false;
}

bool textToXbm(const std::string& name) {
  PatternList patterns;
  if (!readPatterns(kFalseText, patterns)) {
    writeErrorText(kFalseText);
    return false;
  }
  platform::TextIn drawing(name);
  if (!drawing.isOpen()) {
    writeErrorText(name);
    return false;
  }
  drawing.skipByteOrderMark();
  int height = 0;
  int width = 0;
  std::string line;
  while (height < Picture::kSide && drawing.readLine(kMaxTextLine, line)) {
    applyPatterns(line, patterns, kClearCell);
    width = drawLine(line, height++);
  }
  // No lines (the first one longer than a line can be, or none at all) or an empty last
  // line: a picture of no cells would only take the place of the user's tarvo.xbm.
  if (width == 0 || height == 0) {
    writeErrorText(name + " gives no cells: width = " + std::to_string(width) +
                   ", height = " + std::to_string(height));
    return false;
  }
  Kun kun(0);
  return kun.writeXbm("tarvo.xbm", picture, width, height);
}
