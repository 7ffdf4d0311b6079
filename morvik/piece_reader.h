// Reads a text in pieces of at most maxBytes bytes, as a line buffer of that size reads
// it: a line is one piece, without its line end; a longer line is cut after every
// maxBytes bytes, and the rest of it, up to its line end, is the next piece. So a line
// of exactly maxBytes bytes is followed by an empty piece. A last line without a line end
// is a piece too. Memory stays at one buffer however long the text or its lines are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

class PieceReader {
 public:
  // in must stay open while the reader is used.
  PieceReader(platform::TextIn& in, std::size_t maxBytes);

  // The next piece; false at the end of the text.
  bool next(std::string& piece);
  // The same without a copy: piece stays valid until the next call.
  bool next(std::string_view& piece);
  // Up to wanted pieces at once, where they lie in the buffer: only lines shorter than
  // maxBytes and ended in the buffer, each with its "\n". Returns how many run holds; 0
  // when the next piece is of another kind (next gives it). run stays valid until the
  // next call.
  std::size_t nextLines(std::size_t wanted, std::string_view& run);
  // True when every byte taken from the input has been handed out: the input may be read
  // past the reader then.
  bool drained() const { return position_ == end_; }

 private:
  bool refill();

  platform::TextIn& in_;
  std::size_t maxBytes_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  // A piece that spans two fills of the buffer.
  std::string carry_;
};
