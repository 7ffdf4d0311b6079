#include "tarvo/text_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "common/time_name.h"
#include "platform/clock.h"
#include "tarvo/picture.h"

namespace {

const std::string kDefaultFalse = " \r\n0\r\n\x81\x40\r\n";

// The cells of row 0 of picture after drawing line, as "#" and ".".
std::string cellsOf(const std::string& line, const PatternList& falsePatterns) {
  // drawLine writes just the cells it counts, so a fresh picture keeps cells of an earlier case
  // out.
  picture = Picture{};
  std::string changed = line;
  applyPatterns(changed, falsePatterns, '^');
  int count = drawLine(changed, 0);
  std::string cells;
  for (int x = 0; x < count; ++x) cells += picture.at(0, x) ? '#' : '.';
  return cells;
}

// In the last case the space pattern turns a, 0x81, 0x20 into a, 0x81, "^". drawLine then takes
// 0x81 and "^" as one pair and judges it by the lead byte, so both cells are set.
TEST(TextDrawing, CellsOfLines) {
  const PatternList defaults = {" ", "0", "\x81\x40"};
  struct Case {
    std::string line;
    PatternList patterns;
    const char* cells;
  };
  const Case cases[] = {
      {"ab c", defaults, "##.#"},
      {"0 0", defaults, "..."},
      {"^^", {}, ".."},
      {"\x81\x40x", defaults, ".#"},         // full-width space: one clear cell
      {"\x82\xA0\xE0\x40", defaults, "##"},  // two two-byte characters
      {"\xB1\xDF", defaults, "##"},          // half-width katakana, one byte each
      {"\xFD\x80\x7F", defaults, "###"},     // bytes outside the lead ranges
      {"aaa", {"aa"}, ".#"},                 // occurrences do not overlap
      {"a\x81", defaults, "##"},             // a lone lead byte at the end is one cell
      {"\"\" ", defaults, "##."},            // a double quote is a set cell
      {"a\x81\x20", defaults, "##"},         // a matched second byte still ends its pair
  };
  for (const Case& c : cases) EXPECT_EQ(cellsOf(c.line, c.patterns), c.cells) << c.line;
}

// The first pattern makes "^^" of "abcabc", which the second pattern then joins into a single "^".
TEST(TextDrawing, LaterPatternsSeeEarlierReplacements) {
  std::string line = "abcabc";
  applyPatterns(line, {"abc", "^^", "x"}, '^');
  EXPECT_EQ(line, "^");
}

TEST(TextDrawing, ReadsPatternLists) {
  ScratchDir dir;
  std::string text;
  for (int i = 0; i < 35; ++i) text += "p" + std::to_string(i) + "\r\n";
  struct Case {
    std::string file;
    PatternList patterns;
  };
  const Case cases[] = {
      {"a\r\n\r\nb\r\n", {"a"}},  // an empty line ends the list
      {"\r\na\r\n", {}},
      {"12345678901\r\nshort\r\n", {"short"}},  // a pattern above 10 bytes is left out
      {"1234567890\n", {"1234567890"}},
  };
  for (const Case& c : cases) {
    putFile("p.txt", c.file);
    PatternList patterns;
    ASSERT_TRUE(readPatterns("p.txt", patterns));
    EXPECT_EQ(patterns, c.patterns) << c.file;
  }
  putFile("p.txt", text);
  PatternList patterns;
  ASSERT_TRUE(readPatterns("p.txt", patterns));
  // The limit of 30 ends this list of 35 lines, since none of them is empty or too long.
  EXPECT_EQ(patterns.size(), 30u);
  EXPECT_FALSE(readPatterns("missing.txt", patterns));
}

class DrawingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture = Picture{};
    initHexTable();
    putFile("false.txt", kDefaultFalse);
    // A fixed clock keeps the time from changing between naming the file and checking the name.
    // TearDown sets an empty source so that later tests do not inherit this one.
    platform::setTimeSource([] { return std::time_t{0}; });
  }
  void TearDown() override { platform::setTimeSource({}); }
  ScratchDir dir_;
};

TEST_F(DrawingFileTest, WidthComesFromTheLastLine) {
  putFile("d.txt", "###\r\n#\r\n");
  ASSERT_TRUE(textToXbm("d.txt"));
  EXPECT_EQ(fileBytes("tarvo.xbm"),
            "#define data_width 1\r\n#define data_height 2\r\nstatic char data_bits[] = {\r\n"
            "0x07,\r\n0x01\r\n};\r\n");
}

TEST_F(DrawingFileTest, ADrawingOfNoCellsWritesNoPicture) {
  struct Case {
    std::string drawing;
    const char* message;
  };
  const Case cases[] = {
      {"##\r\n\r\n", "d.txt gives no cells: width = 0, height = 2\r\n"},  // empty last line
      {"", "d.txt gives no cells: width = 0, height = 0\r\n"},
      // A first line longer than a line can be ends the reading at once.
      {std::string(9728, '#') + "\r\n#\r\n", "d.txt gives no cells: width = 0, height = 0\r\n"},
  };
  for (const Case& c : cases) {
    putFile("tarvo.xbm", "mine\r\n");
    putFile("d.txt", c.drawing);
    EXPECT_FALSE(textToXbm("d.txt")) << c.message;
    EXPECT_EQ(fileBytes("tarvo.xbm"), "mine\r\n") << c.message;
    EXPECT_EQ(fileBytes("error.txt"), c.message);
  }
  // The longest line that can be read still draws its first 40 cells.
  putFile("d.txt", std::string(9727, '#') + "\r\n");
  ASSERT_TRUE(textToXbm("d.txt"));
  EXPECT_NE(fileBytes("tarvo.xbm").find("data_width 40\r\n#define data_height 1\r\n"),
            std::string::npos);
}

