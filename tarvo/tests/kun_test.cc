/*
 * Checks the forms in which Kun stores a picture (run-length KUN, XBM and plain text) byte for
 * byte, and the built-in default picture against a separately computed text. The way back is
 * covered for XBM: readXbmFile fills the global xbmBytes and the scan, then readXbmBytes unpacks
 * those bytes into a picture. Tests share the globals picture and xbmBytes, of which the fixture
 * resets the first; a test that reads xbmBytes has to fill it beforehand.
 */
#include "tarvo/kun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "tarvo/default_picture.h"
#include "tarvo/xbm_reader.h"

namespace {

// Starts each test from a clear picture and a filled hex table.
class KunTest : public ::testing::Test {
 protected:
  // A new fixture object does not reset globals, so cells set by one test would otherwise reach
  // the next.
  void SetUp() override {
    picture = Picture{};
    initHexTable();
  }
  ScratchDir dir_;
};

// Built from iterators, not as a C string, because runs of length zero put zero bytes in the
// middle. The length must not exceed the image size.
std::string imageBytes(const KunImage& image, int length) {
  return std::string(image.begin(), image.begin() + length);
}

TEST_F(KunTest, EncodesOneCellPictures) {
  Kun kun(0);
  KunImage image;
  // A filler other than zero proves that encode also clears the bytes behind the encoded part.
  image.fill(0xAA);
  picture.at(0, 0) = 1;
  // 8 header bytes, then marker, a run of 1 and marker: 11.
  ASSERT_EQ(kun.encode(image, picture, 1, 1), 11);
  EXPECT_EQ(imageBytes(image, 11), std::string(".KUN\x01\x01"
                                               "10\x7F\x01\x7F"));
  for (std::size_t i = 11; i < image.size(); ++i) ASSERT_EQ(image[i], 0) << i;

  picture.at(0, 0) = 0;
  // Runs alternate, starting with set cells. A row that starts clear therefore needs a leading run
  // of 0, which makes 12 bytes.
  ASSERT_EQ(kun.encode(image, picture, 1, 1), 12);
  EXPECT_EQ(imageBytes(image, 12), std::string(".KUN\x01\x01"
                                               "10\x7F\x00\x01\x7F",
                                               12));
}

TEST_F(KunTest, EncodesRunsOfRows) {
  struct Case {
    const char* row;
    std::string runs;
  };
  // "##  #" is 2 set, 2 clear, 1 set. "  ##" starts with the empty set run, and a row of width 0
  // still yields one run of 0 between its markers.
  const Case cases[] = {
      {"##  #", std::string("\x02\x02\x01", 3)},
      {"  ##", std::string("\x00\x02\x02", 3)},
      {"#####", std::string("\x05", 1)},
      {"", std::string("\x00", 1)},
  };
  for (const Case& c : cases) {
    picture = Picture{};
    int width = static_cast<int>(std::string(c.row).size());
    for (int column = 0; column < width; ++column) picture.at(0, column) = c.row[column] == '#';
    Kun kun(0);
    KunImage image;
    int length = kun.encode(image, picture, width, 1);
    // The 8 header bytes are cut off, as they differ with the width.
    EXPECT_EQ(imageBytes(image, length).substr(8), "\x7F" + c.runs + "\x7F") << c.row;
  }
}

TEST_F(KunTest, AlternatingFullPictureFillsRunArea) {
  // The longest rows possible: column 0 is clear, so each row takes a 0 run, 40 runs of 1 and a
  // marker, 42 bytes. 40 rows and the opening marker give 40 * 42 + 1 = 1681.
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 40; ++column) picture.at(row, column) = column % 2;
  }
  Kun kun(0);
  KunImage image;
  EXPECT_EQ(kun.encode(image, picture, 40, 40), 8 + 1681);
  EXPECT_EQ(kun.runCount, 1681);
}

TEST_F(KunTest, WritesKunFileWithRunsInUse) {
  picture.at(1, 2) = 1;
  Kun kun(0);
  // The result counts the run area without the header: 8 of the 16 bytes in the file. Unequal
  // sizes also show the header order, height 2 before width 3.
  ASSERT_EQ(kun.writeKun(picture, 3, 2), 8);
  EXPECT_EQ(fileBytes("tarvo.kun"), std::string(".KUN\x02\x03"
                                                "10\x7F\x00\x03\x7F\x00\x02\x01\x7F",
                                                16));
}

