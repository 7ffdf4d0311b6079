// Text drawings: a text file whose lines are picture rows and whose characters (Shift-JIS;
// a two-byte character is one cell) are cells. The patterns of "false.txt" become "^", a
// clear cell; those of "true.txt" become one double quote, a set cell. The input-file step
// first writes the true-pass drawing tru<serial>-<min>-<sec>.txt, then converts that into
// picture and "tarvo.xbm".
//
// A pattern file gives up to 30 patterns of at most 10 bytes; the patterns in use end at
// the first empty line, and a longer pattern is left out. A drawing gives at most 40 rows
// of at most 40 cells; further lines and cells are not drawn.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kFalseText = "false.txt";
inline constexpr const char* kTrueText = "true.txt";

// The name of the last true-pass drawing written; empty until the first.
extern std::string lastTrueFileName;

using PatternList = std::vector<std::string>;

// The patterns in use among the lines of a pattern file (at most the first 30 are given).
PatternList patternsOf(const std::vector<std::string>& lines);
// The patterns of a pattern file in use; false when it cannot be opened.
bool readPatterns(const std::string& fileName, PatternList& patterns);
// Replaces every occurrence of each pattern, in list order and without overlaps, by the
// one character replacement, byte by byte; the line never grows.
void applyPatterns(std::string& line, const PatternList& patterns, char replacement);
// Draws one line, false patterns applied, into row of picture; returns its cell count
// (at most 40). Cells beyond the count keep their values.
int drawLine(const std::string& line, int row);

// Writes the true-pass drawing of name and sets lastTrueFileName; false (and "error.txt"
// names what was missing) when "true.txt" or the drawing cannot be read, or the drawing
// cannot be written whole (then none is left under its name). The drawing is named only
// where no file has the name (the drawing itself may): else on the next free serial.
bool applyTruePatterns(const std::string& name);
// Converts the drawing name into picture and "tarvo.xbm"; false (and "error.txt" says
// what) when "false.txt" or the drawing cannot be read, when it gives no cells (no line
// read, or an empty last line: width or height 0), or "tarvo.xbm" cannot be written whole.
// The old "tarvo.xbm" then stays.
bool textToXbm(const std::string& name);
