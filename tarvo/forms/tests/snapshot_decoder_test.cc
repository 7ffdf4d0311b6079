/*
 * Feeds hand-built image bytes to decodeSnapshot and checks the picture, the change flags and the
 * size it leaves behind. After an eight-byte head, 0x7f opens the rows; a row is a list of run
 * lengths, set cells first and then alternating with clear ones, closed by another 0x7f. The
 * picture decoded into is a global, so the fixture resets it before a test. A failed decode must
 * leave picture, height and width as they were.
 */
#include "tarvo/forms/snapshot_decoder.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"

namespace {

// A shorter input is followed by zeros and a longer one is cut to the image's fixed size, so the
// length given to the decoder may differ from the bytes set here.
KunImage imageOf(const std::string& bytes) {
  KunImage image{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), image.size()), image.begin());
  return image;
}

// The length 8 keeps the two zero bytes, and the split literal stops the digits 10 from joining
// the escape before them.
std::string runs(const std::string& body) { return std::string(".KUN\x00\x00" "10", 8) + body; }

class DecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picture = Picture{};
    picture.at(0, 0) = 1;
    picture.at(0, 1) = 1;
    changes_ = Picture{};
  }
  // Decodes the first length bytes of bytes from a picture sized 7 x 9.
  bool decodeFirst(const std::string& bytes, int length) {
    // No image in these tests decodes to 7 x 9, so a failure that touched the size would show.
    height = 7;
    width = 9;
    return decodeSnapshot(imageOf(bytes), length, picture, changes_, height, width);
  }
  bool decode(const std::string& bytes) {
    return decodeFirst(bytes, static_cast<int>(bytes.size()));
  }
  ScratchDir dir_;
  Picture changes_;
  int height = 0, width = 0;
};

TEST_F(DecodeTest, RestoresCellsAndFlagsTheChangedOnes) {
  ASSERT_TRUE(decode(runs(std::string("\x7f\x01\x01\x01\x7f\x00\x03\x7f", 8))));
  EXPECT_EQ(height, 2);
  EXPECT_EQ(width, 3);
  const unsigned char cells[2][3] = {{1, 0, 1}, {0, 0, 0}};
  // Cell 0,1 goes from set to clear and 0,2 from clear to set; 0,0 was set already and gets no
  // flag.
  const unsigned char flags[2][3] = {{0, 1, 1}, {0, 0, 0}};
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      EXPECT_EQ(picture.at(row, col), cells[row][col]) << row << "," << col;
      EXPECT_EQ(changes_.at(row, col), flags[row][col]) << row << "," << col;
    }
  }
  EXPECT_EQ(picture.at(0, 3), 0);
  EXPECT_EQ(fileBytes("error.txt"), "");
}

TEST_F(DecodeTest, ARowOfAnotherWidthIsReportedAndChangesNothing) {
  struct Case {
    std::string body;
    const char* message;
  };
  // A clear row opens with a run of 0 set cells. The message counts rows from 1.
  const std::string row40("\x00\x28\x7f", 3), row39("\x00\x27\x7f", 3);
  const Case cases[] = {
      {"\x7f" + row40 + row40 + row39 + row40, "estimated_width[1] = 40\r\nestimated_width[3] = 39\r\n"},
      {"\x7f" + row40 + row40 + row40 + row39, "estimated_width[1] = 40\r\nestimated_width[4] = 39\r\n"},
  };
  for (const Case& c : cases) {
    Picture before = picture;
    EXPECT_FALSE(decode(runs(c.body)));
    EXPECT_EQ(fileBytes("error.txt"), c.message);
    EXPECT_EQ(picture.cells, before.cells);
    EXPECT_EQ(height, 7);  // not the damaged image's row count
    EXPECT_EQ(width, 9);
  }
}

TEST_F(DecodeTest, DamagedImagesChangeNothing) {
  const std::string row41 = std::string("\x29\x7f", 2);
  std::string wide = "\x7f";
  for (int row = 0; row < 3; ++row) wide += row41;
  // In the second image 0xfb is -5 as a signed byte, and 5 - 5 + 40 is 40, so the row's sum alone
  // would not give it away.
  const std::string cases[] = {
      runs(""),                                    // no row marker
      runs(std::string("\x7f\x05\xfb\x28\x7f", 5)),  // a negative run
      runs(std::string("\x02\x7f\x02\x7f", 4)),      // a run before the first marker
      runs(wide),                                  // rows wider than the picture
      "",                                          // not even a header
  };
  for (const std::string& bytes : cases) {
    Picture before = picture;
    EXPECT_FALSE(decode(bytes));
    EXPECT_EQ(picture.cells, before.cells);
    EXPECT_EQ(height, 7);
    EXPECT_EQ(width, 9);
  }
}

TEST_F(DecodeTest, KeepsWithinFortyRowsAndTheGivenLength) {
  std::string tall = "\x7f";
  for (int row = 0; row < 60; ++row) tall += std::string("\x28\x7f", 2);
  ASSERT_TRUE(decode(runs(tall)));
  EXPECT_EQ(height, 40);
  EXPECT_EQ(width, 40);
  EXPECT_EQ(picture.at(39, 39), 1);

  // 8 head bytes and 7 of runs; the first 12 end with the marker that closes row one.
  const std::string two = runs(std::string("\x7f\x01\x01\x7f\x01\x01\x7f", 7));
  ASSERT_TRUE(decodeFirst(two, 12));  // the second row is cut off
  EXPECT_EQ(height, 1);
  EXPECT_EQ(width, 2);
  ASSERT_TRUE(decodeFirst(two, 1 << 30));  // beyond the image: the zero fill adds nothing
  EXPECT_EQ(height, 2);
  ASSERT_TRUE(decode(runs("\x7f")));
  EXPECT_EQ(height, 0);
  EXPECT_EQ(width, 0);
  EXPECT_FALSE(decodeFirst(two, -5));
}

}  // namespace
