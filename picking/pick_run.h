// The pick run: from the weights file to lines of seven distinct balls out of 1 to 37,
// written to a new pick text "pic<serial>-<min>-<sec>.txt" and appended under a dated
// header to the log named by the weights file's Log line. "boundary.txt" gets a
// "u >= table_size" line each time the draw index wraps back to From.
// Every pick run needs manageMemo filled by fillManageMemo first.
#pragma once

#include <string>

#include "picking/options.h"
#include "picking/run_result.h"

// Codes: 6 done; 2 editWeights failed; 0 loadWeights failed; 3 log not openable or a write
// to it failed; 5 the same for the pick text; 8 no random table for a table-based chooser;
// 4 a line could not be completed (the lines before it are kept). A failed write ends the
// run at once; the pick text is then removed and not named. The pick text appears under
// its name only when whole, and never over a file of that name (another run's: it takes
// the next free serial instead; 5 after 100 such names); the log gets whole lines, and a line end before the header
// when a killed run left it inside a line. Reads editCsv, fullSwing, weightBalls,
// manyOne and useFenly of the options (and outputLines through editWeights).
RunResult pickBalls(const std::string& fileName, const Options& options);

// tarvo's run settings into manageMemo: "fenly.txt" in the current directory (the empty
// path, which every file write refuses, when that directory cannot be read), balls 1 to
// 37 (six-bit values with "-g"), space separated, 768 KB, no line limit, the options'
// generator kind. The seed is left alone.
void fillManageMemo(const Options& options);

// width fill characters with the decimal text of value over their right end. A text wider
// than the field is given whole: no digit is ever cut.
std::string padNumber(int value, char fill, int width);
