// The two readers of the canonical "tarvo.csv", which take its 41 lines by position:
// loadWeights fills a chooser with the weights and run settings, writeFullSwing rescales
// the weights so that the largest becomes 39 and draws them as the picture "tarvo.txt".
#pragma once

#include <string>

#include "picking/pickable.h"

inline constexpr double EPSILON = 1e-10;
inline constexpr const char* kFullSwingText = "tarvo.txt";

// Reads "tarvo.csv" into a freshly built chooser (its sum must be 0): weights 1 to 37,
// from, logFileName, repeat, setting, then sum, scale and lineCount. False, with the
// reason in "error.txt", when the file cannot be opened, a line is missing or longer than
// 383 characters, or the weight sum is below EPSILON or not finite; the fields read so far
// stay in the chooser.
bool loadWeights(Pickable& chooser);

// The value of a weights-file line (the text after its first comma) as an integer, 0 when
// there is none; a value that holds a "." becomes logName instead and gives 0.
int csvValue(const std::string& line, std::string& logName);

// The full swing: rewrites "tarvo.csv" from the named file with every weight w turned into
// floor(39 * w / max), records csvFileAge, and writes "tarvo.txt". 1 when done; 0 when the
// named file cannot be read (then nothing is written), no weight is above 0 (the
// rescaling has no largest weight to divide by; "error.txt" says so, nothing is written),
// or a file cannot be written whole ("error.txt" says which; the old one stays).
int writeFullSwing(const std::string& fileName);
