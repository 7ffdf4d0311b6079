// The roads of tarvo, run as the built program in a fresh folder: the files each leaves,
// byte for byte, and exit code 0.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "common/testing/text_pattern.h"
#include "tarvo/tests/program_runner.h"

namespace {

using Files = std::vector<std::string>;

// The manage.txt a run writes when the folder has none. Its first line is the decrement, so this 1
// and the default argument of curveWeights must change together.
const std::string kManage = "1\r\n9\r\n9\r\n0\r\n";
const std::string kFalse = " \r\n0\r\n\x81\x40\r\n";
// Settings of a tarvo.csv freshly made from a picture. It has "38,0" where the From line belongs;
// the preparation later turns that into From = Repeat - 20, here 420 - 20 = 400. A test that finds
// "38,0" therefore also shows that no repair took place.
const std::string kDefaultTrailer = "38,0\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n";
// From is 100 on purpose: a derived From would be 150 - 20 = 130, so the two values tell whether a
// road kept the user's line or replaced it.
const std::string kSettings = "From,100\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n";

// The set cell of rows 0 to 37 of the built-in picture ("-y"); row 38 has cells 18 and 19,
// row 39 cell 20.
const int kCurve[38] = {22, 23, 24, 25, 25, 26, 26, 26, 26, 26, 25, 25, 25, 24, 24, 23, 23, 22, 21,
                        21, 20, 19, 19, 18, 17, 17, 16, 16, 15, 15, 15, 15, 15, 14, 15, 16, 16, 17};

// Two digits and a comma, as tarvo writes its ball lines: key(5) is "05," and key(12) is "12,".
std::string key(int ball) { return (ball < 10 ? "0" : "") + std::to_string(ball) + ","; }

// Reads weights[0] to weights[36] without a check, so the vector must hold at least 37 entries.
// Ball b takes entry b - 1.
std::string ballLines(const std::vector<int>& weights) {
  std::string lines;
  for (int ball = 1; ball <= 37; ++ball)
    lines += key(ball) + std::to_string(weights[ball - 1]) + "\r\n";
  return lines;
}

// The weights of the built-in picture: its first clear run less the decrement.
std::vector<int> curveWeights(int decrement = 1) {
  // Row r gives ball r + 1, so the picture's rows 37 to 39 have no ball. Row 0 has its set cell at
  // 22, hence 22 clear cells before it and a weight of 22 - 1 = 21. Nothing stops at 0 here: the
  // smallest cell is 14, so a decrement above 14 would give negative weights that tarvo does not
  // write.
  std::vector<int> weights;
  for (int r = 0; r < 37; ++r) weights.push_back(kCurve[r] - decrement);
  return weights;
}

// Stretches the weights so that the largest reaches 39, the last of 40 columns. The divisor 25 is
// the largest value of curveWeights() (26 - 1), so the result fits that input only. A weight of 21
// becomes 39 * 21 / 25 = 32.76, rounded down to 32.
std::vector<int> fullSwing(const std::vector<int>& weights) {
  std::vector<int> swung;
  for (int w : weights) swung.push_back(static_cast<int>(std::floor(39.0 * w / 25)));
  return swung;
}

// One row per weight, w blanks before the mark and 40 columns in total. Weights must lie in 0 to
// 39: beyond that 39 - w is negative and becomes a huge string length.
std::string fullSwingPicture(const std::vector<int>& weights) {
  std::string text;
  for (int w : weights) text += std::string(w, ' ') + "#" + std::string(39 - w, ' ') + "\r\n";
  return text;
}

// Rows 0 to 39 of the built-in picture with "#" and " ".
std::string curveRow(int row) {
  // Starting from 40 blanks keeps the width fixed whatever is set. The test for row < 38 also
  // keeps the index inside kCurve, which has no entries for the last two rows.
  std::string line(40, ' ');
  if (row < 38) line[kCurve[row]] = '#';
  if (row == 38) line[18] = line[19] = '#';
  if (row == 39) line[20] = '#';
  return line;
}

// Expected tarvo.kun of the built-in picture. After the 9-byte header with height and width (0x28
// = 40), a row is a list of run lengths that begins with set cells and ends with 0x7F. Row 0 is 0
// set, 22 clear, 1 set, 17 clear, which adds up to 40.
std::string curveKun() {
  std::string bytes = std::string(
      ".KUN\x28\x28"
      "10\x7F",
      9);
  for (int row = 0; row < 40; ++row) {
    std::string line = curveRow(row);
    // First and last mark describe the row completely because the set cells of a row are adjacent;
    // a row with a gap would need more runs.
    std::size_t first = line.find('#');
    std::size_t last = line.rfind('#');
    bytes += std::string(1, '\0') + char(first) + char(last - first + 1) + char(39 - last) + "\x7F";
  }
  return bytes;
}

// Tests with several cases make a ProgramRunner of their own per case, because the exact file
// lists would fail on anything an earlier case left behind.
class TarvoProgram : public ::testing::Test {
 protected:
  // The built-in picture as tarvo.xbm, then nothing else in the folder.
  void writeCurvePicture() {
    // This uses the fixture's runner even when a case has its own, so it relies on the run working
    // in the current folder. A failed ASSERT here leaves only this helper, and the calling test
    // goes on without a picture.
    ASSERT_EQ(runner_.run("-y -r-"), 0);
    // The "-y" run leaves a manage.txt too. Removing it makes the run under test write its own,
    // and means that a test wanting special values must put its manage.txt after this call.
    std::filesystem::remove("manage.txt");
  }
  ProgramRunner runner_;
};

TEST_F(TarvoProgram, PickRunFromWeightsFileShowsThePickText) {
  for (const char* args : {"w.csv", "w.csv -n", "-e- w.csv"}) {
    ProgramRunner runner;
    std::vector<int> weights(37, 0);
    // Exactly seven balls have a weight, so a line of seven different balls can come out in one
    // way only and the expected text needs no knowledge of the random numbers.
    for (int ball : {1, 5, 9, 13, 20, 30, 37}) weights[ball - 1] = 3;
    putFile("w.csv", ballLines(weights) + "From,0\r\nRepeat,3\r\nSetting,5\r\nLog,my.log\r\n");
    ASSERT_EQ(runner.run(args), 0) << args;
    EXPECT_EQ(filesLeft(), (Files{"boundary.txt", "false.txt", "manage.txt", "my.log", "pic*.txt",
                                  "remove_e.txt", "serial.txt", "shown.txt", "tarvo.csv", "w.csv"}))
        << args;
    EXPECT_EQ(fileBytes("tarvo.csv"),
              ballLines(weights) + "From,0\r\nLog,my.log\r\nRepeat,3\r\nSetting,5\r\n")
        << args;
    // The pick text has the time of the run in its name, so it is looked up by its fixed ends; the
    // file list above shows it as "pic*.txt".
    std::string pick = onlyTimeNamed("pic", ".txt");
    const std::string line = "01 05 09 13 20 30 37 \r\n";
    EXPECT_EQ(fileBytes(pick), line + line + line) << args;
    EXPECT_EQ(fileBytes("shown.txt"), pick + "\n") << args;
    EXPECT_TRUE(matchesPattern(
        fileBytes("my.log"),
        "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"
        " / Adding 3 lines\\.\\.\\.\r\n(01 05 09 13 20 30 37 \r\n){3}"))
        << args;
    EXPECT_EQ(fileBytes("serial.txt"), "1\r\n");
    EXPECT_EQ(fileBytes("boundary.txt"), "");
    EXPECT_EQ(fileBytes("false.txt"), kFalse);
    EXPECT_EQ(fileBytes("remove_e.txt"), "");
    EXPECT_EQ(fileBytes("manage.txt"), kManage);
  }
}

// With From 4 and Repeat 5 just one line is picked. The tarvo.csv is already in tarvo's own form,
// and tarvo.xbm holds text that is no picture, so a run that went to the picture for its weights
// would not leave these bytes.
TEST_F(TarvoProgram, NoEditPicksFromTarvoCsvAsItStands) {
  std::vector<int> weights(37, 0);
  for (int ball : {2, 4, 6, 8, 10, 12, 14}) weights[ball - 1] = 1;
  const std::string csv = ballLines(weights) + "From,4\r\nLog,TV.LOG\r\nRepeat,5\r\nSetting,3\r\n";
  putFile("tarvo.csv", csv);
  putFile("tarvo.xbm", "not read");
  ASSERT_EQ(runner_.run("-e-"), 0);
  EXPECT_EQ(fileBytes("tarvo.csv"), csv);
  std::string pick = onlyTimeNamed("pic", ".txt");
  EXPECT_EQ(fileBytes(pick), "02 04 06 08 10 12 14 \r\n");
  EXPECT_EQ(fileBytes("shown.txt"), pick + "\n");
}

TEST_F(TarvoProgram, MissingMessagePaneIsSkipped) {
  for (MessageLibrary library : {MessageLibrary::kNone, MessageLibrary::kWithoutExport}) {
    ProgramRunner runner(library);
    // No settings lines, so the defaults apply: Repeat 420 less From 400 is 20 lines, each of
    // seven 3-character balls and CR LF, 23 bytes.
    putFile("w.csv", "01,1\r\n02,1\r\n03,1\r\n04,1\r\n05,1\r\n06,1\r\n07,1\r\n");
    ASSERT_EQ(runner.run("w.csv"), 0);
    EXPECT_EQ(fileBytes(onlyTimeNamed("pic", ".txt")).size(), 20 * 23u);
    EXPECT_FALSE(std::filesystem::exists("shown.txt"));
  }
}

// The old file weighs every ball 1, a value the picture gives to none, so the expected ball lines
// can only come from tarvo.xbm. The "-n" case goes on to a pick and so leaves more files.
TEST_F(TarvoProgram, WindowModeRewritesWeightsFromThePicture) {
  struct Case {
    const char* args;
    std::string settings;
    Files extra;
  };
  const Case cases[] = {
      // Line 38 is keyed "38,", so the repair derives From from Repeat.
      {"", "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n", {}},
      {"-38-", "From,100\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n", {}},
      {"tarvo.xbm -n",
       "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n",
       {"boundary.txt", "my.log", "pic*.txt", "serial.txt"}},
  };
  for (const Case& c : cases) {
    ProgramRunner runner;
    writeCurvePicture();
    putFile("tarvo.csv", ballLines(std::vector<int>(37, 1)) + kSettings);
    ASSERT_EQ(runner.run(c.args), 0) << c.args;
    Files files = {"false.txt", "manage.txt", "remove_e.txt", "tarvo.csv", "tarvo.xbm"};
    files.insert(files.end(), c.extra.begin(), c.extra.end());
    // The lists are compared in order, so the extra names appended above have to be sorted in.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(filesLeft(), files) << c.args;
    EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(curveWeights()) + c.settings) << c.args;
  }
}

