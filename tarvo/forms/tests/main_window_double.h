// A stand-in for the main window in the dialogs' tests: Form1's setStatusText and
// setFocusBounds record what the dialogs hand over.
#pragma once

#include <string>

struct MainWindowCalls {
  int statusTexts = 0, focusBounds = 0;  // calls so far
  std::string statusText;
  int left = -1, top = -1, right = -1, bottom = -1;
};

extern MainWindowCalls mainWindowCalls;