TEST_F(DrawingFileTest, ClipsDrawingsToFortyByForty) {
  std::string drawing;
  for (int i = 0; i < 45; ++i) drawing += std::string(50, '#') + "\n";
  putFile("d.txt", drawing);
  ASSERT_TRUE(textToXbm("d.txt"));
  std::string xbm = fileBytes("tarvo.xbm");
  EXPECT_NE(xbm.find("data_width 40\r\n#define data_height 40\r\n"), std::string::npos);
  // A row of 40 set cells is five bytes of 0xff.
  EXPECT_NE(xbm.find("0xff,0xff,0xff,0xff,0xff\r\n};"), std::string::npos);
}

// The pattern file is opened before the drawing, and "error.txt" holds just the latest missing
// name.
TEST_F(DrawingFileTest, ReportsMissingFiles) {
  EXPECT_FALSE(textToXbm("missing.txt"));
  EXPECT_EQ(fileBytes("error.txt"), "missing.txt\r\n");
  putFile("d.txt", "#\r\n");
  std::filesystem::remove("false.txt");
  EXPECT_FALSE(textToXbm("d.txt"));
  EXPECT_EQ(fileBytes("error.txt"), "false.txt\r\n");
  EXPECT_FALSE(applyTruePatterns("d.txt"));
  EXPECT_EQ(fileBytes("error.txt"), "true.txt\r\n");
  putFile("true.txt", "x\r\n");
  EXPECT_FALSE(applyTruePatterns("missing.txt"));
  EXPECT_EQ(fileBytes("error.txt"), "missing.txt\r\n");
}

// Serial 4 becomes 5 in both the name and "serial.txt". The second line keeps its space and 0
// here, as they are false patterns; textToXbm clears them later, which leaves 0x01. The last line
// has no line end in the input but gets one in the output.
TEST_F(DrawingFileTest, TruePassWritesNewSerialDrawing) {
  putFile("serial.txt", "4\r\n");
  putFile("true.txt", "abc\r\n\x82\xA0\r\n");
  putFile("d.txt", "xabcx\r\n\x82\xA0 0\r\nabcabc");
  ASSERT_TRUE(applyTruePatterns("d.txt"));
  const std::time_t zero = 0;
  // The minute depends on the local time zone, so the expected name is built from localTime.
  std::tm local = platform::localTime(zero);
  std::string name =
      "tru5-" + std::to_string(local.tm_min) + "-" + std::to_string(local.tm_sec) + ".txt";
  EXPECT_EQ(lastTrueFileName, name);
  EXPECT_EQ(fileBytes(name), "x\"x\r\n\" 0\r\n\"\"\r\n");
  EXPECT_EQ(fileBytes("serial.txt"), "5\r\n");
  ASSERT_TRUE(textToXbm(lastTrueFileName));
  EXPECT_NE(fileBytes("tarvo.xbm").find("{\r\n0x07,\r\n0x01,\r\n0x03\r\n};"), std::string::npos);
}

// A drawing named like the true-pass drawing it is about to get (same serial, minute and
// second, the clock fixed so that the names meet) is read, never replaced: the true pass
// takes the next free serial, and so does one whose name another file has.
TEST_F(DrawingFileTest, TruePassNeverReplacesAFileOfItsName) {
  std::tm local = platform::localTime(0);
  auto named = [&](int serial) {
    return "tru" + std::to_string(serial) + "-" + std::to_string(local.tm_min) + "-" +
           std::to_string(local.tm_sec) + ".txt";
  };
  putFile("true.txt", "abc\r\n");
  const std::string drawing = "abc#\r\n#\r\n";
  putFile("serial.txt", "4\r\n");
  putFile(named(5), drawing);
  ASSERT_TRUE(applyTruePatterns(named(5)));
  EXPECT_EQ(fileBytes(named(5)), drawing);
  EXPECT_EQ(lastTrueFileName, named(6));
  EXPECT_EQ(fileBytes(named(6)), "\"#\r\n#\r\n");
  EXPECT_EQ(fileBytes("serial.txt"), "6\r\n");
  ASSERT_TRUE(textToXbm(lastTrueFileName));
  EXPECT_NE(fileBytes("tarvo.xbm").find("{\r\n0x03,\r\n0x01\r\n};"), std::string::npos);

  std::filesystem::create_directory(named(7));
  std::filesystem::create_symlink("nowhere", named(8));
  ASSERT_TRUE(applyTruePatterns(named(5)));
  EXPECT_EQ(lastTrueFileName, named(9));
  EXPECT_TRUE(std::filesystem::is_directory(named(7)));
  EXPECT_TRUE(std::filesystem::is_symlink(named(8)));
  EXPECT_EQ(fileBytes(named(5)), drawing);
}

}  // namespace