// A hand-written comment line longer than 383 characters before the settings lines: every
// road that rewrites tarvo.csv keeps the user's four settings, and error.txt notes the
// skipped line.
TEST_F(TarvoProgram, ALongLineKeepsTheSettingsBehindIt) {
  const std::string comment = "#" + std::string(400, '-') + "\r\n";
  const std::string derivedFrom = "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n";
  struct Case {
    const char* args;
    std::string settings;
    bool picture;  // the ball lines come from the picture
  };
  const Case cases[] = {
      {"", derivedFrom, true},         {"-38-", kSettings, true},
      {"-f", derivedFrom, true},       {"tarvo.xbm -n", derivedFrom, true},
      {"-f -n", derivedFrom, true},    {"tarvo.csv", kSettings, false},
  };
  for (const Case& c : cases) {
    ProgramRunner runner;
    writeCurvePicture();
    putFile("tarvo.csv", ballLines(std::vector<int>(37, 1)) + comment + kSettings);
    ASSERT_EQ(runner.run(c.args), 0) << c.args;
    std::string csv = fileBytes("tarvo.csv");
    // Must stop the test here: with a shorter file the subtraction below would wrap around and
    // substr would throw.
    ASSERT_GE(csv.size(), c.settings.size()) << c.args;
    EXPECT_EQ(csv.substr(csv.size() - c.settings.size()), c.settings) << c.args;
    // Without a picture the whole file is known: the ball lines stay at 1 and the long line is
    // gone.
    if (!c.picture) {
      EXPECT_EQ(csv, ballLines(std::vector<int>(37, 1)) + c.settings) << c.args;
    }
    // The whole error.txt is compared, so the notice must appear once and not again on the "-n"
    // roads.
    EXPECT_EQ(fileBytes("error.txt"),
              "tarvo.csv: line 38 is longer than 383 characters and was skipped\r\n")
        << c.args;
  }
}

