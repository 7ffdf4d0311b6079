// The input-file step: the file argument's extension (from the first "." of its last path
// component, case counting) chooses the road, the road's conversion runs, and
// Options::mode tells WinMain what follows. It is the only reader of XBM files: it fills
// xbmBytes, picture and the picture size that the window builds its first picture from (a
// KUN file's expansion fills the three as well). The modes are in tarvo/modes.h.
#pragma once

#include <string>

#include "picking/options.h"

// 0 ".csv", 1 ".kun", 3 ".xbm", 2 anything else (a text drawing); the extension runs from
// the first "." after the last "/" ("a.b.xbm" and "d.x/a.b.xbm" are drawings).
int fileKind(const std::string& name);

// A file argument longer than Options::kMaxFileName characters is refused: mode 9, with
// the name in "error.txt".
Options convertInputFile(Options options);
