// The command line of tarvo into one Options record, with the settings file "manage.txt"
// (line 1 the decrement; lines 2 to 4 are read without effect). Every option carries its
// value inside its own token ("-cd2", "-o30", "-s9-9"); the last token that is no option
// is the file argument. "-V", "-VC" and "-y" write version.txt or the built-in picture
// and stop the parse at once, with the mode 7, 8 or 4; otherwise the temporary files of
// earlier runs are removed unless "-r-" is given.
#pragma once

#include "common/split.h"
#include "picking/options.h"

inline constexpr const char* kManageText = "manage.txt";

// The first token of split is the program's own and is not read. The file argument is
// kept whole; the input-file step refuses one longer than Options::kMaxFileName.
Options parseOptions(const Split& split);

// Cell class and, for some widths, cell height from the cell width: 9 gives class 0 and
// height 9, 10 class 2 and height 10, above 10 class 1, below 9 class 3.
void classifyCellSize(Options& options);
