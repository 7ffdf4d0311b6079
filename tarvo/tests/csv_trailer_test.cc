#include "tarvo/csv_trailer.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"

namespace {

std::string ballLines() {
  std::string lines;
  for (int ball = 1; ball <= 37; ++ball)
    lines += (ball < 10 ? "0" : "") + std::to_string(ball) + ",3\r\n";
  return lines;
}

TEST(CsvTrailer, TakesSettingsLinesInTheirOrder) {
  ScratchDir dir;
  struct Case {
    std::string settings;
    const char* trailer;
  };
  const Case cases[] = {
      {"From,400\r\nLog,TV.LOG\r\nRepeat,420\r\nSetting,123456\r\n",
       "400\nLog,TV.LOG\nRepeat,420\nSetting,123456\n"},
      // As Kun::writeCsv leaves it without useFrom: no From line.
      {"38,12\r\nLog,a.log\r\nRepeat,50\r\nSetting,0\r\n", "0\nLog,a.log\nRepeat,50\nSetting,0\n"},
      // The From value leads even when its line comes last; a second one stays bare.
      {"Setting, 9 \r\nxLog,b\r\nFrom,1\r\nFrom,2\r\n", "1\nSetting, 9 \nLog,b\n2\n"},
      {"Repeat,Log,x\r\n", "0\nLog,x\n"},  // Log is tested before Repeat
  };
  for (const Case& c : cases) {
    putFile("tarvo.csv", ballLines() + c.settings);
    EXPECT_EQ(readCsvTrailer(), c.trailer) << c.settings;
  }
}

// A long line is skipped and noted; the settings lines behind it still count. A line of
// 383 characters is read.
TEST(CsvTrailer, LongLineIsSkippedAndTheReadingGoesOn) {
  ScratchDir dir;
  putFile("tarvo.csv", ballLines() + "#" + std::string(400, 'x') + "From,1\r\nFrom,7\r\n" +
                           std::string(384, 'x') + "\r\nLog,a.b\r\n" +
                           std::string(375, 'y') + "Repeat,5\r\nSetting,9");
  EXPECT_EQ(readCsvTrailer(), "7\nLog,a.b\nRepeat,5\nSetting,9\n");
  EXPECT_EQ(fileBytes("error.txt"),
            "tarvo.csv: line 40 is longer than 383 characters and was skipped\r\n");
}

TEST(CsvTrailer, MissingFileGivesDefault) {
  ScratchDir dir;
  EXPECT_EQ(readCsvTrailer(), "0\nLog,TV.LOG\nRepeat,420\nSetting,123456\n");
  EXPECT_EQ(fileBytes("error.txt"), "ifstream csv_file(TARVO_CSV)\r\n");
  EXPECT_EQ(defaultCsvTrailer(), readCsvTrailer());
}

}  // namespace
