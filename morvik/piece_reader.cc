/*
 * Cuts a text into pieces straight out of one 64 KiB buffer. position_ and end_ bound its unread
 * bytes, and refill overwrites it only once next has used them up; the start of an unfinished
 * piece is saved in carry_ before that. nextLines does not refill, so a caller needs next to get
 * past the buffer's end or a long line.
 */
#include "morvik/piece_reader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

PieceReader::PieceReader(platform::TextIn& in, std::size_t maxBytes)
    : in_(in), maxBytes_(maxBytes), buffer_(kBufferBytes) {}

bool PieceReader::refill() {
  position_ = 0;
  end_ = in_.read(buffer_.data(), buffer_.size());
  return end_ > 0;
}

bool PieceReader::next(std::string& piece) {
  std::string_view view;
  bool any = next(view);
  piece.assign(view);
  return any;
}

// A piece that lies whole in the buffer is handed out where it lies; only one that spans
// two fills is put together in carry_.
bool PieceReader::next(std::string_view& piece) {
  carry_.clear();
  piece = {};
  bool any = false;
  for (;;) {
    if (position_ == end_ && !refill()) {
      piece = carry_;
      return any;
    }
    any = true;
    // The search stops where the piece is full, so a line end right behind it stays unread. With
    // maxBytes_ 4, "abcd\n" gives "abcd" and leaves "\n", which the next call turns into an empty
    // piece.
    const std::size_t span = std::min(maxBytes_ - carry_.size(), end_ - position_);
    const char* start = buffer_.data() + position_;
    const void* lineEnd = std::memchr(start, '\n', span);
    const std::size_t length =
        lineEnd != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - start)
                           : span;
    position_ += lineEnd != nullptr ? length + 1 : length;
    if (carry_.empty() && (lineEnd != nullptr || length == maxBytes_)) {
      piece = std::string_view(start, length);
      return true;
    }
    carry_.append(start, length);
    if (lineEnd != nullptr || carry_.size() == maxBytes_) {
      piece = carry_;
      return true;
    }
  }
}

std::size_t PieceReader::nextLines(std::size_t wanted, std::string_view& run) {
  const char* start = buffer_.data() + position_;
  const char* end = buffer_.data() + end_;
  const char* at = start;
  std::size_t taken = 0;
  while (taken < wanted && at < end) {
    // The line end has to lie within these bytes too, so the longest line taken here has maxBytes_
    // - 1.
    const std::size_t span = std::min(maxBytes_, static_cast<std::size_t>(end - at));
    const void* lineEnd = std::memchr(at, '\n', span);
    if (lineEnd == nullptr) break;
    at = static_cast<const char*>(lineEnd) + 1;
    ++taken;
  }
  position_ += static_cast<std::size_t>(at - start);
  run = std::string_view(start, static_cast<std::size_t>(at - start));
  return taken;
}
