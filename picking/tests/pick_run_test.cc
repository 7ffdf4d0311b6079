#include "picking/pick_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "common/mt19937.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "picking/random_number.h"
#include "picking/random_table.h"
#include "picking/run_steps.h"
#include "picking/tests/engine_fixture.h"
#include "platform/clock.h"

namespace {

constexpr std::time_t kNow = 1767323045;  // 2026-01-02 03:04:05 UTC
const char* const kHeader = "2026-01-02 03:04:05";

class PickRun : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::setTimeSource([] { return kNow; });
    options_.editCsv = false;
    fillManageMemo(options_);
  }
  void TearDown() override { platform::setTimeSource({}); }

  RunResult run() { return pickBalls("tarvo.csv", options_); }

  // The lines of a pick text: each its balls.
  static std::vector<std::vector<int>> ballsOf(const std::string& text) {
    std::vector<std::vector<int>> lines(1);
    for (std::size_t at = 0; at < text.size();) {
      if (text.compare(at, 2, "\r\n") == 0) {
        lines.emplace_back();
        at += 2;
        continue;
      }
      lines.back().push_back(std::atoi(text.substr(at, 2).c_str()));
      EXPECT_EQ(text[at + 2], ' ');
      at += 3;
    }
    lines.pop_back();
    return lines;
  }

  static void expectSevenAscending(const std::string& text, std::size_t lineCount) {
    auto lines = ballsOf(text);
    ASSERT_EQ(lines.size(), lineCount);
    for (const auto& line : lines) {
      ASSERT_EQ(line.size(), 7u);
      for (std::size_t i = 0; i < line.size(); ++i) {
        ASSERT_TRUE(line[i] >= 1 && line[i] <= 37);
        if (i > 0) {
          ASSERT_LT(line[i - 1], line[i]);
        }
      }
    }
  }

  ScratchDir dir_;
  Options options_;
};

// Seven distinct balls a line from MT19937 words, computed apart from the engine: the
// first ball whose running weight sum w satisfies w * 2^32 >= r * sum (exact in integers).
std::string expectedWeightLines(const std::array<int, 37>& weights, int seed, int discards,
                                int lines, long* draws = nullptr) {
  seedMt(seed, 400 + discards);
  if (draws != nullptr) *draws = 0;
  long long sum = 0;
  for (int w : weights) sum += w;
  std::string text;
  for (int line = 0; line < lines; ++line) {
    std::set<int> balls;
    while (balls.size() < 7) {
      unsigned long long r = genrand_int32();
      if (draws != nullptr) ++*draws;
      long long running = 0;
      for (int ball = 1; ball <= 37; ++ball) {
        running += weights[ball - 1];
        if (static_cast<unsigned long long>(running) << 32 >=
            r * static_cast<unsigned long long>(sum)) {
          balls.insert(ball);
          break;
        }
      }
    }
    for (int ball : balls) text += (ball < 10 ? "0" : "") + std::to_string(ball) + " ";
    text += "\r\n";
  }
  return text;
}

std::array<std::string, 37> asText(const std::array<int, 37>& weights) {
  std::array<std::string, 37> text;
  for (int i = 0; i < 37; ++i) text[i] = std::to_string(weights[i]);
  return text;
}

std::array<int, 37> someWeights() {
  std::array<int, 37> weights;
  for (int i = 0; i < 37; ++i) weights[i] = (i * 7) % 5 + (i == 11 ? 30 : 0);
  return weights;
}

