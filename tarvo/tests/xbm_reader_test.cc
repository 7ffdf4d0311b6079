/*
 * Checks the XBM reader first line by line through XbmScan, then on whole files through
 * readXbmFile. A scan holds the width, height and byte count, while the data bytes go to the
 * global xbmBytes. Tests that look at those bytes therefore fill the array with a known value
 * first, to tell stored bytes from untouched ones.
 */
#include "tarvo/xbm_reader.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"
#include "tarvo/picture.h"

namespace {

// A new scan for each line shows that a dimension the line does not set stays 0. A number too
// large for int stops at 2147483647.
TEST(XbmScan, HeaderLinesByLetter) {
  struct Case {
    const char* line;
    bool header;
    int width, height;
  };
  const Case cases[] = {
      {"#define data_width 12", true, 12, 0},
      {"#define wave_height 8", true, 8, 0},  // a "w" makes it the width
      {"#define img2_width 16", true, 2, 0},  // the number at the first digit
      {"#define data_height 7", true, 0, 7},
      {"#define big_height", true, 0, 0},
      {"#define x_height 99999999999999", true, 0, 2147483647},
      {"static char data_bits[] = {", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    XbmScan scan;
    EXPECT_EQ(scan.headerLine(c.line), c.header) << c.line;
    EXPECT_EQ(scan.width(), c.width) << c.line;
    EXPECT_EQ(scan.height(), c.height) << c.line;
  }
}

// In "0xzz,0x0x12" a prefix without hex digits gives 0, and the middle 0 serves twice: as the
// digit of "0x0" and as the start of "0x12". Plain numbers and an upper-case "0X" give no byte.
TEST(XbmScan, DataBytesTakeTheirLowBits) {
  struct Case {
    const char* line;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
      {"0x1ff", {0xFF}},
      {"0x1f,0x2f", {0x1F, 0x2F}},
      {"   0x01, 0x80, };", {0x01, 0x80}},
      {"0xzz,0x0x12", {0x00, 0x00, 0x12}},
      {"0xffffffffffffffffffff", {0xFF}},
      {"static char data_bits[] = { 0x01,", {}},  // a line with an "s" is skipped
      {"0X01, 1, 02", {}},
  };
  for (const Case& c : cases) {
    xbmBytes.fill(0xAA);
    XbmScan scan;
    scan.dataLine(c.line);
    ASSERT_EQ(scan.byteCount(), c.bytes.size()) << c.line;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(xbmBytes[i], c.bytes[i]) << c.line;
    // The fill value must still stand just after the last counted byte, which shows that nothing
    // was stored past the count.
    EXPECT_EQ(xbmBytes[c.bytes.size()], 0xAA) << c.line;
  }
}

// The limit holds across calls: bytes 201 to 250 of the first line and the "0x03" of the second
// are dropped, not wrapped round to the start.
TEST(XbmScan, StoresAtMostTwoHundredBytes) {
  std::string line;
  for (int i = 0; i < 250; ++i) line += i < 200 ? "0x01," : "0x02,";
  xbmBytes.fill(0);
  XbmScan scan;
  scan.dataLine(line);
  scan.dataLine("0x03");
  EXPECT_EQ(scan.byteCount(), 200u);
  EXPECT_EQ(xbmBytes[199], 0x01);
}

TEST(ReadXbmFile, ReadsHeaderThenData) {
  ScratchDir dir;
  putFile("a.xbm",
          "#define a_width 9\n#define a_height 2\n#define a_x_hot 1\n"
          "static unsigned char a_bits[] = {\n   0x01, 0x02,\n 0x03, 0x04 };\n");
  xbmBytes.fill(0);
  XbmScan scan;
  ASSERT_EQ(readXbmFile("a.xbm", scan), XbmRead::kRead);
  // "a_x_hot" has neither letter: it ends the header, and its line gives no data.
  EXPECT_EQ(scan.width(), 9);
  EXPECT_EQ(scan.height(), 2);
  EXPECT_EQ(scan.byteCount(), 4u);
  EXPECT_EQ(xbmBytes[3], 0x04);
}

// A file without data is still a successful read, so byteCount is what tells new bytes from old
// ones.
TEST(ReadXbmFile, KeepsBytesTheFileDoesNotSupply) {
  ScratchDir dir;
  putFile("a.xbm", "#define a_width 8\r\n#define a_height 1\r\n");
  xbmBytes.fill(0x5A);
  XbmScan scan;
  ASSERT_EQ(readXbmFile("a.xbm", scan), XbmRead::kRead);
  EXPECT_EQ(scan.byteCount(), 0u);
  EXPECT_EQ(xbmBytes[0], 0x5A);
}

// Each header has one side at 41, just over the limit. The count of 0 shows that the data line
// after it was not taken.
TEST(ReadXbmFile, RefusesPicturesAboveFortyBeforeTheData) {
  ScratchDir dir;
  for (const char* header :
       {"#define a_width 41\n#define a_height 8\n", "#define a_width 8\n#define a_height 41\n"}) {
    putFile("a.xbm", std::string(header) + "};\n0x01\n");
    xbmBytes.fill(0);
    XbmScan scan;
    EXPECT_EQ(readXbmFile("a.xbm", scan), XbmRead::kTooLarge) << header;
    EXPECT_EQ(scan.byteCount(), 0u);
  }
  XbmScan scan;
  EXPECT_EQ(readXbmFile("missing.xbm", scan), XbmRead::kNotOpened);
}

}  // namespace
