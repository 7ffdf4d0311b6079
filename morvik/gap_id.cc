#include "morvik/gap_id.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "morvik/piece_reader.h"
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
void GapID::scanPiece(const std::string& piece, std::size_t capacity) {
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
  platform::TextIn in(fileName);
  std::error_code failure;
  std::uintmax_t size = std::filesystem::file_size(fileName, failure);
  if (!in.isOpen() || failure) {
    setError(openError);
    return false;
  }
  // A number takes at least three bytes in a well-formed file; more are ignored.
  std::size_t capacity = static_cast<std::size_t>(size / 3);
  numbers.clear();
  PieceReader reader(in, kPieceBytes);
  std::string piece;
  while (reader.next(piece)) scanPiece(piece, capacity);
  count = static_cast<int>(numbers.size());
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