TEST_F(PickRun, WeightLinesMatchAnIndependentDraw) {
  const auto weights = someWeights();
  putFile("tarvo.csv", canonicalCsv(asText(weights), "400", "TV.LOG", "430", "123456"));
  RunResult first = run();
  ASSERT_EQ(first.code, RunResult::PICKED);
  EXPECT_EQ(first.inputName, "tarvo.csv");
  EXPECT_EQ(first.outputName, "pic1-4-5.txt");
  const std::string lines = expectedWeightLines(weights, 123456, 400, 30);
  EXPECT_EQ(fileBytes("pic1-4-5.txt"), lines);
  EXPECT_EQ(fileBytes("TV.LOG"), std::string(kHeader) + " / Adding 30 lines...\r\n" + lines);
  EXPECT_EQ(fileBytes("boundary.txt"), "");
  EXPECT_EQ(manageMemo.seed, 123456);
  EXPECT_FALSE(std::filesystem::exists("fenly.txt"));
  EXPECT_TRUE(randomTable.empty());

  // A second run writes the same lines to a new pick text and appends to the log.
  RunResult second = run();
  EXPECT_EQ(second.outputName, "pic2-4-5.txt");
  EXPECT_EQ(fileBytes("pic2-4-5.txt"), lines);
  EXPECT_EQ(fileBytes("TV.LOG"), std::string(kHeader) + " / Adding 30 lines...\r\n" + lines +
                                     kHeader + " / Adding 30 lines...\r\n" + lines);
}

// A run of many lines goes over hundreds of the generator's blocks of words, through
// many batches of lines handed to the files and round the 4224 zero entries many times:
// every word is used once and in order, the generator is left right after the last word
// used, and each wrap of the draw index gives its boundary line.
TEST_F(PickRun, ALongWeightRunUsesEveryWordOnceAcrossBlocksAndBatches) {
  std::array<int, 37> weights;
  for (int ball = 1; ball <= 37; ++ball) weights[ball - 1] = ball;
  putFile("tarvo.csv", canonicalCsv(asText(weights), "0", "TV.LOG", "20000", "123456"));
  RunResult result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  std::uint32_t afterRun = genrand_int32();
  long draws = 0;
  const std::string lines = expectedWeightLines(weights, 123456, 0, 20000, &draws);
  EXPECT_EQ(fileBytes(result.outputName), lines);
  EXPECT_EQ(fileBytes("TV.LOG"), std::string(kHeader) + " / Adding 20000 lines...\r\n" + lines);
  EXPECT_EQ(afterRun, genrand_int32());
  std::string wraps;
  for (long k = 0; k < draws / kZeroTableSize; ++k) wraps += "u >= table_size\r\n";
  EXPECT_EQ(fileBytes("boundary.txt"), wraps);
}

TEST_F(PickRun, WeightFromOutsideTheZeroTableAndTheClockSeed) {
  const auto weights = someWeights();
  // From beyond the 4224 zero entries, and a negative From (nothing skipped).
  struct Case {
    int from, repeat;
  };
  for (const Case& c : {Case{5000, 5003}, Case{-5, 0}}) {
    putFile("tarvo.csv", canonicalCsv(asText(weights), std::to_string(c.from), "TV.LOG",
                                      std::to_string(c.repeat), "77"));
    RunResult result = run();
    ASSERT_EQ(result.code, RunResult::PICKED);
    EXPECT_EQ(fileBytes(result.outputName),
              expectedWeightLines(weights, 77, c.from < 0 ? 0 : c.from, c.repeat - c.from));
  }
  // Setting 0 takes the clock's seconds AND 0xF423F.
  putFile("tarvo.csv", canonicalCsv(asText(weights), "400", "TV.LOG", "402", "0"));
  RunResult clock = run();
  const int seed = static_cast<int>(kNow & 0xF423F);
  EXPECT_EQ(manageMemo.seed, seed);
  EXPECT_EQ(fileBytes(clock.outputName), expectedWeightLines(weights, seed, 400, 2));
}

TEST_F(PickRun, LogHeaderCountsAndKinds) {
  struct Case {
    int repeat, kind;
    const char* tail;
    std::size_t lines;
  };
  const Case cases[] = {{401, 1, " / Adding 1 line...\r\n", 1},
                        {400, 1, " / Adding 0 lines...\r\n", 0},
                        {395, 1, " / Adding -5 lines...\r\n", 0},
                        {402, 6, " % Adding 2 lines...\r\n", 2}};
  for (const Case& c : cases) {
    std::filesystem::remove("TV.LOG");
    putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "TV.LOG", std::to_string(c.repeat)));
    manageMemo.generatorKind = c.kind;
    RunResult result = run();
    ASSERT_EQ(result.code, RunResult::PICKED);
    std::string log = fileBytes("TV.LOG");
    std::string header = std::string(kHeader) + c.tail;
    ASSERT_EQ(log.substr(0, header.size()), header);
    expectSevenAscending(fileBytes(result.outputName), c.lines);
    EXPECT_EQ(log.substr(header.size()), fileBytes(result.outputName));
  }
}

