// The picking preparation, run once before the window opens (and repeated by the Weight
// dialog from step 2 on): fills manageMemo, checks that the weights file completes and
// loads, and for the table-based choosers makes sure the random-number file exists and
// is loaded. It draws no line. The random table it loads stays loaded.
#pragma once

#include <string>

#include "picking/options.h"
#include "picking/run_result.h"

// Codes: 7 (UNPICKED) prepared; 2 editWeights failed; 0 loadWeights failed. A random table
// that cannot be loaded is reported in "error.txt" and does not change the code.
RunResult preparePicking(const std::string& fileName, const Options& options);