// A tarvo.kun that cannot be created (a folder) or written whole (a full disk): -1, the
// old file as it was, and the failure in error.txt.
TEST_F(KunTest, KunFileThatCannotBeWrittenIsTold) {
  Kun kun(0);
  std::filesystem::create_directory("tarvo.kun");
  EXPECT_EQ(kun.writeKun(picture, 40, 40), -1);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream kun_file(TARVO_KUN, ios::binary)\r\n");
  std::filesystem::remove("tarvo.kun");
  // Both failures give the same message, so the first one must go for the second check to mean
  // anything.
  std::filesystem::remove("error.txt");
  putFile("tarvo.kun", "old");
  {
    // A clear 40 by 40 picture takes 3 bytes a row (0, 40, marker), so 8 + 1 + 40 * 3 = 129.
    FileSizeLimit limit(60);  // the message fits, the 129-byte file does not
    EXPECT_EQ(kun.writeKun(picture, 40, 40), -1);
  }
  EXPECT_EQ(fileBytes("tarvo.kun"), "old");
  EXPECT_EQ(fileBytes("error.txt"), "ofstream kun_file(TARVO_KUN, ios::binary)\r\n");
}

TEST_F(KunTest, WritesXbmFiles) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> set;
    std::string bytes;
  };
  // The lowest bit is the leftmost cell: cells 0 and 7 give 0x01 + 0x80 = 0x81. In the second case
  // cell 11 is bit 3 and cell 13 bit 5 of the second item, 0x08 + 0x20 = 0x28. Width 0 leaves an
  // empty line for each row.
  const Case cases[] = {
      {8,
       1,
       {{0, 0}, {0, 7}},
       "#define data_width 8\r\n#define data_height 1\r\nstatic char data_bits[] = {\r\n"
       "0x81\r\n};\r\n"},
      // Width 12: the second item carries cells 12 to 15 beyond the width.
      {12,
       2,
       {{0, 1}, {0, 11}, {0, 13}, {1, 8}},
       "#define data_width 12\r\n#define data_height 2\r\nstatic char data_bits[] = {\r\n"
       "0x02,0x28,\r\n0x00,0x01\r\n};\r\n"},
      {0,
       2,
       {},
       "#define data_width 0\r\n#define data_height 2\r\nstatic char data_bits[] = {\r\n"
       "\r\n\r\n};\r\n"},
  };
  for (const Case& c : cases) {
    picture = Picture{};
    for (auto [row, column] : c.set) picture.at(row, column) = 1;
    Kun kun(0);
    ASSERT_TRUE(kun.writeXbm("a.xbm", picture, c.width, c.height));
    EXPECT_EQ(fileBytes("a.xbm"), c.bytes) << c.width;
  }
}

TEST_F(KunTest, XbmOfFullPictureHasNoCommaAfterLastItem) {
  picture.at(39, 39) = 1;
  Kun kun(0);
  ASSERT_TRUE(kun.writeXbm("a.xbm", picture, 40, 40));
  std::string bytes = fileBytes("a.xbm");
  EXPECT_NE(bytes.find("0x00,0x00,0x00,0x00,0x00,\r\n0x00,0x00,0x00,0x00,0x80\r\n};\r\n"),
            std::string::npos);
  // 76 bytes of heading lines, 39 rows of five "0x00," items and a line end (27), a last row one
  // comma shorter (26), and 4 for the closing line.
  EXPECT_EQ(bytes.size(), 76 + 39 * 27 + 26 + 4u);
}

TEST_F(KunTest, XbmWriterReportsUncreatableFile) {
  Kun kun(0);
  EXPECT_FALSE(kun.writeXbm("no/such/dir.xbm", picture, 8, 1));
  EXPECT_EQ(fileBytes("error.txt"), "ofstream xbm_file(file_name): no/such/dir.xbm\r\n");
}

