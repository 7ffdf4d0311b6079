// Makes the 8-character IDs of the post headers. Each ID starts at a random place in the
// numbers of the random-number file "fenly.txt" (current directory) and turns eight
// consecutive numbers into characters of a 64-character alphabet; numbers from 64 up
// give its last character. A file replaced during a run is used from the next ID on: the
// file is looked at for every ID, and read again unless the file system shows it
// unchanged since the last read (platform::unchangedSince). The random place comes from
// an xorshift128 generator seeded from the clock (masked with 0xFFFF).
#pragma once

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

  // Reads fenly.txt into numbers; false (and error set) when it cannot be opened, leaving
  // them as they were.
  bool readRandomNumberText();
  // " ID:" and 8 characters; the empty text when the file cannot be read or holds no
  // number (error then says why; the first failure is kept).
  std::string nextID();

  // The numbers of the last read (as the file's digit pairs give them, at most a third of
  // its size in bytes) and their count.
  const std::vector<int>& numbers() const { return numbers_; }
  int count() const { return static_cast<int>(numbers_.size()); }
  // The IDs made so far.
  int drawCount() const { return drawCount_; }
  // The first failure's message; empty while there was none.
  const std::string& error() const { return error_; }
  // The generator of the random places; tests put one of fixed values in its place.
  Xorshift& xorshift() { return *xorshift_; }
  void setXorshift(std::unique_ptr<Xorshift> generator) { xorshift_ = std::move(generator); }

 private:
  void setError(const std::string& message);

  std::vector<int> numbers_;
  int drawCount_ = 0;
  std::string error_;
  std::unique_ptr<Xorshift> xorshift_;

  // The bytes that numbers were last parsed from; the buffer of the last read (kept
  // between IDs, so that no read allocates anew) and the identity of the file read.
  bool parsed_ = false;
  std::string parsedBytes_;
  platform::PageBuffer readBuffer_;
  platform::FileIdentity identity_;
};
