#include "morvik/matrix_complete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs lines through the test from state 0; the results as "t" and "f".
std::string results(const std::vector<std::string>& lines) {
  matrixState = 0;
  std::string made;
  for (const std::string& line : lines) made += matrixComplete(line) ? 't' : 'f';
  return made;
}

TEST(MatrixComplete, CompletesOnlyAfterThreeMatchingRows) {
  struct Case {
    std::vector<std::string> lines;
    const char* results;
  };
  const Case cases[] = {
      {{"01 a", "16 b", "26 c"}, "fft"},
      {{"x 05", "20", "30 end"}, "fft"},
      {{"1 a", "6 b", "9 c"}, "fft"},       // a digit and a blank match
      {{"a0", "16", "26"}, "fft"},          // a last digit takes the "4": "04"
      {{"06", "16", "26"}, "fff"},          // 06 is no first row
      {{"01", "15", "26"}, "fff"},          // 15 is no second row
      {{"01", "16", "31", "26"}, "ffff"},   // a miss goes back to the start
      {{"01", "16", "16"}, "fff"},
      {{"no digits", "01", "16", "26"}, "ffft"},  // no digit is the key "41"
  };
  for (const Case& c : cases) EXPECT_EQ(results(c.lines), c.results) << c.lines[0];
}

TEST(MatrixComplete, LongLinesAreExaminedInTheirFirst383Bytes) {
  std::string pad(382, 'x');
  EXPECT_EQ(results({pad + "06 tail", "16", "26"}), "fft");     // "0" then the added "4"
  EXPECT_EQ(results({pad + "x01", "16", "26"}), "fff");         // digits past the cut: "41"
  EXPECT_EQ(results({std::string(10000, 'y') + "01", "16", "26"}), "fff");
}

}  // namespace
