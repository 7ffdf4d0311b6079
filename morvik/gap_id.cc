#include "morvik/gap_id.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/random_number_text.h"
#include "platform/text_file.h"

namespace {

// The ID characters in their own order; every character once.
constexpr std::string_view kAlphabet = "/3bE6Kyc" "hzJ7gpYo" "5wFI1GsA" "PL2TX9Vx"
                                       "j+RHdMeN" "qZDCvnB8" "kfWU0SO4" "uQatriml";
static_assert(kAlphabet.size() == 64);

constexpr const char* kFileName = "fenly.txt";
constexpr const char* kIdMarker = " ID:";
// The error texts: the read that failed, and a file without any number.
constexpr const char* kOpenError = "ifstream in( FENLY_TEXT.c_str(), ios::binary)";
constexpr const char* kEmptyError = "fenly.txt: count == 0";

// The file is read in pieces of this many bytes; a number cannot span two pieces.
constexpr std::size_t kPieceBytes = 127;

}  // namespace

GapID::GapID() : xorshift_(std::make_unique<Xorshift>(0, kClockMask)) {}

void GapID::setError(const std::string& message) {
  if (error_.empty()) error_ = message;
}

bool GapID::readRandomNumberText() {
  // The file as it was at the last read, when the file system vouches that it is still
  // the same: a file replaced or rewritten since shows another identity, and one read in
  // the same clock tick as its last change is read again every time until it settles.
  if (parsed_ && platform::unchangedSince(kFileName, identity_)) return true;
  std::string_view bytes;
  if (!platform::readBinaryFile(kFileName, readBuffer_, bytes, identity_)) {
    setError(kOpenError);
    return false;
  }
  // The same bytes parse the same: a file read again unchanged keeps its parse.
  if (parsed_ && bytes == parsedBytes_) return true;
  // A number takes at least three bytes in a well-formed file; more are ignored.
  std::size_t capacity = bytes.size() / 3;
  numbers_.clear();
  // The lines as a text stream gives them (CR LF or LF ends a line), each read in pieces
  // of at most kPieceBytes. The file is read whole: a stream that hands out one character
  // at a time made long runs slow.
  std::string_view text(bytes);
  // A byte order mark in front, as editors put one, is no number.
  if (text.starts_with(platform::kByteOrderMark)) text.remove_prefix(3);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) {
      end = text.size();
    } else if (end > start && text[end - 1] == '\r') {
      --end;
    }
    for (std::size_t at = start; at < end; at += kPieceBytes) {
      appendDigitPairs(text.substr(at, std::min(kPieceBytes, end - at)), capacity, numbers_);
    }
    start = next;
  }
  parsedBytes_.assign(bytes);
  parsed_ = true;
  return true;
}

std::string GapID::nextID() {
  if (!readRandomNumberText()) return std::string();
  const int numberCount = count();
  if (numberCount == 0) {
    setError(kEmptyError);
    return std::string();
  }
  std::uint32_t w = xorshift_->next();
  long long first = static_cast<long long>(std::floor(w * (numberCount * 2.3283064365386963e-10)));
  std::size_t at = static_cast<std::size_t>((first + drawCount_) % numberCount);
  std::string id = kIdMarker;
  for (int k = 0; k < 8; ++k) {
    int n = numbers_[at];
    id += kAlphabet[n >= 0 && n < 64 ? static_cast<std::size_t>(n) : 63];
    if (++at == numbers_.size()) at = 0;
  }
  ++drawCount_;
  return id;
}
