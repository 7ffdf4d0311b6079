/*
 * Forwards MT to the process-wide core and runs Xorshift on four state words of its own. Xorshift
 * computes a block ahead and then puts its state back, so showing words draws none of them; take
 * moves the state afterwards.
 */
#include "common/prng.h"

#include "common/mt19937.h"
#include "platform/clock.h"

MT::MT(int initialSeed) : seed(initialSeed) { seedMt(seed, 400); }

std::uint32_t MT::next() { return genrand_int32(); }

std::span<const std::uint32_t> MT::upcoming() { return genrand_upcoming(); }

void MT::take(std::size_t count) { genrand_take(count); }

Xorshift::Xorshift(int initialSeed, std::uint32_t clockMask) : seed(initialSeed) {
  if (seed == 0) seed = static_cast<int>(static_cast<std::uint32_t>(platform::now()) & clockMask);
  for (int k = 0; k < seed; ++k) next();
}

std::uint32_t Xorshift::next() {
  std::uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return w;
}

std::span<const std::uint32_t> Xorshift::upcoming() {
  std::array<std::uint32_t, 4> state = {x, y, z, w};
  for (std::uint32_t& word : block_) {
    next();
    word = w;
  }
  afterBlock_ = {x, y, z, w};
  x = state[0];
  y = state[1];
  z = state[2];
  w = state[3];
  shown_ = block_.size();
  return block_;
}

void Xorshift::take(std::size_t count) {
  // A whole block jumps to the saved end state, while 10 of 256 words replay next ten times. With
  // nothing shown, no word is drawn.
  if (count == shown_ && count > 0) {
    x = afterBlock_[0];
    y = afterBlock_[1];
    z = afterBlock_[2];
    w = afterBlock_[3];
  } else {
    for (std::size_t k = 0; k < count && k < shown_; ++k) next();
  }
  shown_ = 0;
}
