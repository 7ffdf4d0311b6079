/*
 * Feeds expandKun and readKunCells files built by hand or by Kun::writeKun, and checks the three
 * places where the outcome shows: the global picture, tarvo.txt and error.txt. Hand-made files are
 * kHeader followed by rows from rowsOf. Since picture is shared by the whole process, the fixture
 * clears it before each test, and some tests clear it again midway.
 */
#include "tarvo/expand_kun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "tarvo/kun.h"

namespace {

// The length is explicit because the text holds zero bytes. "10" is a literal of its own, as
// "\x0010" would be read as one long hex escape.
const std::string kHeader = std::string(
    ".KUN\x00\x00"
    "10",
    8);

// A run area of rows rows, each the runs runs.
std::string rowsOf(int rows, const std::string& runs) {
  // One marker opens the area and each row adds its closing one, so bytes appended to the result
  // start a further row without another marker.
  std::string area = "\x7F";
  for (int i = 0; i < rows; ++i) area += runs + "\x7F";
  return area;
}

class ExpandKunTest : public ::testing::Test {
 protected:
  void SetUp() override { picture = Picture{}; }
  ScratchDir dir_;
};

TEST_F(ExpandKunTest, RebuildsPictureWrittenByWriteKun) {
  for (int row = 0; row < 37; ++row) {
    for (int column = 0; column < 30; ++column) picture.at(row, column) = (row + column) % 3 == 0;
  }
  picture.at(0, 35) = 1;  // outside the size written
  const Picture written = picture;
  Kun kun(0);
  ASSERT_GT(kun.writeKun(picture, 30, 37), 0);
  ASSERT_TRUE(kun.writeText("expected.txt", picture, 30, 37));
  // Cleared so that the cells compared below can come only from the file.
  picture = Picture{};
  ASSERT_TRUE(expandKun("tarvo.kun"));
  EXPECT_EQ(fileBytes("tarvo.txt"), fileBytes("expected.txt"));
  for (int row = 0; row < 37; ++row) {
    for (int column = 0; column < 30; ++column)
      ASSERT_EQ(picture.at(row, column), written.at(row, column));
  }
  EXPECT_EQ(picture.at(0, 35), 0);
}

TEST_F(ExpandKunTest, HeaderAloneGivesEmptyText) {
  picture.at(3, 3) = 1;
  putFile("a.kun", kHeader);
  ASSERT_TRUE(expandKun("a.kun"));
  EXPECT_TRUE(std::filesystem::exists("tarvo.txt"));
  EXPECT_EQ(fileBytes("tarvo.txt"), "");
  EXPECT_EQ(picture.at(3, 3), 1);
}

TEST_F(ExpandKunTest, ReadsAtMostFortyRows) {
  // One set and one clear cell per row, hence "# "; 45 rows are offered and 40 come out.
  putFile("a.kun", kHeader + rowsOf(45, "\x01\x01"));
  ASSERT_TRUE(expandKun("a.kun"));
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += "# \r\n";
  EXPECT_EQ(fileBytes("tarvo.txt"), expected);
}

TEST_F(ExpandKunTest, RefusesFaultyFilesAndKeepsPicture) {
  std::string shortLast = kHeader + rowsOf(39, "\x28") + "\x27\x7F";
  struct Case {
    std::string name, bytes, error;
  };
  // The sums behind the errors: 0x28 is 40 cells against 0x27, 39, in row 40; 0x14 and 0x15 give
  // 20 + 21 = 41; 0xC8 alone is 200.
  const Case cases[] = {
      {"short.kun", shortLast, "data_width[1] = 40\r\ndata_width[40] = 39\r\n"},
      {"wide.kun", kHeader + rowsOf(2, "\x14\x15"), "data_width[1] > 40\r\n"},
      {"high.kun", kHeader + rowsOf(1, "\x01") + "\xC8\x7F", "data_width[2] > 40\r\n"},
      {"early.kun", kHeader + "\x01" + rowsOf(1, "\x01"),
       "kun_file: no row marker before the first run\r\n"},
  };
  for (const Case& c : cases) {
    picture = Picture{};
    picture.at(0, 0) = 1;
    putFile(c.name, c.bytes);
    EXPECT_FALSE(expandKun(c.name)) << c.name;
    // Nothing deletes error.txt between cases, so equality also requires each failure to replace
    // the message before it.
    EXPECT_EQ(fileBytes("error.txt"), c.error) << c.name;
    EXPECT_FALSE(std::filesystem::exists("tarvo.txt")) << c.name;
    EXPECT_EQ(picture.at(0, 0), 1) << c.name;
  }
  EXPECT_FALSE(expandKun("missing.kun"));
  EXPECT_EQ(fileBytes("error.txt"), "ifstream kun_file(file_name, ios::binary): missing.kun\r\n");
}

TEST_F(ExpandKunTest, IgnoresBytesPastTheFileLimit) {
  // One row closed by the limit's last byte; a wide row behind the limit is not read.
  std::string bytes = kHeader + "\x7F\x02";
  // The padding is runs of length zero, which add no cells: the row stays 2 wide however long the
  // limit is.
  bytes.resize(kKunFileLimit, '\x00');
  bytes.back() = '\x7F';
  bytes += std::string("\x50\x7F", 2);
  KunCells kun = readKunCells(bytes);
  ASSERT_TRUE(kun.ok) << kun.message;
  EXPECT_EQ(kun.width, 2);
  EXPECT_EQ(kun.rows, 1);
}

TEST_F(ExpandKunTest, UncreatableTextFails) {
  // A folder of that name keeps the text file from being created.
  std::filesystem::create_directory("tarvo.txt");
  putFile("a.kun", kHeader + rowsOf(1, "\x01"));
  EXPECT_FALSE(expandKun("a.kun"));
  EXPECT_EQ(fileBytes("error.txt"), "ofstream text(TARVO_TEXT)\r\n");
  // The file's one run would set this cell, so picture must stay unchanged when the text fails.
  EXPECT_EQ(picture.at(0, 0), 0);
}

}  // namespace
