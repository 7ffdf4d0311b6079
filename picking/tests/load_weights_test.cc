/*
 * Checks how weights files are read: loadWeights for a chooser, csvValue for single lines, and
 * writeFullSwing for the rescaled file and its picture. The tests work in a scratch directory with
 * files made by canonicalCsv, whose 41 lines are 37 weights followed by From, Log, Repeat and
 * Setting. Failures are recognized by the exact text of "error.txt" and by what must stay
 * unchanged.
 */
#include "picking/load_weights.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/testing/scratch_dir.h"
#include "picking/tests/engine_fixture.h"
#include "picking/weights_file.h"

namespace {

// The line count is Repeat less From, 30 - 12 = 18, and a Setting of -1 is read as the unsigned
// 0xFFFFFFFF. The scale is the sum divided by 2^32, which maps a 32-bit word onto the range of the
// sum.
TEST(LoadWeights, ReadsWeightsAndSettingsByPosition) {
  ScratchDir dir;
  auto weights = sameWeights("0");
  weights[0] = "1";
  weights[4] = "2.5";
  weights[5] = "3,#note";  // the value ends at the second comma
  weights[6] = " 1e-8";
  std::string csv = canonicalCsv(weights, "12", "my log", "30", "-1");
  csv.replace(csv.find("From,"), 5, "38,");  // the key is not examined
  putFile("tarvo.csv", csv);
  Weight chooser;
  ASSERT_TRUE(loadWeights(chooser));
  EXPECT_EQ(chooser.weight(1), 1);
  EXPECT_EQ(chooser.weight(5), 2.5);
  EXPECT_EQ(chooser.weight(6), 3);
  EXPECT_EQ(chooser.weight(7), 1e-8);
  EXPECT_EQ(chooser.sum(), 1 + 2.5 + 3 + 1e-8);
  EXPECT_EQ(chooser.scale(), chooser.sum() * std::ldexp(1.0, -32));
  EXPECT_EQ(chooser.from(), 12);
  EXPECT_EQ(chooser.logFileName(), "my log");
  EXPECT_EQ(chooser.repeat(), 30);
  EXPECT_EQ(chooser.lineCount(), 18);
  EXPECT_EQ(chooser.setting(), 0xFFFFFFFFu);
}

// 420 - 500 gives -80, which the load accepts.
TEST(LoadWeights, LineCountMayBeZeroOrNegative) {
  ScratchDir dir;
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "500", "TV.LOG", "420"));
  Weight chooser;
  ASSERT_TRUE(loadWeights(chooser));
  EXPECT_EQ(chooser.lineCount(), -80);
}

TEST(LoadWeights, Failures) {
  ScratchDir dir;
  struct Case {
    std::string csv;  // empty: no file
    const char* message;
  };
  std::string shortFile = canonicalCsv(sameWeights("1"));
  shortFile.erase(shortFile.find("Setting,"));
  std::string longLine = canonicalCsv(sameWeights("1"));
  longLine.replace(longLine.find("05,1"), 4, "05,1" + std::string(400, ' '));
  auto one = sameWeights("0");
  one[36] = "inf";
  // Each weight is finite, but their sum of 2e308 is beyond the largest double and becomes
  // infinite.
  auto two = sameWeights("0");
  two[0] = two[1] = "1e308";
  // A NaN sum is expected to be reported like one that is too small, while infinity has a message
  // of its own.
  const Case cases[] = {
      {"", "ifstream csv_file(TARVO_CSV)\r\n"},
      {shortFile, "csv_file.getline(buffer, BUFFER_SIZE): line = 41\r\n"},
      {longLine, "csv_file.getline(buffer, BUFFER_SIZE): line = 5\r\n"},
      {canonicalCsv(sameWeights("0")), "sum < EPSILON\r\n"},
      {canonicalCsv(sameWeights("-1")), "sum < EPSILON\r\n"},
      {canonicalCsv(sameWeights("nan")), "sum < EPSILON\r\n"},
      {canonicalCsv(one), "sum is not finite\r\n"},
      {canonicalCsv(two), "sum is not finite\r\n"},
  };
  for (const Case& c : cases) {
    std::remove("tarvo.csv");
    if (!c.csv.empty()) putFile("tarvo.csv", c.csv);
    Weight chooser;
    // A marker value: a failed load must leave the chooser's line count alone.
    chooser.setLineCount(77);
    EXPECT_FALSE(loadWeights(chooser)) << c.message;
    EXPECT_EQ(fileBytes("error.txt"), c.message);
    EXPECT_EQ(chooser.lineCount(), 77);
  }
  // One weight of 1e308 is a finite sum and loads.
  auto big = sameWeights("0");
  big[3] = "1e308";
  putFile("tarvo.csv", canonicalCsv(big));
  Weight chooser;
  EXPECT_TRUE(loadWeights(chooser));
}

