// The weights file "tarvo.csv": 41 lines "01," to "37," with the ball weights, then
// "From,", "Log,", "Repeat,", "Setting," with the run settings. editWeights reads a file
// as a user may have written it (any order, loose keys, ",#" comments, missing lines) and
// writes the canonical form that every other reader relies on, line by line by position.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "picking/options.h"

inline constexpr const char* kTarvoCsv = "tarvo.csv";
// Lines longer than this (without the line end) are not read.
inline constexpr std::size_t kCsvLineChars = 383;
inline constexpr int kCsvLines = 41;
// The settings lines' numbers (counted from 1), and the values a weights file takes where
// it has none: From (also the repair of a From below 0), Log, Repeat and Setting.
inline constexpr int kFromLine = 38, kLogLine = 39, kRepeatLine = 40, kSettingLine = 41;
inline constexpr int kDefaultFrom = 400;
inline constexpr const char* kDefaultLog = "TV.LOG";
inline constexpr int kDefaultRepeat = 420;
inline constexpr int kDefaultSetting = 123456;
// The message of a "tarvo.csv" that cannot be written whole.
inline constexpr const char* kCsvNotWritten = "ofstream csv_file(TARVO_CSV)";

// "01," .. "37,", "From,", "Log,", "Repeat,", "Setting,"; index 0 to 40.
extern const std::array<std::string, kCsvLines> csvKeys;
// The key of line i (1 to 41) of the weights file; element 0 unused. Empty until the first
// editWeights or full swing.
extern std::array<std::string, kCsvLines + 1> csvLineKeys;
// The file age of "tarvo.csv" as the program last wrote or saw it. Every writer of the file
// records it right after writing (stampCsvFile), so the window's watch only sees outside
// changes.
extern int csvFileAge;
// Records "tarvo.csv" as it now is: csvFileAge := its file age, and a finer stamp that only
// the watch reads (the modification time to the nanosecond, the size and the file's
// identity), so that a change made by another program within the age's 2-second step is
// seen as well.
void stampCsvFile();
// The watch's test: true when "tarvo.csv" is not as last recorded, by its file age or by
// the finer stamp; the record then takes the file as it now is.
bool restampCsvFile();

// Sets csvLineKeys 1 to 41 from csvKeys.
void fillCsvLineKeys();

// Reads the named weights file (any path; it may be "tarvo.csv" itself), completes and
// normalises it, writes the canonical "tarvo.csv" and records csvFileAge. Of the options
// only outputLines is read: the lines a run draws when From must be derived (20 when
// below 1). False, with the name in "error.txt" and nothing else written, when the named
// file cannot be opened; false, with kCsvNotWritten in "error.txt" and the old "tarvo.csv"
// as it was, when the new one cannot be written whole. A line longer than 383 characters
// is skipped (reported in "error.txt"); the lines after it are still read.
bool editWeights(const std::string& fileName, const Options& options);

// The note in "error.txt" of a line longer than kCsvLineChars that a reader skipped; line
// counts from 1.
std::string longCsvLineMessage(const std::string& fileName, std::size_t line);

// The canonical key of a trimmed key, with its line number in line; the empty text when
// the key is not recognised (line then means nothing).
std::string canonicalKey(const std::string& key, int& line);
// key followed by the default value of line (1 to 41); the empty text for other lines.
std::string defaultCsvLine(const std::string& key, int line);
// text without leading and trailing blanks (the space character only).
std::string trimSpaces(const std::string& text);
