/*
 * Checks how parseOptions turns a command line into Options, and what it does to the current
 * directory on the way: it creates manage.txt, takes the decrement from it and removes temporary
 * files. Defaults that show only later are followed through convertInputFile and pickBalls. Each
 * parse test works in its own scratch folder; within a test the files stay from one parse to the
 * next, so the order of the calls matters.
 */
#include "tarvo/parse_options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "picking/pick_run.h"
#include "tarvo/default_picture.h"
#include "tarvo/input_file.h"
#include "tarvo/modes.h"

namespace {

// Puts a program name in front, as a real command line has. The text is split at spaces, so no
// argument here can contain one.
Options parse(const std::string& arguments) {
  return parseOptions(Split("tarvo.exe " + arguments, " ", true));
}

// The defaults as a run shows them: the settings file made, the default picture name,
// the weights file made from a picture (decrement 1, line 38 keyed "38,"), 20 lines drawn
// when From is derived, by MT19937. The cell size only shows in the window.
TEST(ParseOptions, DefaultsAsRunsShowThem) {
  ScratchDir dir;
  Options o = parse("");
  // The first line is the decrement that later runs read back; a missing file is written with 1.
  EXPECT_EQ(fileBytes("manage.txt"), "1\r\n9\r\n9\r\n0\r\n");
  EXPECT_EQ(convertInputFile(o).mode, mode::kFailed);
  EXPECT_EQ(fileBytes("error.txt"), "tarvo.xbm\r\n");
  EXPECT_EQ(o.cellWidth, 9);
  EXPECT_EQ(o.cellHeight, 9);
  EXPECT_EQ(o.cellClass, 0);

  // The same empty command line failed above for want of tarvo.xbm; with the picture in place it
  // makes the weights file.
  writeDefaultXbm();
  EXPECT_EQ(convertInputFile(parse("")).mode, mode::kCsvMade);
  std::string csv = fileBytes("tarvo.csv");
  EXPECT_EQ(csv.substr(0, 14), "01,21\r\n02,22\r\n");  // the first clear runs 22 and 23, less 1
  EXPECT_NE(csv.find("\r\n38,0\r\nLog,TV.LOG\r\n"), std::string::npos);

  std::string weights;
  for (int ball = 1; ball <= 37; ++ball) weights += std::to_string(ball) + ",1\r\n";
  // No From line is given, so it is derived: Repeat 425 less the default 20 lines is the 405
  // expected below.
  putFile("w.csv", weights + "Repeat,425\r\nSetting,9\r\n");
  o = convertInputFile(parse("w.csv"));
  ASSERT_EQ(o.mode, mode::kPick);
  fillManageMemo(o);
  RunResult result = pickBalls(o.fileName, o);
  ASSERT_EQ(result.code, RunResult::PICKED);
  EXPECT_NE(fileBytes("tarvo.csv").find("From,405\r\n"), std::string::npos);
  EXPECT_NE(fileBytes("TV.LOG").find(" / Adding 20 lines...\r\n"), std::string::npos);
}

TEST(ParseOptions, NumericOptions) {
  ScratchDir dir;
  struct Case {
    const char* args;
    bool produceCsv;
    int decrement, outputLines, cellWidth, cellHeight;
    const char* fileName;
  };
  // An option is recognised at the start of an argument, but its letters also count inside the
  // last component of a file argument. So "x-cd.xbm" sets the decrement to 0 (no digits follow)
  // without asking for a weights file, "a-o.csv" puts the line count back to 20, and "my-scan.xbm"
  // puts the cells back to 9 by 9 because of its "-s". "-s9" has no second part, so it is taken as
  // a file name and resets the size too. Numbers too large for an int stop at 2147483647.
  const Case cases[] = {
      {"-cd2", true, 2, 20, 9, 9, "tarvo.xbm"},
      {"-cd", true, 0, 20, 9, 9, "tarvo.xbm"},
      {"-o30", false, 1, 30, 9, 9, "tarvo.xbm"},
      {"-o", false, 1, 0, 9, 9, "tarvo.xbm"},
      {"-s9-9", false, 1, 20, 9, 9, "tarvo.xbm"},
      {"-s12-7", false, 1, 20, 12, 7, "tarvo.xbm"},
      {"-s12x7", false, 1, 20, 12, 7, "tarvo.xbm"},
      {"-s12-", false, 1, 20, 12, 0, "tarvo.xbm"},
      {"-s9", false, 1, 20, 9, 9, "-s9"},
      {"-s1-1 -s9", false, 1, 20, 9, 9, "-s9"},
      {"x-cd.xbm", false, 0, 20, 9, 9, "x-cd.xbm"},
      {"a-o.csv", false, 1, 20, 9, 9, "a-o.csv"},
      {"my-scan.xbm", false, 1, 20, 9, 9, "my-scan.xbm"},
      {"-cd3-o5", false, 0, 20, 9, 9, "-cd3-o5"},  // neither -cd nor -o: both reset
      {"-S9-9", false, 1, 20, 9, 9, "-S9-9"},
      {"-o99999999999", false, 1, 2147483647, 9, 9, "tarvo.xbm"},
      {"-s12/7", false, 1, 20, 12, 7, "tarvo.xbm"},  // any one character between
      // The folder part of a file argument changes no option; its last component does.
      {"-cd3 -o5 -s12-7 /data/old-cd/x.xbm", true, 3, 5, 12, 7, "/data/old-cd/x.xbm"},
      {"-cd3 -o5 -s12-7 ../my-scans/to-o/a.b.xbm", true, 3, 5, 12, 7, "../my-scans/to-o/a.b.xbm"},
      {"-cd3 -o5 -s12-7 d/x-cd.xbm", true, 0, 5, 12, 7, "d/x-cd.xbm"},
      {"-cd3 -o5 -s12-7 d-cd/a-o.csv", true, 3, 20, 12, 7, "d-cd/a-o.csv"},
      {"-cd3 -o5 -s12-7 d-o/my-scan.xbm", true, 3, 5, 9, 9, "d-o/my-scan.xbm"},
      {"-cd3 -o5 -s12-7 -s1/x", true, 3, 5, 12, 7, "-s1/x"},
      {"-cd3 x-cd/-cd2", true, 0, 20, 9, 9, "x-cd/-cd2"},
  };
  for (const Case& c : cases) {
    Options o = parse(c.args);
    EXPECT_EQ(o.produceCsv, c.produceCsv) << c.args;
    EXPECT_EQ(o.decrement, c.decrement) << c.args;
    EXPECT_EQ(o.outputLines, c.outputLines) << c.args;
    EXPECT_EQ(o.cellWidth, c.cellWidth) << c.args;
    EXPECT_EQ(o.cellHeight, c.cellHeight) << c.args;
    EXPECT_EQ(o.fileName, c.fileName) << c.args;
  }
}

TEST(ParseOptions, FlagsAndOrder) {
  ScratchDir dir;
  // With two generator options or two file names, the later one wins.
  EXPECT_EQ(parse("-pm -px").generatorKind, 6);
  EXPECT_EQ(parse("-px -pm").generatorKind, 1);
  EXPECT_EQ(parse("a.csv b.xbm").fileName, "b.xbm");
  EXPECT_EQ(parse("-d-").cellClass, 3);
  Options o = parse("-c -t -38- -f -g -k -m -n -e- -w- in.kun");
  // Ten switches at once: eight flags come out on and two off. They are joined in two checks, so a
  // failure does not tell which flag was wrong.
  EXPECT_TRUE(o.produceCsv && o.produceText && o.useFrom && o.fullSwing && o.useFenly &&
              o.produceKun && o.manyOne && o.newXbm);
  EXPECT_FALSE(o.editCsv || o.weightBalls);
  EXPECT_EQ(o.fileName, "in.kun");
  std::string longName(300, 'a');
  EXPECT_EQ(parse(longName).fileName, longName);  // refused later by the input step
}

TEST(ParseOptions, DecrementFromManageText) {
  ScratchDir dir;
  struct Case {
    const char* manage;
    const char* args;
    int decrement;
  };
  // The number is read from the start of the text: blanks are skipped and reading ends at the
  // first character that does not fit, so "  -4xyz" is -4. Without a number the decrement is 1,
  // and "-cd3" beats the 12 in the file.
  const Case cases[] = {
      {"12\r\n9\r\n9\r\n2\r\n", "", 12},
      {"12\r\n", "-cd3", 3},
      {"  -4xyz\n", "", -4},
      {"", "", 1},
      {"abc\r\n", "", 1},
      {"99999999999\r\n", "", 2147483647},
  };
  for (const Case& c : cases) {
    putFile("manage.txt", c.manage);
    Options o = parse(c.args);
    EXPECT_EQ(o.decrement, c.decrement) << c.manage;
    EXPECT_EQ(o.cellClass, 0) << c.manage;  // line 4 never counts
    EXPECT_EQ(fileBytes("manage.txt"), c.manage) << "only a missing file is written";
  }
  putFile("manage.txt", "5\r\n9\r\n9\r\n1\r\n");
  EXPECT_EQ(parse("-d-").cellClass, 3);
}

TEST(ParseOptions, TemporaryFilesRemovedUnlessKept) {
  ScratchDir dir;
  putFile("error.txt", "x");
  putFile("pic1-2-3.txt", "x");
  putFile("true.txt", "x");
  // The run that keeps the files has to come first, since the next one deletes two of them.
  // true.txt survives both.
  parse("a.csv -r-");
  EXPECT_TRUE(std::filesystem::exists("error.txt"));
  EXPECT_FALSE(std::filesystem::exists("remove_e.txt"));
  parse("a.csv");
  EXPECT_FALSE(std::filesystem::exists("error.txt"));
  EXPECT_FALSE(std::filesystem::exists("pic1-2-3.txt"));
  EXPECT_TRUE(std::filesystem::exists("true.txt"));
}

TEST(ParseOptions, StopOptionsEndTheParseAtOnce) {
  ScratchDir dir;
  putFile("error.txt", "x");
  // What follows "-V" is not looked at, so neither "-c" nor the file name takes effect.
  Options o = parse("-V -c a.csv");
  EXPECT_EQ(o.mode, 7);
  EXPECT_FALSE(o.produceCsv);
  EXPECT_EQ(o.fileName, "tarvo.xbm");
  // Options before the stop do count, but the file name stays the default even though a.csv came
  // first.
  o = parse("a.csv -c -VC");
  EXPECT_EQ(o.mode, 8);
  EXPECT_TRUE(o.produceCsv);
  EXPECT_EQ(o.fileName, "tarvo.xbm");
  EXPECT_EQ(parse("-y").mode, 4);
  EXPECT_TRUE(std::filesystem::exists("tarvo.xbm"));
  // Three stopped parses have run by now, and error.txt from the start is still there.
  EXPECT_TRUE(std::filesystem::exists("error.txt"));  // no temporary files removed
  EXPECT_FALSE(std::filesystem::exists("remove_e.txt"));
}

TEST(ClassifyCellSize, ClassByWidth) {
  struct Case {
    int width, cellClass, height;
  };
  // Width 9 is class 0, 10 is class 2, wider is 1 and narrower is 3. For 9 and 10 the height of 5
  // gives way to the width; the other classes keep it.
  const Case cases[] = {{9, 0, 9}, {10, 2, 10}, {11, 1, 5}, {40, 1, 5}, {8, 3, 5}, {0, 3, 5}};
  for (const Case& c : cases) {
    Options o;
    o.cellWidth = c.width;
    o.cellHeight = 5;
    classifyCellSize(o);
    EXPECT_EQ(o.cellClass, c.cellClass) << c.width;
    EXPECT_EQ(o.cellHeight, c.height) << c.width;
  }
}

}  // namespace
