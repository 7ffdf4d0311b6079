/*
 * Tests Kun::writeCsv by drawing into the global picture, writing tarvo.csv and comparing the
 * file's lines. A complete file has 41 lines: 37 for the balls, one for the From value and three
 * more settings. The failure tests also check that csvFileAge stays as it was and that error.txt
 * holds the report.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_helpers.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "picking/weights_file.h"
#include "tarvo/csv_trailer.h"
#include "tarvo/kun.h"

namespace {

const std::string kCanonicalSettings = "From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n";

// Row r of picture from text, "#" set and anything else clear.
void drawRow(int row, const std::string& cells) {
  // Rows count from 0, so row 1 shows up in the line "02". Cells behind the end of the text are
  // left alone.
  for (std::size_t column = 0; column < cells.size(); ++column) {
    picture.at(row, static_cast<int>(column)) = cells[column] == '#';
  }
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  // The text must end with "\r\n", because each step moves two characters past the ending it
  // finds.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    result.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return result;
}

class WriteCsvTest : public ::testing::Test {
 protected:
  // The picture is global, so cells drawn by one test would otherwise reach the next.
  void SetUp() override { picture = Picture{}; }
  ScratchDir dir_;
};

TEST_F(WriteCsvTest, WeightIsTheFirstClearRunLessTheDecrement) {
  // Ten clear cells follow the first set run, and 10 - 1 gives the 9 expected below; the clear
  // cells after the second set run do not count.
  drawRow(1, "###          ##");
  drawRow(2, "#  #");
  drawRow(3, std::string(30, '#'));
  drawRow(39, "#");
  Kun kun(1);
  EXPECT_EQ(kun.writeCsv(defaultCsvTrailer(), picture, 30, 40, false), kun.runCount);
  std::vector<std::string> file = lines(fileBytes("tarvo.csv"));
  ASSERT_EQ(file.size(), 41u);
  EXPECT_EQ(file[0], "01,29");  // no set cell: the whole row, less 1
  EXPECT_EQ(file[1], "02,9");
  EXPECT_EQ(file[2], "03,1");
  EXPECT_EQ(file[3], "04,0");  // no clear cell
  EXPECT_EQ(file[4], "05,29");
  EXPECT_EQ(file[36], "37,29");
  EXPECT_EQ(file[37], "38,0");  // rows 37 to 39 do not show
  EXPECT_EQ(file[40], "Setting,123456");

  kun.setDecrement(5);
  kun.writeCsv(defaultCsvTrailer(), picture, 30, 40, false);
  EXPECT_EQ(lines(fileBytes("tarvo.csv"))[2], "03,0");  // a clear run shorter than the decrement
}

TEST_F(WriteCsvTest, CarriesTheOldSettingsOver) {
  std::string ballLines;
  for (const std::string& key : csvKeys) {
    // Each line is 6 characters, such as "01,3" and its line end, so the loop stops adding after
    // 37 lines.
    if (ballLines.size() < 37 * 6) ballLines += key + "3\r\n";
  }
  putFile("tarvo.csv", ballLines.substr(0, 37 * 6) + kCanonicalSettings);
  Kun kun(0);
  // readCsvTrailer runs as an argument, so it reads the old settings before writeCsv replaces the
  // file. With useFrom false, the 400 is written under the key "38," instead of "From,".
  kun.writeCsv(readCsvTrailer(), picture, 40, 40, false);
  std::string written = fileBytes("tarvo.csv");
  EXPECT_EQ(written.substr(written.find("38,")),
            "38,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n");
  // Without From in the file, the next trailer starts with 0.
  kun.writeCsv(readCsvTrailer(), picture, 40, 40, true);
  written = fileBytes("tarvo.csv");
  EXPECT_EQ(written.substr(written.find("From,")),
            "From,0\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n");
  EXPECT_EQ(csvFileAge, fileAgeOf("tarvo.csv"));
}

TEST_F(WriteCsvTest, ShortPictureGivesEveryBallItsLine) {
  for (int row = 0; row < 20; ++row) drawRow(row, "#   #");
  Kun kun(0);
  kun.writeCsv(defaultCsvTrailer(), picture, 5, 20, false);
  std::vector<std::string> file = lines(fileBytes("tarvo.csv"));
  ASSERT_EQ(file.size(), 41u);
  EXPECT_EQ(file[19], "20,3");
  // Row 20 lies outside the height, so its ball gets 0; an empty row inside the height would give
  // the whole width, 5.
  EXPECT_EQ(file[20], "21,0");
  EXPECT_EQ(file[36], "37,0");
  EXPECT_EQ(file[37], "38,0");
  EXPECT_EQ(file[38], "Log,TV.LOG");
  kun.writeCsv(defaultCsvTrailer(), picture, 0, 0, false);
  EXPECT_EQ(lines(fileBytes("tarvo.csv"))[0], "01,0");
}

TEST_F(WriteCsvTest, UncreatableFileGivesMinusOne) {
  // A directory of the same name keeps the file from being created.
  std::filesystem::create_directory("tarvo.csv");
  // An arbitrary value that shows whether a failed write touches the age.
  csvFileAge = 1234;
  Kun kun(0);
  EXPECT_EQ(kun.writeCsv(defaultCsvTrailer(), picture, 40, 40, false), -1);
  EXPECT_EQ(csvFileAge, 1234);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
}

// A full disk: the write fails at its end, the old file stays and the failure is told.
TEST_F(WriteCsvTest, WriteThatCannotFinishKeepsTheOldFile) {
  putFile("tarvo.csv", "old\r\n");
  csvFileAge = 1234;
  Kun kun(0);
  {
    // The 37 ball lines alone, each like "01,40", need 259 bytes, well over the limit, while the
    // short error text stays below it.
    FileSizeLimit limit(100);
    EXPECT_EQ(kun.writeCsv(defaultCsvTrailer(), picture, 40, 40, false), -1);
  }
  EXPECT_EQ(fileBytes("tarvo.csv"), "old\r\n");
  EXPECT_EQ(csvFileAge, 1234);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
}

}  // namespace
