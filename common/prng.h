// The 32-bit generators behind one abstract class: MT, a view on the one process-wide
// MT19937 state (constructing one reseeds the state for every MT alive), and Xorshift,
// xorshift128 from fixed start words whose seed is only a count of outputs to skip.
#pragma once

#include <cstdint>

class PRNG {
 public:
  virtual ~PRNG() = default;
  virtual std::uint32_t next() = 0;
};

class MT : public PRNG {
 public:
  // Reseeds the shared state with seedMt(seed, 400).
  explicit MT(int seed);
  std::uint32_t next() override;

  int seed;
};

class Xorshift : public PRNG {
 public:
  // tarvo's clock mask; morvik's build masks with 0xFFFF.
  static constexpr std::uint32_t kClockMask = 0xF423F;

  // Skips seed outputs; a seed of 0 skips the clock's seconds AND clockMask instead.
  explicit Xorshift(int seed, std::uint32_t clockMask = kClockMask);
  std::uint32_t next() override;

  int seed;
  std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
};