// A file argument with a folder takes the road of the same bare name: "./w.csv" picks as
// "w.csv" does (same pick text, same log) and draws nothing over tarvo.xbm; the folder's
// name changes no option.
TEST_F(TarvoProgram, AFolderInTheFileArgumentChangesNeitherRoadNorOptions) {
  // Weights run from 1 to 7 and none is 0 (ball 6 weighs 7, ball 7 weighs 1), so many different
  // lines are possible. Equal pick texts therefore mean that runs on the same input draw the same
  // balls.
  std::vector<int> weights;
  for (int ball = 1; ball <= 37; ++ball) weights.push_back(ball % 7 + 1);
  const std::string csv =
      ballLines(weights) + "From,10\r\nLog,my.log\r\nRepeat,40\r\nSetting,77\r\n";
  std::string firstPick;
  std::string firstLog;
  for (const char* args : {"w.csv", "./w.csv", "../work/w.csv", "./tarvo.csv"}) {
    ProgramRunner runner;
    writeCurvePicture();
    const std::string xbm = fileBytes("tarvo.xbm");
    putFile("w.csv", csv);
    // The same content under tarvo.csv lets "./tarvo.csv" be held against the first run as well.
    putFile("tarvo.csv", csv);
    ASSERT_EQ(runner.run(args), 0) << args;
    EXPECT_EQ(fileBytes("tarvo.xbm"), xbm) << args;
    // An empty name means that there is no such file. A "tru" text would show that the argument
    // had been taken for a drawing.
    EXPECT_EQ(onlyTimeNamed("tru", ".txt"), "") << args;
    std::string pick = fileBytes(onlyTimeNamed("pic", ".txt"));
    std::string log = fileBytes("my.log");
    ASSERT_EQ(pick.size(), 30 * 23u) << args;
    ASSERT_GT(log.size(), 19u) << args;
    log.erase(0, 19);  // the date and time of the run
    // The first argument, the bare name, sets the standard for the others. An empty firstPick can
    // mark the first round because the size check above rules out an empty pick.
    if (firstPick.empty()) {
      firstPick = pick;
      firstLog = log;
    }
    EXPECT_EQ(pick, firstPick) << args;
    EXPECT_EQ(log, firstLog) << args;
  }
  // "-cd3" holds, though the folder's name holds "-cd".
  ProgramRunner runner;
  writeCurvePicture();
  std::filesystem::create_directory("old-cd");
  std::filesystem::rename("tarvo.xbm", "old-cd/p.xbm");
  // Decrement 3 makes ball 1 weigh 22 - 3 = 19 instead of 21. The trailer still has "38,0" because
  // "-c" ends the run before the preparation.
  ASSERT_EQ(runner.run("-cd3 old-cd/p.xbm"), 0);
  EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(curveWeights(3)) + kDefaultTrailer);
}

