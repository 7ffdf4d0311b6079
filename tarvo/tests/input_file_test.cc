#include "tarvo/input_file.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"
#include "tarvo/kun.h"
#include "tarvo/picture.h"

namespace {

// The extension runs from the first "." of the last path component; a name with a folder
// goes the road of the same bare name.
TEST(FileKind, ExtensionFromTheFirstDotOfTheLastComponent) {
  struct Case {
    const char* name;
    int kind;
  };
  const Case cases[] = {
      {"a.csv", 0},         {"a.kun", 1},         {"a.xbm", 3},          {"a.txt", 2},
      {"a", 2},             {"a.XBM", 2},         {"a.b.xbm", 2},        {".csv", 0},
      {"a.csv.bak", 2},     {"./x.csv", 0},       {"../w.csv", 0},       {"data/x.csv", 0},
      {"/home/u/x.kun", 1}, {"my.dir/p.xbm", 3},  {"my.dir/a.b.xbm", 2}, {"d.x/a.XBM", 2},
      {"d.csv/a", 2},       {"d.csv/.csv", 0},    {"./tarvo.csv", 0},    {"d.kun/", 2},
      {"a/b.c/d.csv", 0},   {"a.b/c.d/e.f.csv", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(fileKind(c.name), c.kind) << c.name;
}

TEST(ConvertInputFile, RoadsAndTheirModes) {
  ScratchDir dir;
  Options options;
  options.fileName = "x.csv";
  options.editCsv = false;
  Options result = convertInputFile(options);
  EXPECT_EQ(result.mode, 0);
  EXPECT_TRUE(result.editCsv);
  EXPECT_EQ(fileBytes("false.txt"), " \r\n0\r\n\x81\x40\r\n");

  options = Options{};
  options.editCsv = false;
  result = convertInputFile(options);
  EXPECT_EQ(result.mode, 0);
  EXPECT_EQ(result.fileName, "tarvo.csv");  // the XBM file is not opened

  putFile("false.txt", "a\r\n");
  result = convertInputFile(Options{});
  EXPECT_EQ(result.mode, 9);
  EXPECT_EQ(fileBytes("error.txt"), "tarvo.xbm\r\n");
  EXPECT_EQ(fileBytes("false.txt"), "a\r\n");  // an existing pattern file is kept
}

TEST(ConvertInputFile, XbmHeaderSetsPictureSizeAndFlagsStay) {
  ScratchDir dir;
  // The first define gives the width 3 although its name ends in height. 0x05 sets cells 0 and 2
  // of the first row, since the lowest bit is the leftmost cell.
  putFile("a.xbm", "#define wave_height 3\n#define a_height 2\n};\n0x05,0x01\n");
  Options options;
  options.fileName = "a.xbm";
  options.pictureWidth = 7;
  picture = Picture{};
  Options first = convertInputFile(options);
  EXPECT_EQ(first.mode, 11);  // no tarvo.csv yet
  EXPECT_TRUE(first.produceCsv);
  EXPECT_EQ(first.pictureWidth, 3);
  EXPECT_EQ(first.pictureHeight, 2);
  EXPECT_EQ(picture.at(0, 0), 1);
  EXPECT_EQ(picture.at(0, 2), 1);
  EXPECT_EQ(picture.at(1, 0), 1);
  // The second call sees the flag the first set: the first weights file is made again.
  putFile("tarvo.csv", "From,9\r\n");
  EXPECT_EQ(convertInputFile(first).mode, 11);
  std::string csv = fileBytes("tarvo.csv");
  EXPECT_EQ(csv.substr(csv.find("38,")), "38,0\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n");

  putFile("b.xbm", "#define b_width 41\n#define b_height 1\n");
  options.fileName = "b.xbm";
  Options refused = convertInputFile(options);
  EXPECT_EQ(refused.mode, 9);
  EXPECT_EQ(refused.pictureWidth, 7);
  EXPECT_EQ(fileBytes("error.txt"), "data_width or data_height > 40: b.xbm\r\n");
}

// A KUN file gives the picture size and the data bytes the window builds its picture
// from: unpacked again, they are the expanded picture, cells beyond the width included.
TEST(ConvertInputFile, KunFileSetsPictureSizeAndDataBytes) {
  ScratchDir dir;
  initHexTable();
  picture = Picture{};
  picture.at(0, 9) = 1;  // beyond the width: kept by the expansion and by the round trip
  picture.at(0, 2) = picture.at(1, 0) = 1;
  Kun(0).writeKun(picture, 9, 2);
  picture.at(0, 2) = picture.at(1, 0) = 0;
  xbmBytes.fill(0xFF);
  Options options;
  options.fileName = "tarvo.kun";
  Options result = convertInputFile(options);
  EXPECT_EQ(result.mode, 1);
  EXPECT_EQ(result.pictureWidth, 9);
  EXPECT_EQ(result.pictureHeight, 2);
  const Picture expanded = picture;
  EXPECT_EQ(expanded.at(0, 2), 1);
  EXPECT_EQ(expanded.at(1, 0), 1);
  picture = Picture{};
  Kun(0).readXbmBytes(picture, 9, 2);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 16; ++column) {
      EXPECT_EQ(picture.at(row, column), expanded.at(row, column)) << row << "," << column;
    }
  }
  // A KUN file that cannot be expanded leaves the size as it was.
  putFile("bad.kun", std::string(".KUN\x01\x01" "10\x01\x7F", 10));
  options.fileName = "bad.kun";
  options.pictureWidth = 5;
  result = convertInputFile(options);
  EXPECT_EQ(result.mode, 9);
  EXPECT_EQ(result.pictureWidth, 5);
  EXPECT_EQ(result.pictureHeight, 0);
}

TEST(ConvertInputFile, RefusesFileArgumentsAboveTheLimit) {
  ScratchDir dir;
  Options options;
  // The limit counts the extension too: 252 + 4 is refused, while 251 + 4 = 255 passes although no
  // such file exists.
  options.fileName = std::string(252, 'a') + ".csv";  // 256 characters
  Options result = convertInputFile(options);
  EXPECT_EQ(result.mode, 9);
  EXPECT_EQ(fileBytes("error.txt"), options.fileName + "\r\n");
  options.fileName = std::string(251, 'a') + ".csv";
  EXPECT_EQ(convertInputFile(options).mode, 0);
}

}  // namespace