TEST_F(PickRun, TableChoosersWriteTheRandomFileAndRepeatTheirLines) {
  struct Case {
    bool weightBalls, manyOne, useFenly;
  };
  for (const Case& c :
       {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    std::filesystem::remove("fenly.txt");
    options_.weightBalls = c.weightBalls;
    options_.manyOne = c.manyOne;
    options_.useFenly = c.useFenly;
    fillManageMemo(options_);
    putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "TV.LOG", "440"));
    RunResult first = run();
    ASSERT_EQ(first.code, RunResult::PICKED);
    std::string fenly = fileBytes("fenly.txt");
    // The Tint run writes six-bit values; the others 1 to 37.
    EXPECT_EQ(fenly.size(), c.useFenly && c.weightBalls && !c.manyOne ? 786458u : 786437u);
    std::string lines = fileBytes(first.outputName);
    expectSevenAscending(lines, 40);
    RunResult second = run();
    EXPECT_EQ(fileBytes(second.outputName), lines);
    EXPECT_EQ(fileBytes("fenly.txt"), fenly);
  }
}

TEST_F(PickRun, TransparentLinesComeFromTheTableAndWrapToFrom) {
  // 40 entries: entry i holds (i mod 37) + 1; From 30 leaves 31..37, 1, 2, 3.
  std::string fenly;
  for (int i = 0; i < 40; ++i) {
    fenly += (i % 37 + 1 < 10 ? "0" : "") + std::to_string(i % 37 + 1) + " ";
    if (i % 20 == 19) fenly += "\r\n";
  }
  putFile("fenly.txt", fenly + "\r\n");
  options_.weightBalls = false;
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "30", "TV.LOG", "33"));
  RunResult result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  EXPECT_EQ(fileBytes(result.outputName),
            "31 32 33 34 35 36 37 \r\n01 02 03 31 32 33 34 \r\n01 02 03 31 35 36 37 \r\n");
  EXPECT_EQ(fileBytes("boundary.txt"), "u >= table_size\r\nu >= table_size\r\n");

  // A From past the table reads from entry 0 and wraps there.
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "100", "TV.LOG", "101"));
  result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  EXPECT_EQ(fileBytes(result.outputName), "01 02 03 04 05 06 07 \r\n");
}

TEST_F(PickRun, TintRefillsAndDrawWrapsShareTheBoundaryFile) {
  // 40 entries of 1..37: the refills (32 entries each) and the draw index (one entry a
  // draw) both wrap often. The file holds only whole lines of the two kinds.
  std::string fenly;
  for (int i = 0; i < 40; ++i)
    fenly += (i % 37 + 1 < 10 ? "0" : "") + std::to_string(i % 37 + 1) + " ";
  putFile("fenly.txt", fenly + "\r\n");
  options_.useFenly = true;
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "30"));
  RunResult result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  expectSevenAscending(fileBytes(result.outputName), 30);
  std::string boundary = fileBytes("boundary.txt");
  ASSERT_FALSE(boundary.empty());
  for (std::size_t at = 0; at < boundary.size(); at += 17) {
    std::string line = boundary.substr(at, 17);
    ASSERT_TRUE(line == "u >= table_size\r\n" || line == "r >= table_size\r\n") << at;
  }

  // Seven entries, one line: the seventh pick refills (truncating the file; its 32 reads
  // from entry 4 wrap five times) and its draw then wraps the index; the wrap line follows
  // the refill's lines instead of landing at its old offset behind a gap.
  putFile("fenly.txt", "01 02 03 04 05 06 07 \r\n");
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "1"));
  result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  ASSERT_EQ(ballsOf(fileBytes(result.outputName)).size(), 1u);
  std::string wraps;
  for (int k = 0; k < 5; ++k) wraps += "r >= table_size\r\n";
  EXPECT_EQ(fileBytes("boundary.txt"), wraps + "u >= table_size\r\n");
}