// Without a display the window road says so on standard error, under the application's
// title, and makes no form (no undo files).
TEST_F(TarvoProgram, WindowRoadWithoutDisplaySaysSo) {
  writeCurvePicture();
  putFile("tarvo.csv", ballLines(std::vector<int>(37, 1)) + kSettings);
  // The exit code is 0 although no window opens, so the failure shows only in err.bin. Input comes
  // from /dev/null so that the run cannot wait for a key.
  ASSERT_EQ(runCommand("env -u DISPLAY " + runner_.command("") +
                       " >out.bin 2>err.bin </dev/null"),
            0);
  EXPECT_EQ(fileBytes("err.bin"), "Tarvo: no display to open the window on\r\n");
  EXPECT_EQ(fileBytes("out.bin"), "");
  EXPECT_EQ(onlyTimeNamed("und", ".bin"), "");
}

TEST_F(TarvoProgram, FailedPreparationLeavesItsMessage) {
  writeCurvePicture();
  // Placed after writeCurvePicture, which deletes manage.txt. The largest clear run is 26, so 99
  // takes every weight to 0 and not below.
  putFile("manage.txt", "99\r\n");  // every weight decremented to 0
  putFile("tarvo.csv", ballLines(std::vector<int>(37, 1)) + kSettings);
  ASSERT_EQ(runner_.run(""), 0);
  EXPECT_EQ(fileBytes("error.txt"), "sum < EPSILON\r\n");
  // The file was rewritten, From line included, before the sum was found too small; the failure
  // does not bring the old weights back.
  EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(std::vector<int>(37, 0)) +
                                        "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n");
}

