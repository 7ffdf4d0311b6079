// Cuts a command line into at most 128 tokens at the delimiter characters. With fromExe
// the cut starts at the first ".exe" of the text (the end of the program's own name), so
// blanks in the program's path make no tokens. Quotation marks are plain characters.
#pragma once

#include <array>
#include <string>

class Split {
 public:
  static constexpr int kMaxTokens = 128;

  Split(const std::string& text, const std::string& delimiters, bool fromExe);

  int count = 0;
  std::array<std::string, kMaxTokens> tokens;
};
