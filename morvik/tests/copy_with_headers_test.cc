#include <gtest/gtest.h>

#include <random>
#include <string>

#include "morvik/matrix_complete.h"
#include "morvik/morvik.h"
#include "morvik/piece_reader.h"
#include "morvik_test.h"

namespace {

// A line type whose headers are "H1", "H2", ...
class CountingHeaders : public Characterizable {
 public:
  CountingHeaders() : Characterizable("", "No error") {}
  int dateLine() override { return 1; }
  std::string anchorLine() override { return ""; }
  std::string commaLine() override { return ""; }
  std::string headerLine() override { return ""; }
  std::string spareLine() override { return ""; }
  std::string nameLine() override { return ""; }
  std::string nextDateLine() override { return "H" + std::to_string(++count_); }

 private:
  int count_ = 0;
};

// The headed text (without its first header) as the copy loop makes it from each piece
// alone: each piece and a line end, and after each block an empty line and a header.
std::string pieceByPiece(const std::string& name, const MorvikOptions& options) {
  platform::TextIn in(name);
  PieceReader reader(in, kMainLineBytes);
  CountingHeaders headers;
  matrixState = 0;
  std::string made;
  std::string piece;
  long long inBlock = 0;
  while (reader.next(piece)) {
    made += piece + "\r\n";
    if (++inBlock < options.linesPerPost) continue;
    if (options.matrix && !matrixComplete(piece)) continue;
    made += "\r\n" + headers.nextDateLine() + "\r\n";
    inBlock = 0;
  }
  return made;
}

std::string copied(const std::string& name, const MorvikOptions& options) {
  platform::TextIn in(name);
  CountingHeaders headers;
  matrixState = 0;
  {
    platform::TextOut out("headed.txt");
    copyWithHeaders(in, out, headers, options);
  }
  return fileBytes("headed.txt");
}

// A text of lines of every kind: mostly plain CR LF lines, some with a lone LF, a CR
// before the CR LF, a lone CR, lines of 4222, 4223 and more bytes, number lines that
// complete "-m" blocks, and at times a last line without an end.
std::string mixedText(unsigned seed) {
  std::mt19937 random(seed);
  auto below = [&](unsigned n) { return static_cast<std::size_t>(random() % n); };
  std::string text;
  const std::size_t lines = 2000 + below(6000);
  for (std::size_t k = 0; k < lines; ++k) {
    const std::size_t kind = below(100);
    const char fill = static_cast<char>('!' + below(90));
    if (kind < 88) {
      text += std::string(below(120), fill) + "\r\n";
    } else if (kind < 91) {
      text += std::string(below(60), fill) + "\n";
    } else if (kind < 93) {
      text += std::string(below(20), fill) + "\r\r\n";
    } else if (kind < 94) {
      text += std::string(below(20), fill) + "\r";
    } else if (kind < 96) {
      const std::size_t lengths[] = {4222, 4223, 4224, 5000, 8446, 9000};
      text += std::string(lengths[below(6)], fill) + "\r\n";
    } else {
      const char* keys[] = {"01", "05", "16", "20", "26", "30", "7 "};
      text += std::string(keys[below(7)]) + " x\r\n";
    }
  }
  if (below(2) == 0) text += "the end";
  return text;
}

// Lines that go over as they lie on disk and the others, which the piece reader takes,
// mixed in every way and across the read blocks, make the bytes that the pieces make one
// by one.
TEST(CopyWithHeaders, EveryKindOfLineAsThePiecesMakeIt) {
  ScratchDir dir;
  struct Setting { int linesPerPost; bool matrix; };
  const Setting settings[] = {{30, false}, {0, false}, {1, false}, {2, false}, {7, false},
                              {30, true},  {2, true},  {0, true}};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    putFile("source.txt", mixedText(seed));
    for (const Setting& setting : settings) {
      MorvikOptions options;
      options.linesPerPost = setting.linesPerPost;
      options.matrix = setting.matrix;
      const std::string expected = pieceByPiece("source.txt", options);
      EXPECT_TRUE(copied("source.txt", options) == expected)
          << "seed " << seed << " -w" << setting.linesPerPost << (setting.matrix ? " -m" : "");
    }
  }
}

// Plain lines alone: the headed text is the source with the headers between its blocks.
TEST(CopyWithHeaders, PlainLinesGoOverUnchanged) {
  ScratchDir dir;
  std::string source;
  std::string expected;
  for (int k = 1; k <= 100000; ++k) {
    const std::string line = std::string(static_cast<std::size_t>(k % 97), 'a') + "\r\n";
    source += line;
    expected += line;
    if (k % 30 == 0) expected += "\r\nH" + std::to_string(k / 30) + "\r\n";
  }
  putFile("source.txt", source);
  EXPECT_TRUE(copied("source.txt", MorvikOptions()) == expected);
}

}  // namespace
