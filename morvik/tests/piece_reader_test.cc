#include "morvik/piece_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "morvik_test.h"

namespace {

class PieceReaderTest : public MorvikTest {
 protected:
  std::vector<std::string> pieces(const std::string& bytes, std::size_t maxBytes) {
    putFile("text.txt", bytes);
    platform::TextIn in("text.txt");
    PieceReader reader(in, maxBytes);
    std::vector<std::string> made;
    std::string piece;
    while (reader.next(piece)) made.push_back(piece);
    return made;
  }
};

TEST_F(PieceReaderTest, CutsLinesIntoPieces) {
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V pieces;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", V{"a", "b"}},
      {"a\r\n\r\nb", V{"a", "", "b"}},         // empty line; last line without line end
      {"abcdefghij\r\n", V{"abcd", "efgh", "ij"}},
      {"abcd\r\nx", V{"abcd", "", "x"}},       // exactly one piece long: an empty piece
      {"abcdefgh", V{"abcd", "efgh"}},
      {"a\rb\nc\r\n", V{"a\rb", "c"}},         // a lone CR is a byte, a lone LF a line end
      {std::string("\0\0\r\n\0", 5), V{std::string(2, '\0'), std::string(1, '\0')}},
      {"", V{}},
  };
  for (const Case& c : cases) EXPECT_EQ(pieces(c.bytes, 4), c.pieces) << c.bytes;
}

// Runs of whole lines and single pieces, mixed, give the pieces that next alone gives.
TEST_F(PieceReaderTest, RunsOfLinesStopBeforeAnyOtherPiece) {
  putFile("text.txt", "a\r\nbb\r\nabcdefg\r\n\r\nc\r\nd\r\ne");
  platform::TextIn in("text.txt");
  PieceReader reader(in, 4);
  std::string_view run;
  std::string piece;
  EXPECT_EQ(reader.nextLines(5, run), 0u);  // nothing read yet
  ASSERT_TRUE(reader.next(piece));
  EXPECT_EQ(piece, "a");
  EXPECT_EQ(reader.nextLines(5, run), 1u);  // the long line is not a run's
  EXPECT_EQ(run, "bb\n");
  ASSERT_TRUE(reader.next(piece));
  EXPECT_EQ(piece, "abcd");
  EXPECT_EQ(reader.nextLines(2, run), 2u);  // the rest of the long line, then an empty one
  EXPECT_EQ(run, "efg\n\n");
  EXPECT_EQ(reader.nextLines(9, run), 2u);  // the last line has no line end
  EXPECT_EQ(run, "c\nd\n");
  ASSERT_TRUE(reader.next(piece));
  EXPECT_EQ(piece, "e");
  EXPECT_FALSE(reader.next(piece));
}

TEST_F(PieceReaderTest, LongLineAcrossBuffers) {
  std::string line(200000, 'z');
  std::vector<std::string> made = pieces(line + "\r\nend\r\n", 4223);
  ASSERT_EQ(made.size(), 200000 / 4223 + 2);
  EXPECT_EQ(made[0], std::string(4223, 'z'));
  EXPECT_EQ(made[made.size() - 2], std::string(200000 % 4223, 'z'));
  EXPECT_EQ(made.back(), "end");
}

}  // namespace