TEST_F(KunTest, XbmRoundTripRestoresCellsUpToTheByteBoundary) {
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 40; ++column)
      picture.at(row, column) = (row * 7 + column * 3) % 5 == 0;
  }
  const Picture written = picture;
  Kun kun(0);
  // Width 20 needs 3 bytes a row, 120 in all, which hold 24 cells. Cells 20 to 23 thus survive the
  // round trip, while those from 24 on come back clear.
  ASSERT_TRUE(kun.writeXbm("tarvo.xbm", picture, 20, 40));
  picture = Picture{};
  // Old contents are wiped, so the bytes unpacked below must come from the file.
  xbmBytes.fill(0);
  XbmScan scan;
  ASSERT_EQ(readXbmFile("tarvo.xbm", scan), XbmRead::kRead);
  EXPECT_EQ(scan.width(), 20);
  EXPECT_EQ(scan.height(), 40);
  EXPECT_EQ(scan.byteCount(), 120u);
  EXPECT_EQ(kun.readXbmBytes(picture, scan.width(), scan.height()), 40);
  for (int row = 0; row < 40; ++row) {
    for (int column = 0; column < 40; ++column) {
      EXPECT_EQ(picture.at(row, column), column < 24 ? written.at(row, column) : 0)
          << row << "," << column;
    }
  }
}

TEST_F(KunTest, WritesTextPicture) {
  picture.at(0, 0) = picture.at(1, 2) = 1;
  picture.at(0, 3) = 1;  // beyond the width: not written
  Kun kun(0);
  ASSERT_TRUE(kun.writeText("t.txt", picture, 3, 2));
  EXPECT_EQ(fileBytes("t.txt"), "#  \r\n  #\r\n");
  EXPECT_FALSE(kun.writeText("no/such/t.txt", picture, 3, 2));
  EXPECT_EQ(fileBytes("error.txt"), "ofstream text(file_name): no/such/t.txt\r\n");
}

TEST_F(KunTest, SizesAboveFortyAreTakenAsForty) {
  // The corner cell is the last one inside 40 by 40, so an encoding that stopped short would lose
  // it.
  picture.at(39, 39) = 1;
  Kun kun(0);
  KunImage image;
  KunImage expected;
  EXPECT_EQ(kun.encode(image, picture, 99, 99), kun.encode(expected, picture, 40, 40));
  EXPECT_EQ(image, expected);
  ASSERT_TRUE(kun.writeText("t.txt", picture, 41, 41));
  // 40 rows of 40 characters and a two-byte line end, although 41 by 41 was asked for.
  EXPECT_EQ(fileBytes("t.txt").size(), 40 * 42u);
  xbmBytes.fill(0xFF);
  EXPECT_EQ(kun.readXbmBytes(picture, 64, 64), 40);
}

TEST_F(KunTest, DefaultPictureIsTheBuiltInCurve) {
  // The set column of each of rows 0 to 37; the last two rows are added by hand below.
  const int columns[38] = {22, 23, 24, 25, 25, 26, 26, 26, 26, 26, 25, 25, 25,
                           24, 24, 23, 23, 22, 21, 21, 20, 19, 19, 18, 17, 17,
                           16, 16, 15, 15, 15, 15, 15, 14, 15, 16, 16, 17};
  std::string expected =
      "#define data_width 40\r\n#define data_height 40\r\nstatic char data_bits[] = {\r\n";
  // Packs one row into five items without using Kun, so the expected text does not depend on the
  // code under test. Column 22 falls in item 22 / 8 = 2 at bit 22 % 8 = 6, giving 0x40. With last
  // set, the comma after item 4 is left out.
  auto row = [&](std::vector<int> set, bool last) {
    for (int item = 0; item < 5; ++item) {
      unsigned byte = 0;
      for (int column : set) {
        if (column / 8 == item) byte |= 1u << (column % 8);
      }
      char text[8];
      std::snprintf(text, sizeof text, "0x%02x", byte);
      expected += text;
      if (!(last && item == 4)) expected += ",";
    }
    expected += "\r\n";
  };
  for (int r = 0; r < 38; ++r) row({columns[r]}, false);
  row({18, 19}, false);
  row({20}, true);
  expected += "};\r\n";

  // "-y" writes before the input-file step runs initHexTable.
  picture.at(5, 5) = 1;
  writeDefaultXbm();
  std::string bytes = fileBytes("tarvo.xbm");
  EXPECT_EQ(bytes, expected);
  // Literal bytes for the first and last rows guard against a mistake in the packing above: column
  // 22 is 0x40 and column 20 is 0x10.
  EXPECT_NE(bytes.find("{\r\n0x00,0x00,0x40,0x00,0x00,\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n0x00,0x00,0x10,0x00,0x00\r\n};"), std::string::npos);
  EXPECT_EQ(picture.at(5, 5), 1);  // the edited picture is not touched
}

}  // namespace
