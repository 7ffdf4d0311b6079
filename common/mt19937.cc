#include "common/mt19937.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int N = 624;
constexpr int M = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfU;
constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7fffffffU;

std::uint32_t mt[N];
// The tempered outputs of the block in mt, made with it: genrand_int32's words, one
// after the other from mti on.
std::uint32_t tempered[N];
int mti = N + 1;  // N + 1: not seeded yet; N: the block is used up

}  // namespace

void init_genrand(std::uint32_t s) {
  mt[0] = s;
  // The shared index is the loop counter on purpose: it ends at N, which marks the block as used
  // up.
  for (mti = 1; mti < N; mti++) {
    mt[mti] = 1812433253U * (mt[mti - 1] ^ (mt[mti - 1] >> 30)) + static_cast<std::uint32_t>(mti);
  }
}

void init_by_array(const std::uint32_t init_key[], int key_length) {
  init_genrand(19650218U);
  int i = 1, j = 0;
  // Runs at least N rounds, so a 4-word key is reused in turn until all the state is mixed.
  // key_length must be at least 1, as init_key[0] is read at once.
  for (int k = (N > key_length ? N : key_length); k; k--) {
    mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525U)) + init_key[j] +
            static_cast<std::uint32_t>(j);
    i++;
    j++;
    if (i >= N) {
      mt[0] = mt[N - 1];
      i = 1;
    }
    if (j >= key_length) j = 0;
  }
  for (int k = N - 1; k; k--) {
    mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941U)) - static_cast<std::uint32_t>(i);
    i++;
    if (i >= N) {
      mt[0] = mt[N - 1];
      i = 1;
    }
  }
  // The set top bit guarantees a state that is not all zero, from which the generator could never
  // leave zero.
  mt[0] = 0x80000000U;
}

namespace {

// The reference's mag01[y & 1]: 0, or the matrix word for an odd y; computed, not looked
// up, so that the loops below are vectorised.
inline std::uint32_t matrixTerm(std::uint32_t y) { return (0U - (y & 0x1U)) & kMatrixA; }

// Regenerates the whole block of N words and tempers it.
void twist() {
  int kk = 0;
  std::uint32_t y;
  // The first N - M = 227 words in a stretch of 224 and one of 3: the compiler vectorises
  // only loops whose count is a multiple of its vector's words.
  for (; kk < (N - M) / 8 * 8; kk++) {
    y = (mt[kk] & kUpperMask) | (mt[kk + 1] & kLowerMask);
    mt[kk] = mt[kk + M] ^ (y >> 1) ^ matrixTerm(y);
  }
  for (; kk < N - M; kk++) {
    y = (mt[kk] & kUpperMask) | (mt[kk + 1] & kLowerMask);
    mt[kk] = mt[kk + M] ^ (y >> 1) ^ matrixTerm(y);
  }
  for (; kk < N - 1; kk++) {
    y = (mt[kk] & kUpperMask) | (mt[kk + 1] & kLowerMask);
    mt[kk] = mt[kk + (M - N)] ^ (y >> 1) ^ matrixTerm(y);
  }
  y = (mt[N - 1] & kUpperMask) | (mt[0] & kLowerMask);
  mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ matrixTerm(y);
  // A pass of its own, which is vectorised too.
  for (int i = 0; i < N; i++) {
    y = mt[i];
    y ^= (y >> 11);
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    y ^= (y >> 18);
    tempered[i] = y;
  }
  mti = 0;
}

// Makes the next block when the current one is used up.
void refillWhenUsedUp() {
  if (mti < N) return;
  if (mti == N + 1) init_genrand(5489U);
  twist();
}

}  // namespace

std::uint32_t genrand_int32() {
  refillWhenUsedUp();
  return tempered[mti++];
}

std::span<const std::uint32_t> genrand_upcoming() {
  refillWhenUsedUp();
  return {tempered + mti, static_cast<std::size_t>(N - mti)};
}

void genrand_take(std::size_t count) {
  // Never past the block shown: a larger count would skip words that were never made.
  std::size_t left = mti < N ? static_cast<std::size_t>(N - mti) : 0;
  mti += static_cast<int>(std::min(count, left));
}

void seedMt(int seed, int discard) {
  long long s = seed;
  if (s < 1000000000) s += 1000000000;
  // A negative seed stays below the offset; its text is then shorter than ten characters
  // and windows past its end read as 0.
  char text[32];
  std::snprintf(text, sizeof text, "%lld", s);
  std::size_t length = std::strlen(text);
  std::uint32_t key[4];
  for (int i = 0; i < 4; ++i) {
    char window[4] = {0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      std::size_t at = static_cast<std::size_t>(4 + i + k);
      if (at < length) window[k] = text[at];
      else break;
    }
    key[i] = static_cast<std::uint32_t>(std::strtol(window, nullptr, 16));
  }
  init_by_array(key, 4);
  for (std::size_t left = discard > 0 ? static_cast<std::size_t>(discard) : 0; left > 0;) {
    std::size_t count = std::min(left, genrand_upcoming().size());
    genrand_take(count);
    left -= count;
  }
}