TEST_F(TarvoProgram, FullSwingOfTheWindowMode) {
  for (const char* args : {"-f", "-f -n"}) {
    ProgramRunner runner;
    writeCurvePicture();
    putFile("tarvo.csv", ballLines(std::vector<int>(37, 1)) + kSettings);
    ASSERT_EQ(runner.run(args), 0) << args;
    Files files = {"false.txt", "manage.txt", "remove_e.txt",
                   "tarvo.csv", "tarvo.txt",  "tarvo.xbm"};
    // Compares text and not pointers. Only the run with "-n" goes on to pick lines.
    if (std::string(args) == "-f -n") {
      files.insert(files.end(), {"boundary.txt", "my.log", "pic*.txt", "serial.txt"});
      std::sort(files.begin(), files.end());
    }
    EXPECT_EQ(filesLeft(), files) << args;
    // tarvo.csv and tarvo.txt must show the same stretched weights: ball 1 goes from 21 to 32 and
    // has its mark in column 32.
    std::vector<int> swung = fullSwing(curveWeights());
    EXPECT_EQ(fileBytes("tarvo.csv"),
              ballLines(swung) + "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n")
        << args;
    EXPECT_EQ(fileBytes("tarvo.txt"), fullSwingPicture(swung)) << args;
  }
}

