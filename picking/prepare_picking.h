// The picking preparation, run once before the window opens: fills manageMemo, checks that
// the weights file completes and loads, and for the table-based choosers makes sure the
// random-number file exists and is loaded. It draws no line. The random table it loads
// stays loaded. The Weight dialog repeats it without the fill (preparePickingSteps).
#pragma once

#include <functional>
#include <string>

#include "picking/options.h"
#include "picking/pickable.h"
#include "picking/run_result.h"

// Codes: 7 (UNPICKED) prepared; 2 editWeights failed; 0 loadWeights failed. A random table
// that cannot be loaded is reported in "error.txt" and does not change the code.
RunResult preparePicking(const std::string& fileName, const Options& options);

// What a preparation has ready just before it releases its chooser.
struct PreparedPick {
  const Pickable& chooser;  // loaded, its table position and size set
  int tableStart;           // From, shifted when the clock gave the seed
  bool sixBits;             // the six-bit flag copied from manageMemo
};

// preparePicking without fillManageMemo: the settings come from manageMemo as the last
// preparation, the writers and the dialog left them. On code 7 only, ready (when given)
// sees the chooser before it is released.
RunResult preparePickingSteps(const std::string& fileName, const Options& options,
                              const std::function<void(const PreparedPick&)>& ready = {});
