// The settings lines that Kun::writeCsv puts behind the 37 ball lines of "tarvo.csv":
// first the From value alone (it completes line 38, whose key the writer puts), then the
// Log, Repeat and Setting lines, each ending with a line feed.
#pragma once

#include <string>

// From the current "tarvo.csv": its first From value ("0" when it has none), then the other
// settings lines in their order there (a further From line as its bare value). A line
// longer than 383 characters is skipped, noted in "error.txt". When the file cannot be
// opened, "error.txt" says so and the default trailer is the result.
std::string readCsvTrailer();
// "0", then the Log, Repeat and Setting lines with their defaults ("Log,TV.LOG", ...).
std::string defaultCsvTrailer();