TEST_F(TarvoProgram, ConversionsEndTheRun) {
  std::string curveText;
  for (int row = 0; row < 40; ++row) curveText += curveRow(row) + "\r\n";
  // Height 2, width 3. Row 0 is 1 set and 2 clear, row 1 is 0 set, 2 clear and 1 set. The explicit
  // length 16 is needed because that 0 is a NUL byte, where a plain literal would end.
  const std::string kun = std::string(
      ".KUN\x02\x03"
      "10\x7F\x01\x02\x7F\x00\x02\x01\x7F",
      16);
  // With ".xbm" the name has 260 characters, more than the 255 a Linux file name may have, so
  // opening it fails; the message must still give it in full.
  std::string longName(256, 'a');
  // "files" lists what comes on top of the common list below. A case that expects a new tarvo.csv
  // must name it first in "bytes", since the check at the end of the loop looks at the first entry
  // only.
  struct Case {
    const char* name;
    std::string args;
    bool withCsv;
    Files files;
    std::vector<std::pair<std::string, std::string>> bytes;
  };
  const Case cases[] = {
      {"kun", "a.kun", true, {"a.kun", "tarvo.txt"}, {{"tarvo.txt", "#  \r\n  #\r\n"}}},
      {"-k", "-k", true, {"tarvo.kun"}, {{"tarvo.kun", curveKun()}}},
      {"-t", "-t", true, {"tarvo.txt"}, {{"tarvo.txt", curveText}}},
      {"-k, no csv",
       "-k",
       false,
       {"error.txt"},
       {{"tarvo.csv", ballLines(curveWeights()) + kDefaultTrailer},
        {"error.txt", "Software may produce tarvo.csv from tarvo.xbm\r\n"}}},
      {"-c", "-c", true, {}, {{"tarvo.csv", ballLines(curveWeights()) + kDefaultTrailer}}},
      {"-cd3 -38-",
       "-cd3 -38-",
       true,
       {},
       {{"tarvo.csv",
         ballLines(curveWeights(3)) + "From,0\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n"}}},
      // Without true.txt the drawing itself is converted.
      {"drawing",
       "d.txt",
       true,
       {"d.txt", "error.txt"},
       {{"tarvo.xbm",
         "#define data_width 3\r\n#define data_height 2\r\nstatic char data_bits[] = {\r\n"
         "0x01,\r\n0x06\r\n};\r\n"},
        {"error.txt", "true.txt\r\n"}}},
      {"missing", "missing.xbm", true, {"error.txt"}, {{"error.txt", "missing.xbm\r\n"}}},
      {"long name", longName + ".xbm", true, {"error.txt"}, {{"error.txt", longName + ".xbm\r\n"}}},
  };
  const std::string oldCsv = ballLines(std::vector<int>(37, 1)) + kSettings;
  for (const Case& c : cases) {
    ProgramRunner runner;
    writeCurvePicture();
    if (c.withCsv) putFile("tarvo.csv", oldCsv);
    // Both inputs are there in each case, used or not, so the common file list holds throughout.
    putFile("a.kun", kun);
    putFile("d.txt", "#\r\n ##\r\n");
    ASSERT_EQ(runner.run(c.args), 0) << c.name;
    Files files = {"a.kun",        "d.txt",     "false.txt", "manage.txt",
                   "remove_e.txt", "tarvo.csv", "tarvo.xbm"};
    files.insert(files.end(), c.files.begin(), c.files.end());
    std::sort(files.begin(), files.end());
    // Some cases name a.kun or d.txt again. unique drops only neighbours that are equal, so the
    // sort has to come first.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    EXPECT_EQ(filesLeft(), files) << c.name;
    for (const auto& [name, bytes] : c.bytes)
      EXPECT_EQ(fileBytes(name), bytes) << c.name << " " << name;
    // A conversion that does not make tarvo.csv must leave the user's copy byte for byte, which
    // also shows that the preparation was not reached.
    if (c.withCsv && c.bytes.front().first != "tarvo.csv") {
      EXPECT_EQ(fileBytes("tarvo.csv"), oldCsv) << c.name;
    }
  }
}

TEST_F(TarvoProgram, ADrawingOfNoCellsKeepsTheUsersPicture) {
  // A first line longer than a drawing line ends the reading before any cell; through the
  // true pass the drawing read is the true-pass one.
  const std::string tooLong = std::string(9728, '#') + "\r\n##\r\n";
  for (bool truePass : {false, true}) {
    ProgramRunner runner;
    writeCurvePicture();
    std::string picture = fileBytes("tarvo.xbm");
    // The presence of true.txt switches the true pass on. The message then names the "tru" text,
    // because that is the drawing being read.
    if (truePass) putFile("true.txt", "x\r\n");
    putFile("d.txt", tooLong);
    ASSERT_EQ(runner.run("d.txt"), 0) << truePass;
    EXPECT_EQ(fileBytes("tarvo.xbm"), picture) << truePass;
    std::string read = truePass ? onlyTimeNamed("tru", ".txt") : "d.txt";
    EXPECT_EQ(fileBytes("error.txt"), read + " gives no cells: width = 0, height = 0\r\n");
  }
}

