// The version file "version.txt": the version line, an empty line and the 24 usage lines,
// whole with comments ("-VC") or as their command columns alone ("-V"), 14 characters
// wide for the options and 23 for the file arguments.
#pragma once

inline constexpr const char* kVersionText = "version.txt";

// Replaces version.txt; a file that cannot be written is not reported (the old one stays).
void writeVersionText(bool withComments);
