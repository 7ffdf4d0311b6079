#include "morvik/gap_id.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/text_file.h"

namespace {

// The ID characters in their own order; every character once.
constexpr char kAlphabet[] = "/3bE6Kyc" "hzJ7gpYo" "5wFI1GsA" "PL2TX9Vx"
                             "j+RHdMeN" "qZDCvnB8" "kfWU0SO4" "uQatriml";

std::array<std::string, 64> alphabetTexts() {
  std::array<std::string, 64> texts;
  for (int k = 0; k < 64; ++k) texts[k] = std::string(1, kAlphabet[k]);
  return texts;
}

// The file is read in pieces of this many bytes; a number cannot span two pieces.
constexpr std::size_t kPieceBytes = 127;

}  // namespace

GapID::GapID()
    : characters(alphabetTexts()),
      numbers(1, 0),
      alphabet(characters),
      xorshift(std::make_unique<Xorshift>(0, kClockMask)) {
  for (int first = 0; first < 10; ++first) {
    for (int second = 0; second < 10; ++second) {
      digitPairs['0' + first]['0' + second] = 10 * first + second;
    }
  }
}

void GapID::setError(const std::string& message) {
  if (error.empty()) error = message;
}

// A blank is skipped; any other byte takes the next one as its second digit (a blank
// second counts as "1"); a byte that ends the piece is dropped.
void GapID::scanPiece(std::string_view piece, std::size_t capacity) {
  for (std::size_t k = 0; k < piece.size(); ++k) {
    if (piece[k] == ' ') continue;
    if (k + 1 == piece.size()) return;
    unsigned char first = static_cast<unsigned char>(piece[k]);
    unsigned char second = static_cast<unsigned char>(piece[++k]);
    if (second == ' ') second = '1';
    if (numbers.size() < capacity) numbers.push_back(digitPairs[first][second]);
  }
}

bool GapID::readRandomNumberText() {
  // The file as it was at the last read, when the file system vouches that it is still
  // the same: a file replaced or rewritten since shows another identity, and one read in
  // the same clock tick as its last change is read again every time until it settles.
  if (parsed_ && platform::unchangedSince(fileName, identity_)) return true;
  std::string_view bytes;
  if (!platform::readBinaryFile(fileName, readBuffer_, bytes, identity_)) {
    setError(openError);
    return false;
  }
  // The same bytes parse the same: a file read again unchanged keeps its parse.
  if (parsed_ && bytes == parsedBytes_) return true;
  // A number takes at least three bytes in a well-formed file; more are ignored.
  std::size_t capacity = bytes.size() / 3;
  numbers.clear();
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
      scanPiece(text.substr(at, std::min(kPieceBytes, end - at)), capacity);
    }
    start = next;
  }
  count = static_cast<int>(numbers.size());
  parsedBytes_.assign(bytes);
  parsed_ = true;
  return true;
}

std::string GapID::nextID() {
  if (!readRandomNumberText()) return failedId;
  if (count == 0) {
    setError(emptyError);
    return failedId;
  }
  std::uint32_t w = xorshift->next();
  long long first = static_cast<long long>(std::floor(w * (count * 2.3283064365386963e-10)));
  std::size_t at = static_cast<std::size_t>((first + drawCount) % count);
  std::string id = idMarker;
  for (int k = 0; k < 8; ++k) {
    int n = numbers[at];
    id += alphabet[n >= 0 && n < 64 ? n : 63];
    if (++at == numbers.size()) at = 0;
  }
  ++drawCount;
  return id;
}
