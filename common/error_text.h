// The error file "error.txt" in the current directory: the last failure of the program,
// one message and a line end, rewritten by every report. A report that cannot be written
// is lost silently.
#pragma once

#include <string>

inline constexpr const char* kErrorText = "error.txt";

void writeErrorText(const std::string& text);
