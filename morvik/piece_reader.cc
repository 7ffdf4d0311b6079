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
  piece.clear();
  bool any = false;
  for (;;) {
    if (position_ == end_ && !refill()) return any;
    any = true;
    std::size_t room = maxBytes_ - piece.size();
    std::size_t span = std::min(room, end_ - position_);
    const char* start = buffer_.data() + position_;
    const void* lineEnd = std::memchr(start, '\n', span);
    if (lineEnd != nullptr) {
      std::size_t length = static_cast<const char*>(lineEnd) - start;
      piece.append(start, length);
      position_ += length + 1;
      return true;
    }
    piece.append(start, span);
    position_ += span;
    if (piece.size() == maxBytes_) return true;
  }
}
