/*
 * Drives the preparation of a pick run end to end: a weights file goes in, and the tests check the
 * result code, the files left behind and the global manageMemo and randomTable. Each test writes
 * its input into a scratch folder, runs the preparation and compares what remains. The clock is
 * pinned, so a seed taken from the time can be worked out again in the test.
 */
#include "picking/prepare_picking.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/mt19937.h"
#include "common/testing/scratch_dir.h"
#include "picking/pick_run.h"
#include "picking/random_number.h"
#include "picking/random_table.h"
#include "picking/tests/engine_fixture.h"
#include "platform/clock.h"

namespace {

constexpr std::time_t kNow = 1767323045;

class Preparation : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setTimeSource([] { return kNow; });
  }
  void TearDown() override {
    platform::setTimeSource({});
    // The table is a global that a run leaves loaded, so without this its entries would reach the
    // next test.
    releaseRandomTable();
  }

  // The random-number file tarvo writes for a seed and skip, made apart in "ref/".
  static std::string referenceFile(int seed, int skip) {
    // Calling this again is harmless: an existing directory is no error. The separate folder keeps
    // the reference from overwriting the fenly.txt under test.
    std::filesystem::create_directory("ref");
    RandomNumber r(768, seed, skip, 1, 37, RandomNumber::kNoLineLimit, 1, false, false, true);
    std::string path = "ref/fenly.txt";
    EXPECT_EQ(r.write(path), 1);
    return fileBytes("ref/fenly.txt");
  }

  ScratchDir dir_;
  Options options_;
};

TEST_F(Preparation, FixedSeedStartsTheTableAtFrom) {
  options_.weightBalls = false;
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "TV.LOG", "420", "4711"));
  RunResult result = preparePicking("tarvo.csv", options_);
  EXPECT_EQ(result.code, RunResult::UNPICKED);
  EXPECT_EQ(result.inputName, "tarvo.csv");
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(manageMemo.seed, 4711);
  EXPECT_EQ(manageMemo.sizeKB, 768);
  EXPECT_EQ(fileBytes("fenly.txt"), referenceFile(4711, 400));
  EXPECT_EQ(randomTable.size(), 253689u);  // left loaded
}

TEST_F(Preparation, ClockSeedShiftsTheTableStart) {
  // The mask is a bitwise and, not a remainder: 1767323045 gives 458789, not 323045.
  const int seed = static_cast<int>(kNow & 0xF423F);
  struct Case {
    int repeat;
    bool shifted;
  };
  for (const Case& c : {Case{420, true}, Case{0, false}, Case{-1, false}}) {
    // Otherwise a case that wrote nothing could pass on the file of the case before.
    std::filesystem::remove("fenly.txt");
    options_.weightBalls = false;
    putFile("tarvo.csv",
            canonicalCsv(sameWeights("1"), "400", "TV.LOG", std::to_string(c.repeat), "0"));
    EXPECT_EQ(preparePicking("tarvo.csv", options_).code, RunResult::UNPICKED);
    EXPECT_EQ(manageMemo.seed, seed);
    int start = 400;
    if (c.shifted) {
      seedMt(seed, 400 + 400);
      // The draw is taken as signed and % keeps its sign, so a Repeat of 420 shifts by -419 to 419
      // and the start lies between -19 and 819. The draw must directly follow seedMt, since each
      // one advances the generator.
      start += static_cast<std::int32_t>(genrand_int32()) % c.repeat;
      EXPECT_LE(std::abs(start - 400), 419);
    }
    EXPECT_EQ(fileBytes("fenly.txt"), referenceFile(seed, start)) << c.repeat;
  }
}

TEST_F(Preparation, WeightLeavesTheRandomFileAlone) {
  putFile("tarvo.csv", canonicalCsv(sameWeights("1")));
  EXPECT_EQ(preparePicking("tarvo.csv", options_).code, RunResult::UNPICKED);
  EXPECT_FALSE(std::filesystem::exists("fenly.txt"));
  EXPECT_EQ(randomTable, std::vector<std::int8_t>(4224, 0));
}

TEST_F(Preparation, TintRefillsOnceAndSurvivesAMissingTable) {
  options_.useFenly = true;
  putFile("tarvo.csv", canonicalCsv(sameWeights("1")));
  putFile("boundary.txt", "old\r\n");
  EXPECT_EQ(preparePicking("tarvo.csv", options_).code, RunResult::UNPICKED);
  // The refill truncates the file and adds one line per wrap, so empty means it ran without
  // wrapping.
  EXPECT_EQ(fileBytes("boundary.txt"), "");
  EXPECT_EQ(fileBytes("fenly.txt").size(), 786458u);  // six-bit values

  std::filesystem::remove("fenly.txt");
  std::filesystem::create_directory("fenly.txt");  // neither writable nor readable
  EXPECT_EQ(preparePicking("tarvo.csv", options_).code, RunResult::UNPICKED);
  EXPECT_EQ(fileBytes("error.txt"), "ifstream test(RANDOM_NUMBER_TEXT, ios::binary)\r\n");
  // The failed read still ends in UNPICKED, but the entries loaded by the first run are gone.
  EXPECT_TRUE(randomTable.empty());
}

TEST_F(Preparation, StepsKeepTheSettingsAndShowTheReadyChooser) {
  options_.weightBalls = false;
  fillManageMemo(options_);
  manageMemo.sizeKB = 1;  // as a writer or the dialog may have left it: not filled again
  auto weights = sameWeights("2");
  // Index 0 is ball 1, read back below as weight(1).
  weights[0] = "7.5";
  putFile("tarvo.csv", canonicalCsv(weights, "400", "TV.LOG", "420", "0"));
  int start = 0, lineCount = 0;
  double first = 0;
  RunResult result = preparePickingSteps("tarvo.csv", options_, [&](const PreparedPick& ready) {
    start = ready.tableStart;
    lineCount = ready.chooser.lineCount();
    first = ready.chooser.weight(1);
    EXPECT_FALSE(ready.sixBits);
    EXPECT_EQ(ready.chooser.tableSize(), static_cast<int>(randomTable.size()));
  });
  EXPECT_EQ(result.code, RunResult::UNPICKED);
  const int seed = static_cast<int>(kNow & 0xF423F);
  seedMt(seed, 800);
  EXPECT_EQ(start, 400 + static_cast<std::int32_t>(genrand_int32()) % 420);
  EXPECT_EQ(lineCount, 20);
  EXPECT_EQ(first, 7.5);
  // 331 numbers of three characters and 17 line ends of two make 993 + 34 = 1027.
  EXPECT_EQ(fileBytes("fenly.txt").size(), 1027u);  // 1 KB: 331 numbers

  putFile("tarvo.csv", canonicalCsv(sameWeights("0")));
  bool called = false;
  result = preparePickingSteps("tarvo.csv", options_, [&](const PreparedPick&) { called = true; });
  EXPECT_EQ(result.code, RunResult::NOT_LOADED);
  EXPECT_FALSE(called);
}

TEST_F(Preparation, WeightsFileFailures) {
  EXPECT_EQ(preparePicking("missing.csv", options_).code, RunResult::NOT_REPAIRED);
  EXPECT_EQ(fileBytes("error.txt"), "missing.csv\r\n");
  // The repair succeeds and gives the 36 absent balls weight 0, so the failure comes only at
  // loading, where the sum is zero.
  putFile("mine.csv", "1,0\n");
  EXPECT_EQ(preparePicking("mine.csv", options_).code, RunResult::NOT_LOADED);
  EXPECT_EQ(fileBytes("error.txt"), "sum < EPSILON\r\n");
}

}  // namespace