TEST_F(PickRun, TintOnATableOfOneNumberStopsWithTheLastRefillsLines) {
  // One entry (or two, which a refill of 32 reads alike): every refill gives the same six
  // words, so no line can take seven balls. The run stops (it once rewrote the boundary
  // file at each of its 700,000 refills) and the file ends with the last refill's lines
  // and the wrap lines drawn after the last full buffer of them.
  const std::string r = "r >= table_size\r\n", u = "u >= table_size\r\n";
  options_.useFenly = true;
  struct Case {
    const char* fenly;
    int refillWraps;
  };
  const Case cases[] = {{"05 \r\n", 32}, {"x9 ", 32}, {"\x01\x02\x03\x04\x05\x06", 16}};
  for (const Case& c : cases) {
    putFile("fenly.txt", c.fenly);
    putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "5"));
    RunResult result = run();
    EXPECT_EQ(result.code, RunResult::STOPPED) << c.fenly;
    std::string boundary = fileBytes("boundary.txt");
    std::string refills;
    for (int k = 0; k < c.refillWraps; ++k) refills += r;
    ASSERT_EQ(boundary.compare(0, refills.size(), refills), 0) << c.fenly;
    std::size_t wraps = (boundary.size() - refills.size()) / u.size();
    EXPECT_GT(wraps, 0u);
    EXPECT_LE(wraps, 3856u);
    std::string rest;
    for (std::size_t k = 0; k < wraps; ++k) rest += u;
    EXPECT_EQ(boundary.substr(refills.size()), rest) << c.fenly;
  }
}

TEST_F(PickRun, BadWeightsFilesEndCleanly) {
  options_.editCsv = true;
  struct Case {
    std::string input;
    int code;
    const char* message;  // the error file's text, or empty when none is expected
  };
  std::string many, binary, negative;
  for (int i = 0; i < 100000; ++i)
    many += std::to_string(i % 40) + "," + std::to_string(i % 9) + "\n";
  for (int i = 0; i < 8192; ++i) binary.push_back(static_cast<char>((i * 131 + 7) % 256));
  for (int ball = 1; ball <= 37; ++ball)
    negative += std::to_string(ball) + (ball % 7 ? ",-0.01\n" : ",3\n");
  const Case cases[] = {
      {many, RunResult::PICKED, ""},
      {binary, RunResult::NOT_LOADED, "sum < EPSILON\r\n"},
      {"1," + std::string(500, '5') + "\n", RunResult::NOT_LOADED, "sum < EPSILON\r\n"},
      {"1,nan\n2,1\n", RunResult::NOT_LOADED, "sum < EPSILON\r\n"},
      {"1,inf\n2,1\n", RunResult::NOT_LOADED, "sum is not finite\r\n"},
      {"1,1e308\n2,1e308\n", RunResult::NOT_LOADED, "sum is not finite\r\n"},
      {"1,1e308\n2,1\n", RunResult::STOPPED,
       "fewer than seven distinct balls can be drawn: line = 1\r\n"},
      {negative, RunResult::STOPPED, "fewer than seven distinct balls can be drawn: line = 1\r\n"},
  };
  int run = 0;
  for (const Case& c : cases) {
    ScratchDir fresh;
    platform::setTimeSource([run] { return kNow + run; });
    ++run;
    putFile("in.csv", c.input);
    RunResult result = pickBalls("in.csv", options_);
    EXPECT_EQ(result.code, c.code) << run;
    EXPECT_EQ(fileBytes("error.txt"), c.message) << run;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.insert(entry.path().filename().string());
    }
    std::set<std::string> allowed = {"in.csv", "tarvo.csv", "error.txt"};
    if (c.code == RunResult::PICKED || c.code == RunResult::STOPPED) {
      allowed.insert({"TV.LOG", "serial.txt", "boundary.txt", result.outputName});
    }
    for (const std::string& name : names) EXPECT_TRUE(allowed.count(name)) << name << " " << run;
  }
}

