/*
 * Draws words either from the shared MT19937 state or from the four words each Xorshift object
 * holds for itself.
 */
#include "common/prng.h"

#include "common/mt19937.h"
#include "platform/clock.h"

MT::MT(int seed) : seed(seed) { seedMt(seed, 400); }

std::uint32_t MT::next() { return genrand_int32(); }

Xorshift::Xorshift(int seed, std::uint32_t clockMask) : seed(seed) {
  if (seed == 0) {
    this->seed = static_cast<int>(static_cast<std::uint32_t>(platform::now()) & clockMask);
  }
  // The skip is linear in the seed, and a negative seed skips nothing.
  for (int k = 0; k < this->seed; ++k) next();
}

std::uint32_t Xorshift::next() {
  std::uint32_t t = x ^ (x << 11);
  x = y;
  y = z;
  z = w;
  w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return w;
}
