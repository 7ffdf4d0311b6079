// The 32-bit generators behind one abstract class: MT, a view on the one process-wide
// MT19937 state (constructing one reseeds the state for every MT alive), and Xorshift,
// xorshift128 from fixed start words whose seed is only a count of outputs to skip.
//
// Besides next(), every generator has a block interface for callers that draw many words:
// upcoming() shows the outputs that next() gives from now on, in their order (never
// empty), and take(count) draws the first count of them (at most as many as were shown),
// as count calls of next() would. What was shown stays valid until the next call on the
// generator (for MT, on any MT or the MT19937 core). WordStream below draws that way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class PRNG {
 public:
  virtual ~PRNG() = default;
  virtual std::uint32_t next() = 0;
  virtual std::span<const std::uint32_t> upcoming() = 0;
  virtual void take(std::size_t count) = 0;
};

class MT : public PRNG {
 public:
  // Reseeds the shared state with seedMt(initialSeed, 400); seed keeps it.
  explicit MT(int initialSeed);
  std::uint32_t next() override;
  // The rest of the shared state's block of tempered words.
  std::span<const std::uint32_t> upcoming() override;
  void take(std::size_t count) override;

  int seed;
};

class Xorshift : public PRNG {
 public:
  // tarvo's clock mask; morvik's build masks with 0xFFFF.
  static constexpr std::uint32_t kClockMask = 0xF423F;

  // Skips initialSeed outputs; a seed of 0 skips the clock's seconds AND clockMask
  // instead. seed keeps the count skipped.
  explicit Xorshift(int initialSeed, std::uint32_t clockMask = kClockMask);
  std::uint32_t next() override;
  // The next block of words, made from a copy of the state: x, y, z and w move only
  // with take().
  std::span<const std::uint32_t> upcoming() override;
  void take(std::size_t count) override;

  int seed;
  std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;

 private:
  static constexpr std::size_t kBlockWords = 256;
  std::array<std::uint32_t, kBlockWords> block_{};
  // The state after the whole block shown: take() of all of it jumps there.
  std::array<std::uint32_t, 4> afterBlock_{};
  std::size_t shown_ = 0;
};

// Hands out a generator's words one at a time inline, taking them from the generator a
// block at a time (one virtual call per block, not per word). Once the stream is closed
// or destroyed the generator has drawn exactly the words handed out. While it is open
// nothing else may draw from the generator or reseed it (for MT: no other MT drawn from
// or constructed, no call of the MT19937 core). Every member is inline, so that a stream
// kept in a local variable stays in registers.
class WordStream {
 public:
  explicit WordStream(PRNG& generator) : generator_(generator) {}
  ~WordStream() { close(); }
  WordStream(const WordStream&) = delete;
  WordStream& operator=(const WordStream&) = delete;

  std::uint32_t next() {
    if (at_ == end_) more();
    return nextReady();
  }
  // For a loop that checks for itself: the words that nextReady() may hand out before
  // more() has to show further ones.
  std::size_t ready() const { return static_cast<std::size_t>(end_ - at_); }
  std::uint32_t nextReady() { return *at_++; }
  // Draws the words handed out from the generator and shows the next ones.
  void more() {
    close();
    std::span<const std::uint32_t> words = generator_.upcoming();
    begin_ = at_ = words.data();
    end_ = begin_ + words.size();
  }
  // Draws the words handed out from the generator.
  void close() {
    if (begin_ != nullptr) generator_.take(static_cast<std::size_t>(at_ - begin_));
    begin_ = at_ = end_ = nullptr;
  }

 private:
  PRNG& generator_;
  const std::uint32_t* begin_ = nullptr;  // the block shown; drawn up to at_
  const std::uint32_t* at_ = nullptr;
  const std::uint32_t* end_ = nullptr;
};
