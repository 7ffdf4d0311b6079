/*
 * Checks the writer of the random-number file: how many items a size limit gives, how they are
 * laid out, and which values a seed, skip and generator kind produce. Small helpers build a
 * RandomNumber, write it to fenly.txt and read the bytes back. Expected values are computed again
 * here from the generators, so the tests fix the seeding rule as well as the format. write takes
 * the path by reference and may change it, and it also updates manageMemo when it corrects a
 * setting.
 */
#include "picking/random_number.h"

#include <gtest/gtest.h>

#include "common/mt19937.h"
#include "common/testing/scratch_dir.h"

namespace {

TEST(SplitPath, CutsAtTheFirstSeparatorAndTheLastOfItsKind) {
  struct Case {
    const char* path;
    const char* head;
    const char* middle;
    const char* fileName;
    const char* separator;
  };
  // The first separator sets the kind for the whole path: in C:\a/b\c.txt it is a backslash, so
  // the slash stays inside middle. With a single separator head takes everything up to it and
  // middle is empty.
  const Case cases[] = {
      {"C:\\work\\fenly.txt", "C:\\", "work\\", "fenly.txt", "\\"},
      {"C:\\a/b\\c.txt", "C:\\", "a/b\\", "c.txt", "\\"},
      {"/tmp/x/fenly.txt", "/", "tmp/x/", "fenly.txt", "/"},
      {"a/b", "a/", "", "b", "/"},
      {"dir/", "dir/", "", "", "/"},
      {"C:\\a\\\\b.txt", "C:\\", "a\\", "\\b.txt", "\\"},  // right after a separator: not examined
      {"fenly.txt", "", "", "", ""},
  };
  for (const Case& c : cases) {
    NAMES names = splitPath(c.path);
    EXPECT_EQ(names.head, c.head) << c.path;
    EXPECT_EQ(names.middle, c.middle) << c.path;
    EXPECT_EQ(names.fileName, c.fileName) << c.path;
    EXPECT_EQ(names.separator, c.separator) << c.path;
    // A bare file name leaves whole empty too, not only the separator.
    EXPECT_EQ(names.whole, *c.separator ? c.path : "") << c.path;
  }
}

RandomNumber writer(int sizeKB, int seed, int low = 1, int high = 37, bool csv = false,
                    bool sixBits = false, int kind = 1, int skip = 0) {
  // The constructor takes skip third; the helper moves it to the end so that most tests can leave
  // it out.
  return RandomNumber(sizeKB, seed, skip, low, high, RandomNumber::kNoLineLimit, kind, csv, sixBits,
                      true);
}

// Takes the object by value, so a named RandomNumber has to be moved in. The name only selects the
// file read back; the path given to write is fenly.txt.
std::string written(RandomNumber r, const std::string& name = "fenly.txt") {
  std::string path = "fenly.txt";
  EXPECT_EQ(r.write(path), 1);
  return fileBytes(name);
}

// The item count of the budget rule for a limit: the smallest n that passes it.
long itemsFor(long limit, int group) {
  // Starting at one group means that even a limit of 0 gives one item, or 32 in six-bit form. For
  // 1024 and group 1 the loop stops at 331, where 993 + 32 = 1025 first passes the limit.
  long n = group;
  while (3 * n + 2 * (n / 20) <= limit) n += group;
  return n;
}

// The text-form bytes of n items: full lines, the items of the last line, the final end.
long textBytes(long n) { return n / 20 * 62 + n % 20 * 3 + 2; }

TEST(RandomNumberWrite, BudgetAndLayout) {
  ScratchDir dir;
  std::string zero = written(writer(0, 5));
  EXPECT_EQ(zero.size(), 5u);
  EXPECT_EQ(zero.substr(2), " \r\n");

  std::string group = written(writer(0, 5, 1, 37, false, true));
  // One full line of 62 bytes, 12 items of 3 and the closing line end: 62 + 36 + 2 = 100.
  EXPECT_EQ(group.size(), 100u);  // 32 values: one full line and 12

  struct Case {
    int sizeKB;
    bool sixBits;
  };
  for (const Case& c : {Case{1, false}, Case{3, true}, Case{768, false}, Case{768, true}}) {
    std::string file = written(writer(c.sizeKB, 123456, 1, 37, false, c.sixBits));
    long n = itemsFor(c.sizeKB * 1024L, c.sixBits ? 32 : 1);
    EXPECT_EQ(static_cast<long>(file.size()), textBytes(n)) << c.sizeKB;
    // Every full line: 20 items "NN " then CR LF; values in range.
    int low = c.sixBits ? 0 : 1, high = c.sixBits ? 63 : 37;
    for (long i = 0; i < n; ++i) {
      // A full line takes 20 * 3 + 2 = 62 bytes, so item 25 starts at 62 + 15 = 77.
      std::size_t at = static_cast<std::size_t>(i / 20 * 62 + i % 20 * 3);
      int value = (file[at] - '0') * 10 + (file[at + 1] - '0');
      ASSERT_TRUE(value >= low && value <= high && file[at + 2] == ' ') << i;
      if (i % 20 == 19) {
        ASSERT_EQ(file.substr(at + 3, 2), "\r\n");
      }
    }
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  }
  std::string full = written(writer(768, 1));
  EXPECT_EQ(full.size(), 786437u);  // 253689 numbers: 12684 full lines and 9
}

TEST(RandomNumberWrite, MtValuesFromTheSeedingRule) {
  ScratchDir dir;
  std::string file = written(writer(1, 123456, 1, 37, false, false, 1, 3));
  // Seed 123456 keys the reference generator with {0x123, 0x234, 0x345, 0x456}; then 400
  // outputs and the skip of 3 are dropped.
  const std::uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
  init_by_array(key, 4);
  for (int k = 0; k < 403; ++k) genrand_int32();
  for (int i = 0; i < 20; ++i) {
    // The high half of the 64-bit product scales the word to 0 to 36: 0x80000000 gives 18, so the
    // value is 19. In 32 bits the product would overflow.
    int value = 1 + static_cast<int>((static_cast<std::uint64_t>(genrand_int32()) * 37) >> 32);
    char expected[3];
    std::snprintf(expected, sizeof expected, "%02d", value);
    // Only the first line is compared, so the offset needs no allowance for line ends.
    ASSERT_EQ(file.substr(static_cast<std::size_t>(3 * i), 2), expected) << i;
  }
}

TEST(RandomNumberWrite, SixBitValuesCutFromSixWords) {
  ScratchDir dir;
  std::string file = written(writer(0, 77, 1, 37, false, true, 6));
  Xorshift x(77);
  std::uint32_t words[6];
  for (auto& w : words) w = x.next();
  for (int j = 0; j < 32; ++j) {
    int value = 0;
    for (int b = 0; b < 6; ++b) {
      // Bits are taken lowest first and run across word borders: value 5 uses bits 30 and 31 of
      // word 0, then bits 0 to 3 of word 1.
      int bit = 6 * j + b;
      value |= static_cast<int>((words[bit / 32] >> (bit % 32)) & 1u) << b;
    }
    std::size_t at = static_cast<std::size_t>(j / 20 * 62 + j % 20 * 3);
    ASSERT_EQ((file[at] - '0') * 10 + (file[at + 1] - '0'), value) << j;
  }
}

TEST(RandomNumberWrite, CsvFormPrintsThePathAndPads) {
  ScratchDir dir;
  std::string path = dir.path() + "/fenly.txt";
  RandomNumber r = writer(0, 5, 1, 37, true);
  testing::internal::CaptureStdout();
  EXPECT_EQ(r.write(path), 1);
  std::string printed = testing::internal::GetCapturedStdout();
  // write changes the caller's string to the name it really used, and both manageMemo and the
  // printed line carry that name.
  EXPECT_EQ(path, dir.path() + "/fenly.csv");
  EXPECT_EQ(manageMemo.path, path);
  EXPECT_EQ(printed, path + "\r\n");
  std::string file = fileBytes("fenly.csv");
  EXPECT_EQ(file.size(), 3u + 19u + 2u);
  // The single number has its own comma, and 19 more pad the line to 20 columns: 2 + 20 + 2 = 24
  // bytes.
  EXPECT_EQ(file.substr(2), std::string(20, ',') + "\r\n");
}

TEST(RandomNumberWrite, SameSeedSameFileWhateverWasDrawn) {
  ScratchDir dir;
  RandomNumber r = writer(2, 999, 1, 37, false, false, 1, 10);
  std::string first = written(std::move(r));
  RandomNumber again = writer(2, 999, 1, 37, false, false, 1, 10);
  again.reseed();
  // Neither these draws nor another MT may affect the file, which holds only if write starts again
  // from the seed and skip.
  for (int k = 0; k < 1000; ++k) again.generator->next();
  MT other(4);
  EXPECT_EQ(written(std::move(again)), first);
  EXPECT_NE(written(writer(2, 999, 1, 37, false, false, 1, 11)), first);
  EXPECT_NE(written(writer(2, 999, 1, 37, false, false, 6, 10)), first);
}

TEST(RandomNumberWrite, CorrectsKindAndSixBitFlag) {
  ScratchDir dir;
  manageMemo.generatorKind = 0;
  RandomNumber r = writer(1, 31, 1, 37, false, false, 0);
  std::string path = "fenly.txt";
  EXPECT_EQ(r.write(path), 1);
  EXPECT_EQ(r.generatorKind, 1);
  EXPECT_EQ(manageMemo.generatorKind, 1);
  EXPECT_EQ(path, "fenly.txt");
  EXPECT_EQ(fileBytes("fenly.txt"), written(writer(1, 31)));

  // Cleared first, so that the true found later must come from write, which turns six-bit form on
  // for the range 0 to 63.
  manageMemo.sixBits = false;
  RandomNumber six = writer(0, 31, 0, 63);
  path = "fenly.txt";
  EXPECT_EQ(six.write(path), 1);
  EXPECT_TRUE(six.sixBits);
  EXPECT_TRUE(manageMemo.sixBits);
  EXPECT_EQ(fileBytes("fenly.txt").size(), 100u);
}

TEST(RandomNumberWrite, RefusesWhatItCannotWrite) {
  ScratchDir dir;
  std::string path = dir.path() + "/missing/fenly.txt";
  EXPECT_EQ(writer(0, 1).write(path), 0);
  EXPECT_EQ(fileBytes("error.txt"), "e12: file.open( " + path + " )\r\n");
  struct Limits {
    int sizeKB, low, high;
  };
  // In turn: a value of three digits, a negative low, low above high, a negative size, and a size
  // whose 2097152 * 1024 = 2^31 bytes no longer fit a signed 32-bit int.
  for (const Limits& bad : {Limits{0, 0, 100}, Limits{0, -1, 37}, Limits{0, 9, 8},
                            Limits{-1, 1, 37}, Limits{2097152, 1, 37}}) {
    path = "fenly.txt";
    EXPECT_EQ(writer(bad.sizeKB, 1, bad.low, bad.high).write(path), 0);
  }
  EXPECT_EQ(fileBytes("fenly.txt"), "");
}

TEST(RandomNumberReseed, SkipsAfterSeeding) {
  RandomNumber mt = writer(0, 42, 1, 37, false, false, 1, 5);
  mt.reseed();
  std::uint32_t first = mt.generator->next();
  // For the MT kind the skip is added to the 400 outputs dropped after seeding, hence 405.
  seedMt(42, 405);
  EXPECT_EQ(first, genrand_int32());

  RandomNumber xs = writer(0, 42, 1, 37, false, false, 6, 5);
  xs.reseed();
  // The Xorshift kind drops no outputs: the skip is added to the seed, 42 + 5 = 47.
  Xorshift reference(47);
  EXPECT_EQ(xs.generator->next(), reference.next());
}

}  // namespace
