// fenly's writer of the random-number file: two-digit numbers, 20 to a line, each followed
// by the separator, from MT19937 seeded by seedMt, up to a byte budget of kilobytes * 1024
// (one item more than the budget allows, always at least one item or one group of 32).
#pragma once

#include <array>
#include <cstddef>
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

// Items and line ends ("\n") not yet handed to the output. The writer hands them over in
// whole lines once a line end leaves fewer than kRoom bytes free.
struct PendingLines {
  static constexpr std::size_t kRoom = 128;  // more than one line of 20 items
  std::array<char, platform::TextOut::kBufferSize> bytes;
  std::size_t used = 0;
  bool full() const { return used + kRoom > bytes.size(); }
};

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
// Appends one item (its two digits and the separator, three bytes), counts 3 bytes (and 2
// for a line end after the 20th item); returns the number of items on the current line.
int emitNumber(int& count, const char* item, PendingLines& lines);
// Ends the file: in CSV the last line padded to 20 fields, then a line end.
void finishNumbers(int itemsInLine, bool csv, const std::string& separator,
                   PendingLines& lines);
void writeUsage(bool withComments);
