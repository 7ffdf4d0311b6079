// The result of a pick run, a picking preparation, the full-swing step or a refill:
// the input name, the pick text's name (empty unless a pick text was written) and a code.
#pragma once

#include <string>

struct RunResult {
  static constexpr int UNPICKED = 7;      // prepared, nothing picked yet
  static constexpr int PICKED = 6;        // pick run done
  static constexpr int FULL_SWUNG = 1;    // full-swing step done
  static constexpr int NOT_REPAIRED = 2;  // the weights file could not be repaired
  static constexpr int NOT_LOADED = 0;    // the weights could not be loaded
  static constexpr int NO_LOG = 3;        // the log file could not be opened
  static constexpr int NO_PICK_TEXT = 5;  // the pick text could not be opened
  // The chooser could not complete a line of seven distinct balls: the run stopped, the
  // pick text (outputName) and the log keep the lines drawn before, "error.txt" says why.
  static constexpr int STOPPED = 4;
  // A table-based chooser found no random table ("fenly.txt" missing and not writable, or
  // holding no numbers); nothing was drawn or written but "error.txt".
  static constexpr int NO_TABLE = 8;

  std::string inputName;   // at most 255 characters
  std::string outputName;  // at most 255 characters
  int code = UNPICKED;
};
