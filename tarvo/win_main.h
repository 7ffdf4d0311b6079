// The entry of tarvo and the spine of its run. WinMain does all command-line work before
// any window exists: it splits the command line, parses the options, runs the input-file
// step and dispatches on the mode to one of: a command-line pick run shown in the message
// pane, a conversion or the full swing, the version file or the built-in picture, or the
// picking preparation followed by the windowed application. It returns 0 on every road.
#pragma once

#include <exception>
#include <string>

#include "picking/options.h"
#include "picking/run_result.h"

// WinMain's Options record, published right before the picking preparation for the forms;
// null until then.
extern Options* currentOptions;
// The application's help file, set when the window road starts: the environment's
// TARVO_HELP_FILE when set and not empty, else "C:\tarvoVCL\TARVO.HLP".
std::string helpFilePath();

// The windowed application that WinMain runs on the window road, after the picking
// preparation left code 7 and currentOptions is set.
using ApplicationRunner = void (*)();

// Returns 0 on every road, also when memory runs out (reportOutOfMemory).
int WinMain(ApplicationRunner runApplication);

// Rewrites "error.txt" with kOutOfMemory, after giving back the random table so that the
// report has room. For the roads that end on an exhausted memory: WinMain and the window.
void reportOutOfMemory();
// The window's rule for an exception a handler let out: an exhausted memory is reported
// (true; the application is then to end), any other is not (false; it is to be shown).
bool reportedOutOfMemory(const std::exception& error);

// The "-f" step of the window mode: the weights file repaired (unless "-e-") and rescaled
// into tarvo.csv and the full-swing tarvo.txt. Code 2 when the repair failed, 1 when the
// full swing ran, else 7.
RunResult runFullSwing(const std::string& name, Options& options);

// Shows text in the pane of "libMessage.so" (its export showForm), loaded from the
// program's own directory for this one call. A missing library or export is skipped
// silently. Always 0.
int showMessagePane(const std::string& text);
