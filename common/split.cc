/*
 * Jumps from token start to token end in one pass, so repeated delimiters make no empty tokens.
 */
#include "common/split.h"

Split::Split(const std::string& text, const std::string& delimiters, bool fromExe) {
  std::size_t at = 0;
  if (fromExe) {
    std::size_t exe = text.find(".exe");
    // The cut starts at the dot, so ".exe" itself normally opens the first token.
    if (exe != std::string::npos) at = exe;
  }
  while (count < kMaxTokens) {
    std::size_t start = text.find_first_not_of(delimiters, at);
    if (start == std::string::npos) break;
    std::size_t end = text.find_first_of(delimiters, start);
    if (end == std::string::npos) end = text.size();
    tokens[static_cast<std::size_t>(count++)] = text.substr(start, end - start);
    at = end;
  }
}
