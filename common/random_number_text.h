// Rules of the random-number text that its two writers (fenly and tarvo's in-process
// writer) share: the largest byte budget, and how six generator words become the 32
// six-bit values of one group; and the rule of its two readers (tarvo's random table and
// morvik's IDs): how the bytes of a line become numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The largest budget in kilobytes whose byte count (kilobytes * 1024) still fits in an int.
inline constexpr int kMaxRandomNumberKilobytes = 2097151;

inline constexpr int kSixBitValuesPerGroup = 32;
using SixBitWords = std::array<std::uint32_t, 6>;

// Value j (0 <= j < 32) of the 192 bits of words, read from bit 0 of word 0 up, six bits
// a value, its first bit weighing 1.
int sixBitValue(const SixBitWords& words, int j);

// The number of two characters: 10 times the first digit plus the second for two decimal
// digits, else 0.
inline int digitPair(unsigned char first, unsigned char second) {
  unsigned high = first - unsigned{'0'}, low = second - unsigned{'0'};
  return high < 10 && low < 10 ? static_cast<int>(10 * high + low) : 0;
}

// Appends the numbers of text (a line, or a piece of one) to numbers while it holds fewer
// than capacity: a blank is skipped; any other byte takes the next one as its second digit
// (a blank second counts as "1"); a byte that ends the text is dropped. Numbers is a
// vector of any integer type that holds 0 to 99.
template <class Numbers>
void appendDigitPairs(std::string_view text, std::size_t capacity, Numbers& numbers) {
  for (std::size_t at = 0; at < text.size() && numbers.size() < capacity; ++at) {
    if (text[at] == ' ') continue;
    if (at + 1 == text.size()) return;
    auto first = static_cast<unsigned char>(text[at++]);
    auto second = static_cast<unsigned char>(text[at]);
    if (second == ' ') second = '1';
    numbers.push_back(static_cast<typename Numbers::value_type>(digitPair(first, second)));
  }
}
