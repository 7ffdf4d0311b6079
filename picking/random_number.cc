/*
 * Produces the random-number file, or the same text on standard output, from a seeded generator.
 * write checks the limits, settles the path, opens the writer, reseeds, and then feeds two-digit
 * texts until the byte count that feed returns passes sizeKB * 1024. The settings it changes on
 * the way (path, six-bit flag, generator kind) also go into the shared manageMemo, so later runs
 * that copy from there see them.
 */
#include "picking/random_number.h"

#include <cstdint>

#include "common/error_text.h"
#include "common/feedable.h"
#include "common/random_number_text.h"
#include "platform/clock.h"
#include "platform/text_file.h"

MANAGE_MEMO manageMemo;

namespace {

// 20 items of two characters a line, each followed by the separator.
std::unique_ptr<Feedable> makeWriter(bool toFile, const std::string& path, int lineLimit,
                                     const std::string& separator) {
  const LineLayout layout{20, 2, 2, separator};
  bool limited = lineLimit != RandomNumber::kNoLineLimit;
  if (toFile) {
    if (limited) return std::make_unique<FileOutputNewLineCount>(path, lineLimit, layout);
    return std::make_unique<FileOutputNewLine>(path, layout);
  }
  if (limited) return std::make_unique<StandardOutputNewLineCount>(lineLimit, layout);
  return std::make_unique<StandardOutputNewLine>(layout);
}

}  // namespace

// The budget is tested only between groups, so a started group of 32 values is completed even past
// the limit, and a limit of 0 still gives one group. Six words hold 192 bits, which is 32 values
// of six bits.
void RandomNumber::feedSixBits(Feedable& writer, int limit) {
  for (int count = 0; count <= limit;) {
    SixBitWords words;
    for (std::uint32_t& word : words) word = generator->next();
    for (int j = 0; j < kSixBitValuesPerGroup; ++j) {
      count = writer.feed(outputTexts[sixBitValue(words, j)]);
    }
  }
}

// Stops at the first count above limit. For 768 KB the limit is 786432: 12684 lines of 62 bytes
// make 786408, and nine more values of three bytes reach 786435.
void RandomNumber::feedInterval(Feedable& writer, int limit) {
  // 64 bits wide because the product below needs them. With 1 to 37 the span is 37, and a word of
  // 2^31 gives 18, so the value 19; the largest word gives 36, so the index never passes high.
  const auto span = static_cast<std::uint64_t>(high - low + 1);
  for (int count = 0; count <= limit;) {
    // The high word of the 64-bit product: floor(w * span / 2^32).
    std::uint64_t v = (static_cast<std::uint64_t>(generator->next()) * span) >> 32;
    count = writer.feed(outputTexts[low + static_cast<int>(v)]);
  }
}

NAMES splitPath(const std::string& path) {
  NAMES names;
  std::size_t i = path.find_first_of("\\/");
  if (i == std::string::npos) return names;
  names.separator = std::string(1, path[i]);
  names.whole = path;
  names.head = path.substr(0, i + 1);
  std::size_t end = i + 1;
  // end moves behind each further separator of the first one's kind. "/a/b/f.txt" gives head "/",
  // middle "a/b/" and fileName "f.txt".
  for (std::size_t j = i + 1; j < path.size(); ++j) {
    if (path[j] == path[i]) {
      end = j + 1;
      ++j;  // the character right after a separator is not examined
    }
  }
  names.middle = path.substr(i + 1, end - (i + 1));
  names.fileName = path.substr(end);
  return names;
}

// Members are initialized in the order of their declaration, generator before seed, so the
// generator must be built from the parameter firstSeed and not from the member.
RandomNumber::RandomNumber(int kilobytes, int firstSeed, int skipped, int lowest, int highest,
                           int lines, int kind, bool csvForm, bool sixBitValues, bool toAFile)
    : csv(csvForm),
      sixBits(sixBitValues),
      toFile(toAFile),
      skip(skipped),
      low(lowest),
      high(highest),
      lineLimit(lines),
      generatorKind(kind),
      generator(std::make_unique<MT>(firstSeed)),
      sizeKB(kilobytes),
      seed(firstSeed) {
  for (int i = 0; i < 100; ++i) {
    numberTexts[i] = std::string{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
  }
  outputTexts = numberTexts;
}

void RandomNumber::reseed() {
  generator.reset();
  if (generatorKind == kXorshift) {
    generator = std::make_unique<Xorshift>(seed);
  } else {
    if (generatorKind != kMt) {
      generatorKind = kMt;
      manageMemo.generatorKind = kMt;
    }
    generator = std::make_unique<MT>(seed);
  }
  // A skip of 0 or less drops nothing.
  for (int k = 0; k < skip; ++k) generator->next();
}

int RandomNumber::write(std::string& path) {
  // Values index outputTexts, which has 100 entries, so the range is checked before anything is
  // changed. A refusal here leaves path, manageMemo and "error.txt" as they were.
  if (low < 0 || high > 99 || low > high || sizeKB < 0 || sizeKB > kMaxRandomNumberKilobytes) {
    return 0;
  }
  separator = separators[csv ? 0 : 1];
  fileName = fileNames[csv ? 0 : 1];
  if (toFile && path.empty()) {
    writeErrorText("e12: file.open( " + fileName + " )");
    return 0;
  }
  NAMES names = splitPath(path);
  std::string directory = names.head + names.middle;
  if (toFile) {
    // Only the directory of path is kept: "/d/old.csv" becomes "/d/fenly.txt", and a bare name
    // becomes a file in the current directory. Callers may pass manageMemo.path itself; the next
    // line is then a harmless self-assignment. Both hold the new name even if opening fails.
    path = directory + fileName;
    manageMemo.path = path;
    if (csv) {
      platform::TextOut out;
      out.openStandardOutput();
      out << path << "\n";
    }
  }
  std::unique_ptr<Feedable> writer = makeWriter(toFile, path, lineLimit, separator);
  if (toFile && !writer->open()) return 0;
  if (seed == 0) {
    seed = static_cast<int>(static_cast<std::uint32_t>(platform::now()) & Xorshift::kClockMask);
  }
  // Starts the sequence afresh, so outputs already drawn from this object do not shift the file's
  // contents.
  reseed();
  // The full range 0 to 63 selects the six-bit form. A six-bit flag that was already set wins over
  // any other range, and low and high then play no part.
  if (high == 63 && low == 0) {
    sixBits = true;
    manageMemo.sixBits = true;
  }
  if (sixBits) {
    feedSixBits(*writer, sizeKB * 1024);
  } else {
    feedInterval(*writer, sizeKB * 1024);
  }
  return writer->finish(csv) ? 1 : 0;
}