// A value with a dot is taken as a log name and counts as 0, so "2.5" replaces the log even on a
// weight line, while "mylog" does not. Integers too large for an int end at its maximum.
TEST(CsvValue, IntegersAndLogNames) {
  struct Case {
    const char* line;
    int value;
    const char* log;
  };
  const Case cases[] = {
      {"05,7", 7, "TV.LOG"},
      {"05,3,4", 3, "TV.LOG"},
      {"05,2.5", 0, "2.5"},
      {"Log,a.b", 0, "a.b"},
      {"Log,mylog", 0, "TV.LOG"},
      {"From,-12", -12, "TV.LOG"},
      {"nocomma", 0, "TV.LOG"},
      {"05,x", 0, "TV.LOG"},
      {"05,99999999999", 2147483647, "TV.LOG"},
  };
  for (const Case& c : cases) {
    std::string log = "TV.LOG";
    EXPECT_EQ(csvValue(c.line, log), c.value) << c.line;
    EXPECT_EQ(log, c.log) << c.line;
  }
}

// One picture line of 40 columns with the mark at the weight, so column must be 0 to 39.
std::string row(int column) {
  std::string r(40, ' ');
  r[column] = '#';
  return r + "\r\n";
}

TEST(FullSwing, RescalesToThirtyNineAndDrawsThePicture) {
  ScratchDir dir;
  auto weights = sameWeights("0");
  weights[1] = "10";
  weights[2] = "20";
  weights[3] = "40";
  weights[4] = "-10";
  putFile("in.csv", canonicalCsv(weights, "400", "my.log", "420", "99"));
  // Emptied so that the keys in the expected file must come from this call and not from an earlier
  // one.
  csvLineKeys.fill("");
  EXPECT_EQ(writeFullSwing("in.csv"), 1);
  auto expected = sameWeights("0");
  expected[1] = "9";
  expected[2] = "19";
  expected[3] = "39";
  expected[4] = "-10";
  EXPECT_EQ(fileBytes("tarvo.csv"), canonicalCsv(expected, "400", "my.log", "420", "99"));
  std::string picture;
  for (int ball = 1; ball <= 37; ++ball) {
    int w[] = {0, 9, 19, 39};
    picture += row(ball <= 4 ? w[ball - 1] : 0);
  }
  EXPECT_EQ(fileBytes("tarvo.txt"), picture);
  EXPECT_NE(csvFileAge, -1);
}

TEST(FullSwing, RealWeightsBecomeLogNamesAndFailuresWriteNothing) {
  ScratchDir dir;
  auto weights = sameWeights("39");
  weights[4] = "2.5";
  putFile("tarvo.csv", canonicalCsv(weights, "400", "plain", "420"));
  EXPECT_EQ(writeFullSwing("tarvo.csv"), 1);
  // The largest weight is already 39, so the others keep their values. "2.5" turns into weight 0
  // and log name "2.5", and the later "plain" has no dot and does not replace it.
  auto expected = sameWeights("39");
  expected[4] = "0";
  EXPECT_EQ(fileBytes("tarvo.csv"), canonicalCsv(expected, "400", "2.5", "420"));

  struct Case {
    std::string csv;
    const char* message;
  };
  std::string shortFile = canonicalCsv(sameWeights("1"));
  shortFile.erase(shortFile.find("Log,"));
  // Weights of 0.5 read as 0 because of the dot, so they fail like a file of zeros.
  const Case cases[] = {
      {"", "missing.csv\r\n"},
      {shortFile, "ifstream file(TARVO_CSV)\r\nline = 39\r\n"},
      {canonicalCsv(sameWeights("0")), "full swing: no weight is above 0\r\n"},
      {canonicalCsv(sameWeights("0.5")), "full swing: no weight is above 0\r\n"},
  };
  for (const Case& c : cases) {
    std::remove("tarvo.txt");
    // Known contents show that a failed swing does not touch an existing "tarvo.csv".
    putFile("tarvo.csv", "before");
    std::string name = c.csv.empty() ? "missing.csv" : "in.csv";
    if (!c.csv.empty()) putFile(name, c.csv);
    EXPECT_EQ(writeFullSwing(name), 0) << c.message;
    EXPECT_EQ(fileBytes("error.txt"), c.message);
    EXPECT_EQ(fileBytes("tarvo.csv"), "before");
    EXPECT_EQ(fileBytes("tarvo.txt"), "");
  }
}

}  // namespace
