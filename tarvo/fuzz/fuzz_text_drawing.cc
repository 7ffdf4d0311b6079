// libFuzzer target: the text-drawing converter. The input's first byte gives how many of
// the following lines are patterns; the rest is the drawing, which goes through the true
// and false patterns and into the picture row by row.
#include <cstdint>
#include <string>
#include <vector>

#include "tarvo/picture.h"
#include "tarvo/text_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t patternLines = data[0] % 8;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  std::size_t split = std::min(patternLines, lines.size());
  PatternList patterns = patternsOf({lines.begin(), lines.begin() + static_cast<long>(split)});
  int row = 0;
  for (std::size_t i = split; i < lines.size() && row < Picture::kSide; ++i) {
    std::string line = lines[i];
    applyPatterns(line, patterns, '"');
    applyPatterns(line, patterns, '^');
    if (line.size() > lines[i].size()) __builtin_trap();
    int cells = drawLine(line, row++);
    if (cells < 0 || cells > Picture::kSide) __builtin_trap();
  }
  return 0;
}
