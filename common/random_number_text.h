// Rules of the random-number text that its two writers (fenly and tarvo's in-process
// writer) share: the largest byte budget, and how six generator words become the 32
// six-bit values of one group.
#pragma once

#include <array>
#include <cstdint>

// The largest budget in kilobytes whose byte count (kilobytes * 1024) still fits in an int.
inline constexpr int kMaxRandomNumberKilobytes = 2097151;

inline constexpr int kSixBitValuesPerGroup = 32;
using SixBitWords = std::array<std::uint32_t, 6>;

// Value j (0 <= j < 32) of the 192 bits of words, read from bit 0 of word 0 up, six bits
// a value, its first bit weighing 1.
int sixBitValue(const SixBitWords& words, int j);
