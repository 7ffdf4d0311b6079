// Makes the 8-character IDs of the post headers. Each ID starts at a random place in the
// numbers of the random-number file "fenly.txt" (current directory) and turns eight
// consecutive numbers into characters of a 64-character alphabet; numbers from 64 up
// give its last character. A file replaced during a run is used from the next ID on: the
// file is looked at for every ID, and read again unless the file system shows it
// unchanged since the last read (platform::unchangedSince). The random place comes from
// an xorshift128 generator seeded from the clock (masked with 0xFFFF).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/prng.h"
#include "platform/text_file.h"

class GapID {
 public:
  static constexpr std::uint32_t kClockMask = 0xFFFF;

  GapID();

  // Reads fenly.txt into numbers and count; false (and error set) when it cannot be
  // opened, leaving both as they were.
  bool readRandomNumberText();
  // " ID:" and 8 characters; the empty text when the file cannot be read or holds no
  // number (error then says why; the first failure is kept).
  std::string nextID();

  const std::string failedId;
  const std::string idMarker = " ID:";
  const std::string fileName = "fenly.txt";
  // The error texts: the read that failed, and a file without any number.
  const std::string openError = "ifstream in( FENLY_TEXT.c_str(), ios::binary)";
  const std::string emptyError = "fenly.txt: count == 0";
  const std::array<std::string, 64> characters;
  std::vector<int> numbers;
  int drawCount = 0;
  // 10 times the first digit plus the second for two digit characters, else 0.
  std::array<std::array<int, 256>, 256> digitPairs{};
  int count = 0;
  std::string error;
  const std::array<std::string, 64> alphabet;
  // Owned; tests may put a generator of fixed values in its place.
  std::unique_ptr<Xorshift> xorshift;

 private:
  void setError(const std::string& message);
  void scanPiece(std::string_view piece, std::size_t capacity);

  // The bytes that numbers and count were last parsed from; the buffer of the last read
  // (kept between IDs, so that no read allocates anew) and the identity of the file read.
  bool parsed_ = false;
  std::string parsedBytes_;
  platform::PageBuffer readBuffer_;
  platform::FileIdentity identity_;
};
