#include "picking/weights_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/file_helpers.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "picking/load_weights.h"
#include "picking/tests/engine_fixture.h"

namespace {

// The names in folder, sorted: no temporary may be left behind.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// The expected file: ball lines as given (others 0), then the settings lines.
std::string expectedCsv(const std::vector<std::pair<int, std::string>>& balls,
                        const std::string& from, const std::string& log, const std::string& repeat,
                        const std::string& setting) {
  std::array<std::string, 37> lines;
  // The keys already end in a comma, so adding "0" completes the line.
  for (int ball = 1; ball <= 37; ++ball) lines[ball - 1] = csvKeys[ball - 1] + "0";
  // A given line replaces the whole line, key included, because a repaired key may keep an unusual
  // form such as 12x.
  for (const auto& [ball, line] : balls) lines[ball - 1] = line;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "From," + from + "\r\nLog," + log + "\r\nRepeat," + repeat + "\r\nSetting," +
         setting + "\r\n";
}

std::string edited(const std::string& input, int outputLines = 20) {
  putFile("in.csv", input);
  Options options;
  options.outputLines = outputLines;
  EXPECT_TRUE(editWeights("in.csv", options));
  return fileBytes("tarvo.csv");
}

TEST(CanonicalKey, MapsLooseKeysToLines) {
  struct Case {
    const char* key;
    const char* canonical;
    int line;
  };
  // A word key matches when it is part of a settings name, case included, and the later name wins:
  // "o" is in From and Log and gives Log, "e" is in Repeat and Setting and gives Setting. The
  // empty key is part of all four, so it gives Setting. Numbers below 10 are rewritten with two
  // digits, as 007 becomes 07, while 012 and 12x keep their text. Numbers outside 1 to 37 are
  // refused.
  const Case cases[] = {
      {"From", "From,", 38},  {"F", "From,", 38},
      {"Fro", "From,", 38},   {"r", "From,", 38},
      {"m", "From,", 38},     {"Log", "Log,", 39},
      {"L", "Log,", 39},      {"o", "Log,", 39},
      {"og", "Log,", 39},     {"Repeat", "Repeat,", 40},
      {"R", "Repeat,", 40},   {"Rep", "Repeat,", 40},
      {"at", "Repeat,", 40},  {"Setting", "Setting,", 41},
      {"S", "Setting,", 41},  {"e", "Setting,", 41},
      {"t", "Setting,", 41},  {"g", "Setting,", 41},
      {"", "Setting,", 41},   {"5", "05,", 5},
      {"05", "05,", 5},       {"5x", "05,", 5},
      {"007", "07,", 7},      {"23", "23,", 23},
      {"012", "012,", 12},    {"12x", "12x,", 12},
      {"+9", "09,", 9},       {"0", "", 0},
      {"38", "", 0},          {"99", "", 0},
      {"-3", "", 0},          {"from", "", 0},
      {"Settings", "", 0},    {"abc", "", 0},
      {"99999999999", "", 0},
  };
  for (const Case& c : cases) {
    int line = -1;
    EXPECT_EQ(canonicalKey(c.key, line), c.canonical) << c.key;
    // For a refused key only the empty result counts; line is not checked.
    if (*c.canonical) {
      EXPECT_EQ(line, c.line) << c.key;
    }
  }
}

TEST(WeightsFileText, TrimsBlanksOnlyAndGivesDefaults) {
  EXPECT_EQ(trimSpaces("  a b  "), "a b");
  EXPECT_EQ(trimSpaces("   "), "");
  EXPECT_EQ(trimSpaces("\ta\t "), "\ta\t");
  EXPECT_EQ(defaultCsvLine("07,", 7), "07,0");
  EXPECT_EQ(defaultCsvLine("From,", 38), "From,400");
  EXPECT_EQ(defaultCsvLine("Log,", 39), "Log,TV.LOG");
  EXPECT_EQ(defaultCsvLine("Repeat,", 40), "Repeat,420");
  EXPECT_EQ(defaultCsvLine("Setting,", 41), "Setting,123456");
  EXPECT_EQ(defaultCsvLine("x,", 0), "");
  EXPECT_EQ(defaultCsvLine("x,", 42), "");
}

TEST(EditWeights, WorkedExample) {
  ScratchDir dir;
  const std::string input =
      "1,5\r\n 02 , 7 ,#two\r\nFrom,10\r\n#note\r\nLog,mylog\r\nRepeat, 50\r\nx,3\r\n05,#9\r\n";
  // The comment after 7 goes together with its comma, x is no key, and 05 has no value before its
  // comment, so it keeps 0. The name mylog has no dot and gives way to TV.LOG, while a.b is
  // accepted in a later test.
  EXPECT_EQ(edited(input), expectedCsv({{1, "01,5"}, {2, "02,7"}}, "10", "TV.LOG", "50", "123456"));
  EXPECT_EQ(fileBytes("in.csv"), input);  // another input file is left as it was
  // csvLineKeys is indexed by line number from 1, unlike csvKeys, which starts at 0.
  EXPECT_EQ(csvLineKeys[1], "01,");
  EXPECT_EQ(csvLineKeys[41], "Setting,");
  EXPECT_NE(csvFileAge, -1);
  EXPECT_NE(csvFileAge, 0);
}

TEST(EditWeights, DerivesAndRepairsFromAndRepeat) {
  ScratchDir dir;
  struct Case {
    const char* input;
    int k;
    const char* from;
    const char* repeat;
  };
  // A missing From is Repeat minus k, as 100 - 20 = 80, and a k of 0 or less counts as 20. When
  // that would be negative, as 10 - 20, both values return to 400 and 420. Numbers too large for
  // an int stop at 2147483647, which gives 2147483627 for From.
  const Case cases[] = {
      {"", 20, "400", "420"},
      {"#only a comment\n", 20, "400", "420"},
      {"", 30, "390", "420"},
      {"", 0, "400", "420"},
      {"", -4, "400", "420"},
      {"From,10\n", 20, "400", "420"},  // no Repeat line: the From line read is replaced
      {"Repeat,100\n", 20, "80", "100"},
      {"Repeat,10\n", 20, "400", "420"},
      {"From,-5\nRepeat,100\n", 20, "400", "420"},
      {"From,-5\nRepeat,10\n", 20, "400", "420"},
      {"From,0012\nRepeat,50\n", 20, "12", "50"},
      {"From,12abc\nRepeat,50\n", 20, "12", "50"},
      {"From,\nRepeat,\n", 20, "400", "420"},     // empty Repeat counts as 420
      {"From,x\nRepeat,100\n", 20, "80", "100"},  // a From without a number is derived
      {"From,5\nRepeat,many\n", 20, "5", "420"},
      {"Repeat,-2147483648\n", 20, "400", "420"},
      {"Repeat,99999999999\n", 20, "2147483627", "2147483647"},
      {"", 2147483647, "400", "2147483647"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edited(c.input, c.k), expectedCsv({}, c.from, "TV.LOG", c.repeat, "123456"))
        << c.input << " k=" << c.k;
  }
}

TEST(EditWeights, LooseLinesAndValues) {
  ScratchDir dir;
  struct Case {
    const char* input;
    std::vector<std::pair<int, std::string>> balls;
    const char* log;
    const char* setting;
  };
  // Only the first comma divides key from value, so 05,3,4 keeps 3,4. When two lines name the same
  // ball the later one replaces the earlier, key text included: 012 and then 12x leave 12x,5.
  const std::vector<Case> cases = {
      {",5\n", {}, "TV.LOG", "5"},
      {"e,9\n", {}, "TV.LOG", "9"},
      {"o,my.log\n", {}, "my.log", "123456"},
      {"Log,\n", {}, "TV.LOG", "123456"},
      {"Log,a.b\n", {}, "a.b", "123456"},
      {"05,abc\n", {{5, "05,abc"}}, "TV.LOG", "123456"},
      {"05,3,4\n", {{5, "05,3,4"}}, "TV.LOG", "123456"},
      {"05,3,#note\n", {{5, "05,3"}}, "TV.LOG", "123456"},
      {"5,1\n05,2\n", {{5, "05,2"}}, "TV.LOG", "123456"},
      {"012,4\n12x,5\n", {{12, "12x,5"}}, "TV.LOG", "123456"},
      {"012,4\n", {{12, "012,4"}}, "TV.LOG", "123456"},
      {"38,7\n", {}, "TV.LOG", "123456"},  // the picture writer's From key is ignored
      {"\t5,1\n", {{5, "05,1"}}, "TV.LOG", "123456"},
      {"37,9", {{37, "37,9"}}, "TV.LOG", "123456"},  // no line end on the last line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edited(c.input), expectedCsv(c.balls, "400", c.log, "420", c.setting)) << c.input;
  }
  // r,7 is a From line; with a Repeat line it stands.
  EXPECT_EQ(edited("r,7\nRepeat,30\n"), expectedCsv({}, "7", "TV.LOG", "30", "123456"));
}

TEST(EditWeights, RewritesTarvoCsvInPlace) {
  ScratchDir dir;
  putFile("tarvo.csv", "3 ,2\nRepeat,500\nFrom,480\n");
  ASSERT_TRUE(editWeights("tarvo.csv", Options()));
  const std::string once = fileBytes("tarvo.csv");
  EXPECT_EQ(once, expectedCsv({{3, "03,2"}}, "480", "TV.LOG", "500", "123456"));
  // A second pass over repaired output must change nothing, since the same file may be edited
  // again and again.
  ASSERT_TRUE(editWeights("tarvo.csv", Options()));
  EXPECT_EQ(fileBytes("tarvo.csv"), once);
}

TEST(EditWeights, MissingFileWritesOnlyTheErrorFile) {
  ScratchDir dir;
  putFile("tarvo.csv", "keep");
  EXPECT_FALSE(editWeights("none.csv", Options()));
  EXPECT_EQ(fileBytes("error.txt"), "none.csv\r\n");
  EXPECT_EQ(fileBytes("tarvo.csv"), "keep");
}

// Writers that fail (a full disk) keep the old tarvo.csv and say so, for the repair and
// the full swing alike; the file age is taken only from a file written whole.
TEST(EditWeights, AFailedWriteKeepsTheOldFile) {
  ScratchDir dir;
  const std::string old = canonicalCsv(sameWeights("2"));
  putFile("tarvo.csv", old);
  // A marker value: if a failed write touched the age, 12345 would be gone.
  csvFileAge = 12345;
  {
    // 100 bytes are enough for the short error line but not for 41 lines. The block ends the limit
    // before the results are read.
    FileSizeLimit limit(100);
    EXPECT_FALSE(editWeights("tarvo.csv", Options()));
    EXPECT_EQ(writeFullSwing("tarvo.csv"), 0);
  }
  EXPECT_EQ(fileBytes("tarvo.csv"), old);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
  EXPECT_EQ(csvFileAge, 12345);
  EXPECT_FALSE(std::filesystem::exists("tarvo.txt"));
  // The exact list also shows that no half-written temporary stays in the folder.
  EXPECT_EQ(filesIn("."), (std::vector<std::string>{"error.txt", "tarvo.csv"}));
}

TEST(EditWeights, BadInputEndsWithACompleteFile) {
  ScratchDir dir;
  // An over-long line is skipped; the lines after it still count.
  std::string input = "1,4\n02," + std::string(400, '9') + "\n3,6\n";
  EXPECT_EQ(edited(input),
            expectedCsv({{1, "01,4"}, {3, "03,6"}}, "400", "TV.LOG", "420", "123456"));
  EXPECT_EQ(fileBytes("error.txt"),
            "in.csv: line 2 is longer than 383 characters and was skipped\r\n");
  // Lines across the reader's 64 KB blocks: two long lines (the report names the last),
  // a short line over a block's end, and a last line without a line end.
  std::string across =
      std::string(65530, ',') + "\r\n1,7\r\n" + std::string(70000, 'x') + "\r\n2,8";
  EXPECT_EQ(edited(across),
            expectedCsv({{1, "01,7"}, {2, "02,8"}}, "400", "TV.LOG", "420", "123456"));
  EXPECT_EQ(fileBytes("error.txt"),
            "in.csv: line 3 is longer than 383 characters and was skipped\r\n");
  // A line of exactly 383 characters is read.
  std::string value(380, '1');
  EXPECT_EQ(edited("05," + value + "\n"),
            expectedCsv({{5, "05," + value}}, "400", "TV.LOG", "420", "123456"));

  // Binary bytes: no crash, and still 41 lines.
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 37 + 11) % 256));
  std::string out = edited(binary);
  int lineEnds = 0;
  for (std::size_t at = out.find("\r\n"); at != std::string::npos; at = out.find("\r\n", at + 2)) {
    ++lineEnds;
  }
  EXPECT_EQ(lineEnds, 41);

  // 100,000 lines: the last one for a line wins.
  std::string many;
  for (int i = 0; i < 100000; ++i)
    many += std::to_string(i % 37 + 1) + "," + std::to_string(i) + "\n";
  out = edited(many);
  EXPECT_NE(out.find("37,99973\r\n"), std::string::npos);
  EXPECT_NE(out.find("01,99974\r\n"), std::string::npos);
}

}  // namespace

