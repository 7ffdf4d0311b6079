#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/testing/scratch_dir.h"

namespace {

TEST(TextOut, WritesLineEndsAsCrLf) {
  ScratchDir dir;
  {
    platform::TextOut out("a.txt");
    out << "one\ntwo" << '\n' << 42 << "\n\n";
  }
  EXPECT_EQ(fileBytes("a.txt"), "one\r\ntwo\r\n42\r\n\r\n");
}

TEST(TextOut, TruncatesOrAppends) {
  ScratchDir dir;
  putFile("a.txt", "old contents");
  { platform::TextOut out("a.txt"); out << "x\n"; }
  { platform::TextOut out("a.txt", true); out << "y\n"; }
  EXPECT_EQ(fileBytes("a.txt"), "x\r\ny\r\n");
}

TEST(TextOut, FailsOnAPathThatCannotBeCreated) {
  ScratchDir dir;
  platform::TextOut out("no/such/dir/a.txt");
  EXPECT_FALSE(out.isOpen());
  out << "ignored\n";  // writing to a closed stream does nothing
}

std::vector<std::string> readAll(const std::string& bytes, std::size_t maxChars) {
  putFile("in.txt", bytes);
  platform::TextIn in("in.txt");
  std::vector<std::string> lines;
  std::string line;
  while (in.readLine(maxChars, line)) lines.push_back(line);
  return lines;
}

TEST(TextIn, ReadsLinesAsATextModeStreamDoes) {
  ScratchDir dir;
  using Lines = std::vector<std::string>;
  struct Case { const char* name; std::string bytes; std::size_t max; Lines lines; };
  const Case cases[] = {
      {"crlf", "a\r\nbc\r\n", 10, {"a", "bc"}},
      {"lone lf", "a\nb\n", 10, {"a", "b"}},
      {"last line without end", "a\r\nb", 10, {"a", "b"}},
      {"lone cr is a character", "a\rb\r\n", 10, {"a\rb"}},
      {"empty lines", "\r\n\r\nx\r\n", 10, {"", "", "x"}},
      {"nothing after the last end", "a\r\n", 10, {"a"}},
      {"empty file", "", 10, {}},
      {"line of exactly max", "abc\r\nd\r\n", 3, {"abc", "d"}},
      {"longer line ends the reading", "ab\r\nabcd\r\ne\r\n", 3, {"ab"}},
      {"binary bytes pass", std::string("\x00\xff\x1a", 3) + "\r\n", 10,
       {std::string("\x00\xff\x1a", 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(readAll(c.bytes, c.max), c.lines) << c.name;
}

TEST(TextIn, ReadGivesCrLfAsOneLineEnd) {
  ScratchDir dir;
  putFile("in.txt", "12 34\r\n56\r\n");
  platform::TextIn in("in.txt");
  char buffer[16];
  std::size_t n = in.read(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n), "12 34\n56\n");
}

TEST(BinaryFile, RoundTripsEveryByte) {
  ScratchDir dir;
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  ASSERT_TRUE(platform::writeBinaryFile("b.bin", bytes));
  std::string back;
  ASSERT_TRUE(platform::readBinaryFile("b.bin", back));
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(platform::readBinaryFile("missing.bin", back));
}


TEST(BinaryFile, WritesInPlaceAndReadsExactPieces) {
  ScratchDir dir;
  platform::BinaryOut out;
  ASSERT_TRUE(out.open("r.bin"));
  ASSERT_TRUE(out.writeAt(0, std::string("ab\0\r\n", 5)));
  ASSERT_TRUE(out.writeAt(5, "cdef"));
  ASSERT_TRUE(out.writeAt(3, "XY"));  // over bytes already written
  EXPECT_EQ(fileBytes("r.bin"), std::string("ab\0XYcdef", 9));  // on disk before the close
  std::string piece;
  EXPECT_TRUE(platform::readBinaryAt("r.bin", 4, 3, piece));
  EXPECT_EQ(piece, "Ycd");
  EXPECT_FALSE(platform::readBinaryAt("r.bin", 7, 3, piece));  // only two bytes there
  EXPECT_EQ(piece, "");
  EXPECT_FALSE(platform::readBinaryAt("r.bin", -1, 1, piece));
  EXPECT_FALSE(platform::readBinaryAt("missing.bin", 0, 1, piece));
  out.close();
  EXPECT_FALSE(out.writeAt(0, "z"));
  EXPECT_FALSE(out.open("no/such/dir/r.bin"));
}

}  // namespace
