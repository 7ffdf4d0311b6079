// The error file "error.txt" in the current directory: the last failure of the program,
// one message and a line end, rewritten whole by every report (a reader never sees a
// partial message). A report that cannot be written goes to standard error instead.
#pragma once

#include <string>

inline constexpr const char* kErrorText = "error.txt";
// The message of a run that ran out of memory.
inline constexpr const char* kOutOfMemory = "out of memory (std::bad_alloc)";

void writeErrorText(const std::string& text);
// The text of the last report this process made ("" before the first), for a window that
// shows it on its status line as well.
const std::string& lastErrorText();
