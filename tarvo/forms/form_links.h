// What the forms of the window road ask of one another, each a narrow interface handed to
// the asking form when it is made, so that they depend one way: the dialogs know nothing
// of the main window, and the main window knows of the Weight dialog only its refills.
#pragma once

#include <string>

#include "picking/options.h"
#include "picking/run_result.h"

// The main window's status line, where the Weight dialog's "Pick" names the pick text.
class StatusLine {
 public:
  virtual ~StatusLine() = default;
  virtual void setStatusText(const std::string& text) = 0;
};

// The picture editor's focus area, which the Focus dialog's "Save" sets.
class FocusArea {
 public:
  virtual ~FocusArea() = default;
  // The focus area becomes left..right-1 by top..bottom-1 (already clamped) and the status
  // line shows text.
  virtual void setFocusBounds(const std::string& text, int left, int top, int right,
                              int bottom) = 0;
};

// The Weight dialog's refills, which the main window's CSV commands and its watch on
// tarvo.csv ask for.
class WeightRefill {
 public:
  virtual ~WeightRefill() = default;
  // The edits from tarvo.csv: code 7, or 0 when the weights cannot be loaded.
  virtual RunResult loadCsv() = 0;
  // The picking preparation again, refilling the edits on code 7; codes 7, 2 or 0.
  virtual RunResult preparePick(const std::string& fileName, Options& options) = 0;
};
