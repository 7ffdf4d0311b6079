// The generator of one pick run or preparation, and the in-process writer of the
// random-number file: lines of 20 two-digit numbers, each followed by the separator (" " in
// "fenly.txt", "," in "fenly.csv"), within a byte budget of sizeKB kilobytes. For the same
// seed, outputs dropped, range, form and size the file equals the one fenly writes.
// Callers keep 0 <= low <= high <= 99 and 0 <= sizeKB <= kMaxRandomNumberKilobytes
// (common/random_number_text.h); write refuses others.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/prng.h"

class Feedable;

// The process-wide run settings of the random-number writer; one instance, manageMemo.
// fillManageMemo puts tarvo's settings in before any pick run or preparation.
struct MANAGE_MEMO {
  bool csv = false;
  bool sixBits = false;
  bool toFile = false;
  std::string path;  // of the random-number file; after a file write, the path written
  int low = 0;
  int high = 0;
  int lineLimit = 0;      // 0x7FFFFFFF for no limit
  int generatorKind = 0;  // 1 MT19937, 6 xorshift128
  int sizeKB = 0;
  int seed = 0;  // the seed last used by a pick run or preparation
};

extern MANAGE_MEMO manageMemo;

// A path cut at its first separator ("\" or "/", whichever comes first) and at the last
// separator of that kind. All five parts are empty for a path without a separator.
struct NAMES {
  std::string whole;
  std::string head;      // up to and including the first separator
  std::string middle;    // after it, up to and including the last one
  std::string fileName;  // after the last separator
  std::string separator;
};

NAMES splitPath(const std::string& path);

class RandomNumber {
 public:
  static constexpr int kNoLineLimit = 0x7FFFFFFF;
  static constexpr int kMt = 1;
  static constexpr int kXorshift = 6;

  // Stores the settings (sizeKB, seed, skip, low, high, lineLimit, generatorKind, csv,
  // sixBits, toFile, in this order) and starts with MT(seed), which reseeds the shared
  // MT19937 state.
  RandomNumber(int kilobytes, int firstSeed, int skipped, int lowest, int highest, int lines,
               int kind, bool csvForm, bool sixBitValues, bool toAFile);

  // A new generator of generatorKind on seed (another kind becomes MT, here and in
  // manageMemo), then skip outputs dropped.
  void reseed();
  // Writes the random-number file into the directory of path ("fenly.csv" when csv, else
  // "fenly.txt"), or standard output unless toFile; a seed of 0 first becomes the clock
  // AND Xorshift::kClockMask. In file mode path and manageMemo.path become the path
  // written. 1 when done; 0 when the file cannot be written whole (the old one stays;
  // "error.txt" names it), the path is empty in file mode, or the limits above are not
  // kept.
  int write(std::string& path);

  std::array<std::string, 2> separators{",", " "};
  std::array<std::string, 100> numberTexts;
  std::array<std::string, 2> fileNames{"fenly.csv", "fenly.txt"};
  bool csv;
  bool sixBits;
  bool toFile;
  std::string fileName;
  std::string separator;
  int skip;
  int low;
  int high;
  int lineLimit;
  int generatorKind;
  std::unique_ptr<PRNG> generator;
  int sizeKB;
  int seed;
  std::array<std::string, 100> outputTexts;

 private:
  // Groups of 32 six-bit values cut from six words, while the byte count is within limit.
  void feedSixBits(Feedable& writer, int limit);
  // Values low..high, one a word, while the byte count is within limit.
  void feedInterval(Feedable& writer, int limit);
};