// A UTF-8 byte order mark, as editors put one in front of a text, is skipped in every
// text the user writes for tarvo.
TEST_F(TarvoProgram, ByteOrderMarksInFrontOfTheInputsAreSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string defaults = "From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n";
  {
    // The weights file: ball 1 keeps its weight.
    ProgramRunner runner;
    std::vector<int> weights(37, 0);
    std::string csv = bom;
    // The mark stands directly before "01,". If it were taken as part of the key, ball 1 would
    // lose its weight while the other six kept theirs.
    for (int ball = 1; ball <= 7; ++ball) {
      weights[ball - 1] = ball;
      csv += key(ball) + std::to_string(ball) + "\r\n";
    }
    putFile("w.csv", csv);
    ASSERT_EQ(runner.run("w.csv"), 0);
    EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(weights) + defaults);
    EXPECT_EQ(fileBytes(onlyTimeNamed("pic", ".txt")).size(), 20u * 23u);
  }
  {
    // manage.txt: its decrement.
    ProgramRunner runner;
    writeCurvePicture();
    // 3 differs from the default decrement 1, so a first line lost to the mark would show as 21
    // instead of 19 for ball 1.
    putFile("manage.txt", bom + "3\r\n9\r\n9\r\n0\r\n");
    ASSERT_EQ(runner.run("-c"), 0);
    EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(curveWeights(3)) + kDefaultTrailer);
  }
  {
    // A drawing and both pattern files.
    ProgramRunner runner;
    putFile("true.txt", bom + "ab\r\n");
    putFile("false.txt", bom + "x\r\n");
    // The true pattern "ab" becomes one quote mark, giving x"# in the "tru" text. The false
    // pattern makes x clear, so cells 1 and 2 are set: bits 2 + 4 = 0x06, with the leftmost cell
    // in the lowest bit. A mark left in any of the three files would change the text or the width.
    putFile("d.txt", bom + "xab#\r\n");
    ASSERT_EQ(runner.run("d.txt"), 0);
    EXPECT_EQ(fileBytes(onlyTimeNamed("tru", ".txt")), "x\"#\r\n");
    EXPECT_EQ(fileBytes("tarvo.xbm"),
              "#define data_width 3\r\n#define data_height 1\r\nstatic char data_bits[] = {\r\n"
              "0x06\r\n};\r\n");
  }
  {
    // The random-number file, its values the balls under "-w-".
    ProgramRunner runner;
    putFile("fenly.txt", bom + "01 02 03 04 05 06 07 \r\n");
    // All balls weigh the same, so the weights do not point to 01 to 07; those can only come from
    // fenly.txt.
    putFile("w.csv", ballLines(std::vector<int>(37, 1)) + "From,0\r\nLog,TV.LOG\r\nRepeat,1\r\n");
    ASSERT_EQ(runner.run("-w- w.csv"), 0);
    EXPECT_EQ(fileBytes(onlyTimeNamed("pic", ".txt")), "01 02 03 04 05 06 07 \r\n");
  }
}

TEST_F(TarvoProgram, ConversionsWithSecondPassReachThePreparation) {
  std::vector<int> weights(37, 0);
  // The input below says "1,5" without the leading zero. The repair writes it as "01,5", adds the
  // other balls with 0 and fills in the default settings.
  weights[0] = 5;
  const std::string repaired =
      ballLines(weights) + "From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n";
  struct Case {
    const char* args;
    const char* made;
  };
  const Case cases[] = {{"a.kun -n", "tarvo.txt"},
                        {"-k -n", "tarvo.kun"},
                        {"-t -n", "tarvo.txt"},
                        {"missing.xbm -n", "error.txt"}};
  for (const Case& c : cases) {
    ProgramRunner runner;
    writeCurvePicture();
    putFile("a.kun", std::string(".KUN\x01\x01"
                                 "10\x7F\x01\x7F",
                                 11));
    putFile("tarvo.csv", "1,5\r\n");
    ASSERT_EQ(runner.run(c.args), 0) << c.args;
    EXPECT_TRUE(std::filesystem::exists(c.made)) << c.args;
    EXPECT_EQ(fileBytes("tarvo.csv"), repaired) << c.args;  // the preparation's repair
    EXPECT_EQ(onlyTimeNamed("pic", ".txt"), "") << c.args;
  }
}