TEST_F(PickRun, ValuesOutsideTheBallsAreNeverWritten) {
  // Six-bit style values 38..44 take marks for good but are not written; a many-one entry
  // of 500 or -7 is no ball at all.
  options_.manyOne = true;
  std::string manyOne;
  for (int k = 1; k <= 37; ++k)
    manyOne += "x | " + std::string(k > 30 ? (k % 2 ? "500" : "-7") : std::to_string(k)) + "\n";
  putFile("many_one.txt", manyOne);
  std::string fenly;
  for (const char* v :
       {"31", "32", "33", "34", "35", "36", "37", "01", "02", "03", "04", "05", "06", "07", "08"}) {
    fenly += std::string(v) + " ";
  }
  putFile("fenly.txt", fenly + "\r\n");
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "1"));
  RunResult mapped = run();
  ASSERT_EQ(mapped.code, RunResult::PICKED);
  EXPECT_EQ(fileBytes(mapped.outputName), "01 02 03 04 05 06 07 \r\n");
}

TEST_F(PickRun, AChooserThatCannotGiveSevenBallsStopsTheRun) {
  // Transparent over 38..44 then 1..3: the first line takes the seven marks 38..44 and
  // writes no ball; the second can only find three.
  options_.weightBalls = false;
  putFile("fenly.txt", "38 39 40 41 42 43 44 01 02 03 \r\n");
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "5"));
  RunResult stopped = run();
  EXPECT_EQ(stopped.code, RunResult::STOPPED);
  EXPECT_EQ(fileBytes(stopped.outputName), "\r\n");
  EXPECT_EQ(fileBytes("TV.LOG"), std::string(kHeader) + " / Adding 5 lines...\r\n\r\n");
  EXPECT_EQ(fileBytes("error.txt"), "fewer than seven distinct balls can be drawn: line = 2\r\n");
  EXPECT_TRUE(randomTable.empty());

  // Weight with six balls of positive weight.
  options_.weightBalls = true;
  auto six = sameWeights("0");
  for (int i = 0; i < 6; ++i) six[i * 5] = "2";
  putFile("tarvo.csv", canonicalCsv(six, "400", "TV.LOG", "402"));
  stopped = run();
  EXPECT_EQ(stopped.code, RunResult::STOPPED);
  EXPECT_EQ(fileBytes(stopped.outputName), "");
  EXPECT_EQ(fileBytes("error.txt"), "fewer than seven distinct balls can be drawn: line = 1\r\n");
}

