// The running process and the programs it starts.
#pragma once

#include <string>

namespace platform {

// Records the program's arguments; main calls it first.
void setCommandLine(int argc, const char* const* argv);
// The command line as one text, as the Windows programs received it: the program token
// first, then the arguments joined by single blanks. The program token is the program's
// base name with ".exe" at its end and no blank inside, so a splitter that starts at the
// first ".exe" starts at the program and sees each argument after it.
std::string commandLine();

// Reopens on /dev/null each of descriptors 0, 1 and 2 that is closed, so no file the
// program opens later takes the place of standard output or error. Console programs call
// it first in main; false when /dev/null cannot be opened.
bool reopenStandardDescriptors();

// Whether a process with this id runs on this machine (also one of another user); false
// for an id no process has.
bool processRuns(long pid);

// Starts the desktop's opener (xdg-open) on file, with params as further arguments when
// not empty, without a shell and without waiting. Non-zero when the opener was started.
int openDocument(const std::string& file, const std::string& params);

}  // namespace platform