TEST_F(TarvoProgram, SecondPassPreparesTheWindow) {
  const std::string canonicalCurve =
      ballLines(curveWeights()) + "From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n";
  {
    // tarvo.csv missing: made in the first pass, made again in the second, then repaired.
    ProgramRunner runner;
    writeCurvePicture();
    ASSERT_EQ(runner.run("-n"), 0);
    EXPECT_EQ(filesLeft(), (Files{"error.txt", "false.txt", "manage.txt", "remove_e.txt",
                                  "tarvo.csv", "tarvo.xbm"}));
    // From,400 in place of "38,0" is the mark of the preparation; the first pass alone would leave
    // the unrepaired trailer.
    EXPECT_EQ(fileBytes("tarvo.csv"), canonicalCurve);
  }
  {
    // A KUN argument is expanded twice; the preparation repairs tarvo.csv.
    ProgramRunner runner;
    putFile("a.kun", std::string(".KUN\x01\x01"
                                 "10\x7F\x01\x7F",
                                 11));
    putFile("tarvo.csv", "05,2\r\n");
    ASSERT_EQ(runner.run("a.kun -n"), 0);
    EXPECT_EQ(fileBytes("tarvo.txt"), "#\r\n");
    std::vector<int> weights(37, 0);
    weights[4] = 2;
    EXPECT_EQ(fileBytes("tarvo.csv"),
              ballLines(weights) + "From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n");
  }
  {
    // A drawing is converted once; the second pass reads the tarvo.xbm it made.
    ProgramRunner runner;
    putFile("true.txt", "x\r\n");
    // The weight is the length of the first clear run, not the place of the first set cell. Row 0
    // has three clear cells after its first mark, 3 - 1 = 2; row 1 has no clear cell and weighs 0.
    putFile("d.txt", "#   #\r\n" + std::string(36, '#') + "\r\n");
    putFile("tarvo.csv", kSettings);
    ASSERT_EQ(runner.run("d.txt -n"), 0);
    EXPECT_NE(onlyTimeNamed("tru", ".txt"), "");
    std::vector<int> weights(37, 0);
    weights[0] = 2;  // three clear cells less the decrement
    EXPECT_EQ(fileBytes("tarvo.csv"),
              ballLines(weights) + "From,130\r\nLog,my.log\r\nRepeat,150\r\nSetting,7\r\n");
    // An empty name does not exist either, so this also fails when no pick text was made.
    EXPECT_TRUE(std::filesystem::exists(onlyTimeNamed("pic", ".txt")));
    EXPECT_FALSE(std::filesystem::exists("shown.txt"));
  }
}

TEST_F(TarvoProgram, StopOptionsEndBeforeTheInputStep) {
  struct Case {
    const char* args;
    const char* file;
  };
  const Case cases[] = {{"-V", "version.txt"},
                        {"-VC", "version.txt"},
                        {"-y", "tarvo.xbm"},
                        {"-n -y", "tarvo.xbm"},
                        {"-V -n w.csv", "version.txt"}};
  for (const Case& c : cases) {
    ProgramRunner runner;
    // An old error.txt has to survive: these options end the run before it touches that file,
    // though manage.txt is already written by then.
    putFile("error.txt", "old\r\n");
    ASSERT_EQ(runner.run(c.args), 0) << c.args;
    Files files = {"error.txt", c.file, "manage.txt"};
    std::sort(files.begin(), files.end());
    EXPECT_EQ(filesLeft(), files) << c.args;
    EXPECT_EQ(fileBytes("manage.txt"), kManage);
    EXPECT_EQ(fileBytes("error.txt"), "old\r\n");
  }
  ASSERT_EQ(runner_.run("-V"), 0);
  // Only the length is checked, 455 bytes in all, so a change of the version text that alters its
  // size must be carried over here.
  EXPECT_EQ(fileBytes("version.txt").size(), 24u + 2 + 19 * 16 + 5 * 25);
}

TEST_F(TarvoProgram, ReadsAnXbmMadeByImageMagick) {
  if (runCommand("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ASSERT_EQ(runCommand("convert -size 8x3 xc:white -fill black -draw 'point 1,1' a.png && "
                       "convert a.png a.xbm"),
            0);
  ASSERT_EQ(runner_.run("-c a.xbm"), 0);
  // Rows 0 and 2 are clear, row 1 has cell 1 set; rows past the third weigh 0.
  std::vector<int> weights(37, 0);
  // Rows 0 and 2 are 8 clear cells, 8 - 1 = 7. In row 1 the first clear run is cell 0 alone, 1 - 1
  // = 0.
  weights[0] = weights[2] = 7;
  EXPECT_EQ(fileBytes("tarvo.csv"), ballLines(weights) + kDefaultTrailer);
}

}  // namespace