TEST_F(PickRun, FailureCodes) {
  // editWeights fails on a missing file: code 2.
  options_.editCsv = true;
  RunResult result = pickBalls("missing.csv", options_);
  EXPECT_EQ(result.code, RunResult::NOT_REPAIRED);
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(fileBytes("error.txt"), "missing.csv\r\n");
  options_.editCsv = false;

  // Weights that do not load: code 0.
  putFile("tarvo.csv", canonicalCsv(sameWeights("0")));
  EXPECT_EQ(run().code, RunResult::NOT_LOADED);
  EXPECT_EQ(fileBytes("error.txt"), "sum < EPSILON\r\n");

  // A log that cannot be opened: code 3, and the serial is not advanced.
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "no/such.log"));
  result = run();
  EXPECT_EQ(result.code, RunResult::NO_LOG);
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(fileBytes("error.txt"), "ofstream file( logFile.c_str(), ios::app)\r\n");
  EXPECT_FALSE(std::filesystem::exists("serial.txt"));

  // A pick text whose name is taken (here by a folder) takes the next free serial; one
  // that cannot be given a name at all (100 names in a row taken) is code 5, the serials
  // spent, and no pick text left.
  std::filesystem::create_directory("pic1-4-5.txt");
  putFile("tarvo.csv", canonicalCsv(sameWeights("1")));
  result = run();
  EXPECT_EQ(result.code, RunResult::PICKED);
  EXPECT_EQ(result.outputName, "pic2-4-5.txt");
  EXPECT_EQ(fileBytes("serial.txt"), "2\r\n");
  EXPECT_TRUE(std::filesystem::is_directory("pic1-4-5.txt"));
  expectSevenAscending(fileBytes("pic2-4-5.txt"), 20);
  for (int serial = 3; serial <= 102; ++serial) {
    std::filesystem::create_directory("pic" + std::to_string(serial) + "-4-5.txt");
  }
  std::filesystem::remove("TV.LOG");
  result = run();
  EXPECT_EQ(result.code, RunResult::NO_PICK_TEXT);
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(fileBytes("error.txt"), "ofstream pick_text( timeNameText.c_str() )\r\n");
  EXPECT_EQ(fileBytes("serial.txt"), "102\r\n");
  EXPECT_TRUE(fileBytes("TV.LOG").starts_with(std::string(kHeader) + " / Adding 20 lines...\r\n"));
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "pic2-4-5.txt" || entry.is_directory() || !name.starts_with("pic"))
        << name;
    EXPECT_FALSE(name.ends_with(".tmp")) << name;
  }

  // A table-based chooser without a table: the file cannot be written, or holds nothing.
  options_.weightBalls = false;
  manageMemo.path = dir_.path() + "/no/fenly.txt";
  result = run();
  EXPECT_EQ(result.code, RunResult::NO_TABLE);
  EXPECT_EQ(fileBytes("error.txt"), "ifstream test(RANDOM_NUMBER_TEXT, ios::binary)\r\n");
  putFile("fenly.txt", "");
  result = run();
  EXPECT_EQ(result.code, RunResult::NO_TABLE);
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(fileBytes("error.txt"), "fenly.txt holds no numbers\r\n");
  EXPECT_TRUE(randomTable.empty());
}

// A full disk mid-run: the run stops at the first failed write with the log's code and
// message, names no pick text and leaves none; the old log lines stay, and the next run's
// header starts on a line of its own after whatever the failed run left.
TEST_F(PickRun, AFailedWriteEndsTheRunWithoutSuccess) {
  std::string old;
  for (int i = 0; i < 4000; ++i) old += "01 02 03 04 05 06 07 \r\n";
  putFile("TV.LOG", old);
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "0", "TV.LOG", "200000"));
  RunResult result;
  {
    FileSizeLimit limit(old.size() + 100000);
    result = run();
  }
  EXPECT_EQ(result.code, RunResult::NO_LOG);
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(fileBytes("error.txt"), "ofstream file( logFile.c_str(), ios::app)\r\n");
  std::string log = fileBytes("TV.LOG");
  EXPECT_EQ(log.compare(0, old.size(), old), 0);
  EXPECT_LE(log.size(), old.size() + 100000);
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().substr(0, 3), "pic") << entry.path();
  }

  putFile("TV.LOG", "01 02 03");  // a line cut by a killed run
  putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "TV.LOG", "401"));
  result = run();
  ASSERT_EQ(result.code, RunResult::PICKED);
  EXPECT_EQ(fileBytes("TV.LOG").substr(0, 10 + std::strlen(kHeader)),
            "01 02 03\r\n" + std::string(kHeader));
}

// A current directory that cannot be read gives no random-number path: a table-based run
// fails instead of writing "/fenly.txt".
TEST(FillManageMemo, AnUnreadableFolderIsNoPath) {
  ScratchDir dir;
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  std::filesystem::remove(dir.path() + "/gone");
  bool rootFileBefore = std::filesystem::exists("/fenly.txt");
  Options options;
  options.weightBalls = false;
  fillManageMemo(options);
  EXPECT_EQ(manageMemo.path, "");
  RandomNumber writer(1, 1, 0, 1, 37, RandomNumber::kNoLineLimit, 1, false, false, true);
  std::string path = manageMemo.path;
  EXPECT_EQ(writer.write(path), 0);
  EXPECT_EQ(std::filesystem::exists("/fenly.txt"), rootFileBefore);
  std::filesystem::current_path(dir.path());
}