namespace {

// The watch's record of tarvo.csv sees every outside change, also one that keeps the
// 2-second file age, and none of the program's own writes.
TEST(CsvStamp, SeesChangesWithinOneFileAgeStep) {
  ScratchDir dir;
  namespace fs = std::filesystem;
  // Modification times 0.1 s and 0.4 s into one even second: one file age.
  const auto second = std::chrono::time_point_cast<std::chrono::seconds>(
      fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto early = second + std::chrono::milliseconds(100);
  const auto late = second + std::chrono::milliseconds(400);
  auto put = [](const std::string& bytes, fs::file_time_type when) {
    putFile("tarvo.csv", bytes);
    fs::last_write_time("tarvo.csv", when);
  };
  put("01,1\r\n", early);
  stampCsvFile();
  const int age = csvFileAge;
  EXPECT_FALSE(restampCsvFile());

  put("01,2\r\n", late);  // rewritten in place, same size
  EXPECT_EQ(fileAgeOf("tarvo.csv"), age);
  EXPECT_TRUE(restampCsvFile());
  EXPECT_FALSE(restampCsvFile());  // seen once

  put("01,22\r\n", late);  // same time, another size
  EXPECT_TRUE(restampCsvFile());

  putFile("other.csv", "01,22\r\n");  // same time and size, another file moved over it
  fs::last_write_time("other.csv", late);
  fs::rename("other.csv", "tarvo.csv");
  EXPECT_TRUE(restampCsvFile());

  // The program's own write records the file as it leaves it.
  ASSERT_TRUE(editWeights("tarvo.csv", Options()));
  EXPECT_FALSE(restampCsvFile());
  fs::remove("tarvo.csv");
  EXPECT_TRUE(restampCsvFile());  // a vanished file is a change too
}

}  // namespace
