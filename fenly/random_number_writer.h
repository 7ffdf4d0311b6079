// fenly's writer of the random-number file: two-digit numbers, 20 to a line, each followed
// by the separator, from MT19937 seeded by seedMt, up to a byte budget of kilobytes * 1024
// (one item more than the budget allows, always at least one item or one group of 32).
#pragma once

#include <array>
#include <string>

#include "platform/text_file.h"

struct WriterOptions {
  int csv = 0;
  int sixBits = 0;
  int toFile = 1;
  std::array<std::string, 100> numberText;
  std::string separator;
  int idling = 400;
  int low = 1;
  int high = 37;
  int kilobytes = 32;
  int seed = 12345;
};

// The largest budget whose byte count still fits in an int.
inline constexpr int kMaxKilobytes = 2097151;

// Applies the arguments in order (argv[0] included, as it changes nothing); returns 1
// after "-V" or "-VC", which write the usage text, else writeNumbers' result.
int runFenly(int argc, const char* const* argv);
// Writes fenly.txt or fenly.csv in the current directory, or standard output; 0 always.
// A range outside 0 <= low <= high <= 99 is replaced by 1..37, and kilobytes above
// kMaxKilobytes by kMaxKilobytes, so no item text outside "00".."99" is ever asked for.
int writeNumbers(WriterOptions& options);
// Writes one item and its separator, counts 3 bytes (and 2 for a line end after the 20th
// item); returns the number of items on the current line.
int emitNumber(int& count, const std::string& text, const std::string& separator,
               platform::TextOut& out);
// Ends the file: in CSV the last line padded to 20 fields, then a line end.
void finishNumbers(int itemsInLine, bool csv, const std::string& separator,
                   platform::TextOut& out);
void writeUsage(bool withComments);
