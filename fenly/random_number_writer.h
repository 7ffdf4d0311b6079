// fenly's writer of the random-number file: two-digit numbers, 20 to a line, each followed
// by the separator, from MT19937 seeded by seedMt, up to a byte budget of kilobytes * 1024
// (one item more than the budget allows, always at least one item or one group of 32).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>

#include "common/random_number_text.h"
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

// The exit code of a run whose output could not be written whole.
inline constexpr int kWriteFailed = 2;

// Applies the arguments in order (argv[0] included, as it changes nothing); returns 1
// after "-V" or "-VC", which write the usage text, else writeNumbers' result.
int runFenly(int argc, const char* const* argv);
// Writes fenly.txt or fenly.csv in the current directory, or standard output when the file
// cannot be created or "-r" asks for it. 0 after a complete output. kWriteFailed at the
// first write that fails (a full disk, a closed pipe): standard error names the output,
// and a file is dropped unwritten, an older one staying as it was.
// A range outside 0 <= low <= high <= 99 is replaced by 1..37, and kilobytes above
// kMaxRandomNumberKilobytes by that limit, so no item text outside "00".."99" is asked for.
int writeNumbers(WriterOptions& options);
// Puts one item (its two digits and the separator, three bytes) at at, counts 3 bytes (and
// 2 for the CR LF put after the 20th item); returns the items now on the current line.
// item has a fourth byte, which is stored too and overwritten by what follows. Inline: it
// runs once per number, millions of times a run; the caller keeps count, itemsOnLine and
// at in locals so that they stay in registers.
inline int emitNumber(int& count, int& itemsOnLine, const char* item, char*& at) {
  std::memcpy(at, item, 4);
  at += 3;
  count += 3;
  if (++itemsOnLine == 20) {
    std::memcpy(at, "\r\n", 2);
    at += 2;
    count += 2;
    itemsOnLine = 0;
  }
  return itemsOnLine;
}
// Ends the file at at: in CSV the last line padded to 20 fields, then CR LF.
void finishNumbers(int itemsInLine, bool csv, const std::string& separator, char*& at);
void writeUsage(bool withComments);
