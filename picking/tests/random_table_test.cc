#include "picking/random_table.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"
#include "picking/boundary_text.h"
#include "picking/pickable.h"

namespace {

std::vector<int> tableOf(const std::string& file) {
  putFile("fenly.txt", file);
  int count = -1;
  EXPECT_TRUE(readRandomNumberText(count));
  EXPECT_EQ(count, static_cast<int>(randomTable.size()));
  return std::vector<int>(randomTable.begin(), randomTable.end());
}

TEST(RandomNumberText, ReadsDigitPairs) {
  ScratchDir dir;
  struct Case {
    const char* file;
    std::vector<int> entries;
  };
  const Case cases[] = {
      {"12 7 x9\r\n", {12, 71, 0}},
      {"05 37 \r\n99 00 \r\n", {5, 37, 99, 0}},
      {"05 3", {5}},            // a lone last character is dropped
      {"5 ", {}},               // size 2: no room for an entry
      {"12345678", {12, 34}},   // at most size / 3 entries
      {"\t1 2 \r\n", {0, 21}},  // a tab starts a number
      {"", {}},
      {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 \r\n"
       "21 22 \r\n\r\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
  };
  for (const Case& c : cases) EXPECT_EQ(tableOf(c.file), c.entries) << c.file;
  // A line longer than 383 characters ends the reading.
  std::string lines = "01 02 \n" + std::string(384, '3') + "\n04 \n";
  EXPECT_EQ(tableOf(lines), (std::vector<int>{1, 2}));
}

TEST(RandomNumberText, MissingFileChangesNothing) {
  ScratchDir dir;
  randomTable.assign(3, 7);
  int count = 42;
  EXPECT_FALSE(readRandomNumberText(count));
  EXPECT_EQ(count, 42);
  EXPECT_EQ(randomTable.size(), 3u);
  EXPECT_EQ(fileBytes("error.txt"), "ifstream test(RANDOM_NUMBER_TEXT, ios::binary)\r\n");
  releaseRandomTable();
}

struct RefillCase {
  int size, from, position;
};

// A Transparent chooser over a table of the given size whose entry i holds value(i).
Transparent chooserOver(const RefillCase& c, int (*value)(int)) {
  randomTable.resize(static_cast<std::size_t>(c.size));
  for (int i = 0; i < c.size; ++i) randomTable[i] = static_cast<std::int8_t>(value(i));
  Transparent chooser;
  chooser.setFrom(c.from);
  chooser.drawFromTable(c.position, c.size);
  return chooser;
}

TEST(RefillBits, PacksSixBitsAnEntryLowestFirst) {
  ScratchDir dir;
  Transparent ones = chooserOver({64, 0, 0}, [](int) { return 1; });
  ones.refillBits();
  const std::uint32_t w0 = 1u | 1u << 6 | 1u << 12 | 1u << 18 | 1u << 24 | 1u << 30;
  const std::uint32_t w1 = 1u << 4 | 1u << 10 | 1u << 16 | 1u << 22 | 1u << 28;
  const std::uint32_t w2 = 1u << 2 | 1u << 8 | 1u << 14 | 1u << 20 | 1u << 26;
  EXPECT_EQ(ones.bitBuffer(), (std::array<std::uint32_t, 6>{w0, w1, w2, w0, w1, w2}));
  // 64..99 lose their high bit; all-ones entries fill every bit.
  Transparent high = chooserOver({32, 0, 0}, [](int) { return 99; });  // 99 = 0b1100011
  high.refillBits();
  Transparent low = chooserOver({32, 0, 0}, [](int) { return 35; });  // 35 = 99 - 64
  low.refillBits();
  EXPECT_EQ(high.bitBuffer(), low.bitBuffer());
  Transparent full = chooserOver({32, 0, 0}, [](int) { return 63; });
  full.refillBits();
  for (std::uint32_t w : full.bitBuffer()) EXPECT_EQ(w, 0xFFFFFFFFu);
  releaseRandomTable();
}

TEST(RefillBits, WrapsToFromWithABoundaryLine) {
  ScratchDir dir;
  Transparent two = chooserOver({64, 0, 0}, [](int i) { return i % 64; });
  two.refillBits();
  EXPECT_EQ(two.tablePosition(), 32);
  EXPECT_EQ(fileBytes("boundary.txt"), "");
  two.refillBits();
  EXPECT_EQ(two.tablePosition(), 0);
  EXPECT_EQ(fileBytes("boundary.txt"), "r >= table_size\r\n");

  // From 30 of 40: a stretch of 10 entries wraps three times in one refill.
  Transparent stretch = chooserOver({40, 30, 30}, [](int i) { return i; });
  stretch.refillBits();
  EXPECT_EQ(fileBytes("boundary.txt"), "r >= table_size\r\nr >= table_size\r\nr >= table_size\r\n");
  EXPECT_EQ(stretch.tablePosition(), 32);
  EXPECT_EQ(stretch.bitBuffer()[0] & 63u, 30u);
  releaseRandomTable();
}

TEST(RefillBits, NeverReadsOutsideTheTable) {
  ScratchDir dir;
  // Positions and from outside the table read from entry 0 instead.
  const RefillCase cases[] = {{10, 0, 10}, {10, 0, -1}, {10, 50, 5}, {10, -3, 9}, {10, 10, 10}};
  for (const RefillCase& c : cases) {
    Transparent chooser = chooserOver(c, [](int i) { return i + 1; });
    chooser.refillBits();
    EXPECT_GE(chooser.tablePosition(), 0);
    EXPECT_NE(chooser.bitBuffer()[0], 0u);
  }
  // Entry 0 also when only the position is outside: a shifted table start below 0 or past
  // the end does not start at from.
  for (const RefillCase& c : {RefillCase{10, 50, 50}, RefillCase{10, 5, -4}, RefillCase{10, 5, 12}}) {
    Transparent outside = chooserOver(c, [](int i) { return i + 1; });
    outside.refillBits();
    EXPECT_EQ(outside.bitBuffer()[0] & 63u, 1u) << c.from << " " << c.position;  // entry 0
  }
  // A table size beyond the table's entries, and an empty table.
  Transparent beyond = chooserOver({4, 0, 0}, [](int) { return 2; });
  beyond.drawFromTable(0, 1000);
  beyond.refillBits();
  EXPECT_LT(beyond.tablePosition(), 4);
  Transparent empty = chooserOver({4, 0, 0}, [](int) { return 7; });
  empty.refillBits();
  ASSERT_NE(empty.bitBuffer(), (std::array<std::uint32_t, 6>{}));
  randomTable.clear();
  empty.refillBits();
  EXPECT_EQ(empty.bitBuffer(), (std::array<std::uint32_t, 6>{}));
  releaseRandomTable();
}

// The boundary file a pick run leaves: the last refill's lines, then the run's wrap lines
// that had not reached the file when that refill truncated it (the run's stream handed
// them over a full buffer, 3855 lines, at a time).
TEST(BoundaryText, KeepsWhatTheTwoWritersLeaveBehind) {
  ScratchDir dir;
  const std::string r = "r >= table_size\r\n", u = "u >= table_size\r\n";
  auto times = [](const std::string& line, int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text += line;
    return text;
  };
  struct Step {
    int wraps;   // draw wraps first,
    int refill;  // then a refill with this many lines (-1: none)
  };
  struct Case {
    std::vector<Step> steps;
    std::string file;
  };
  const Case cases[] = {
      {{}, ""},
      {{{2, -1}}, times(u, 2)},
      {{{3, 2}, {1, -1}}, times(r, 2) + times(u, 4)},
      {{{1, 2}, {0, 0}}, times(u, 1)},
      {{{0, 3}, {0, 1}}, r},
      {{{3855, -1}, {1, 1}, {2, -1}}, r + times(u, 3)},
      {{{3856, 1}, {2, -1}}, r + times(u, 3)},
      {{{3855 * 3, -1}}, times(u, 3855 * 3)},
      {{{0, 2}, {3855 * 2 + 5, -1}}, times(r, 2) + times(u, 3855 * 2 + 5)},
  };
  for (const Case& c : cases) {
    putFile("boundary.txt", "old\r\n");
    {
      BoundaryText boundary;
      for (const Step& step : c.steps) {
        for (int k = 0; k < step.wraps; ++k) boundary.drawWrapped();
        if (step.refill >= 0) BoundaryText::refilled(step.refill);
      }
    }
    EXPECT_EQ(fileBytes("boundary.txt"), c.file) << c.steps.size();
  }
  // Without a pick run a refill rewrites the file at once.
  BoundaryText::refilled(2);
  EXPECT_EQ(fileBytes("boundary.txt"), times(r, 2));
  BoundaryText::refilled(0);
  EXPECT_EQ(fileBytes("boundary.txt"), "");
}

}  // namespace