TEST_F(PickRun, CompletesTheNamedFileAndSwingsOnRequest) {
  options_.editCsv = true;
  options_.fullSwing = true;
  putFile("mine.csv", "1,10\n2,20\n3,5\n4,7\n5,1\n6,1\n7,1\nRepeat,402\n");
  RunResult result = pickBalls("mine.csv", options_);
  ASSERT_EQ(result.code, RunResult::PICKED);
  EXPECT_EQ(result.inputName, "mine.csv");
  EXPECT_EQ(fileBytes("mine.csv"), "1,10\n2,20\n3,5\n4,7\n5,1\n6,1\n7,1\nRepeat,402\n");
  std::string csv = fileBytes("tarvo.csv");
  const std::string swung = "01,19\r\n02,39\r\n03,9\r\n04,13\r\n05,1\r\n";
  EXPECT_EQ(csv.substr(0, swung.size()), swung);
  EXPECT_NE(csv.find("From,382\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("tarvo.txt"));
  expectSevenAscending(fileBytes(result.outputName), 20);
}

// What tarvo's settings show in a run's files: the random-number file it writes when one is
// missing ("fenly.txt" here, lines of 20 numbers each with a blank, 768 KB; 1 to 37, or
// six-bit values under "-g") and the generator kind in the log header.
TEST_F(PickRun, TarvosSettingsShowInTheRandomNumberFileAndTheLog) {
  struct Case {
    bool weightBalls, useFenly;
    int generatorKind;
    int low, high;
    const char* kindText;
  };
  const Case cases[] = {{false, false, 1, 1, 37, " / Adding "},
                        {true, true, 6, 0, 63, " % Adding "}};
  for (const Case& c : cases) {
    std::filesystem::remove("fenly.txt");
    std::filesystem::remove("TV.LOG");
    options_.weightBalls = c.weightBalls;
    options_.useFenly = c.useFenly;
    options_.generatorKind = c.generatorKind;
    fillManageMemo(options_);
    putFile("tarvo.csv", canonicalCsv(sameWeights("1"), "400", "TV.LOG", "401"));
    ASSERT_EQ(run().code, RunResult::PICKED) << c.useFenly;
    EXPECT_NE(fileBytes("TV.LOG").find(c.kindText), std::string::npos) << c.useFenly;
    std::string fenly = fileBytes("fenly.txt");
    EXPECT_GE(fenly.size(), 768u * 1024) << c.useFenly;
    EXPECT_LT(fenly.size(), 768u * 1024 + 64) << c.useFenly;
    // Full lines of 20 numbers; the last one may be shorter.
    int lowest = 99, highest = 0;
    for (std::size_t line = 0, end; line < fenly.size(); line = end + 2) {
      end = fenly.find("\r\n", line);
      ASSERT_NE(end, std::string::npos);
      ASSERT_TRUE(end - line == 60 || end + 2 == fenly.size()) << line;
      ASSERT_EQ((end - line) % 3, 0u) << line;
      for (std::size_t at = line; at < end; at += 3) {
        ASSERT_EQ(fenly[at + 2], ' ') << at;
        int value = std::atoi(fenly.substr(at, 2).c_str());
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
      }
    }
    EXPECT_EQ(lowest, c.low) << c.useFenly;
    EXPECT_EQ(highest, c.high) << c.useFenly;
  }
}

TEST(PadNumber, RightAlignsAndNeverCuts) {
  EXPECT_EQ(padNumber(5, '0', 2), "05");
  EXPECT_EQ(padNumber(12, '0', 2), "12");
  EXPECT_EQ(padNumber(0, '0', 2), "00");
  EXPECT_EQ(padNumber(7, ' ', 4), "   7");
  EXPECT_EQ(padNumber(-3, '0', 4), "00-3");
  EXPECT_EQ(padNumber(123, '0', 2), "123");
  EXPECT_EQ(padNumber(4, '0', 0), "4");
}

}  // namespace
