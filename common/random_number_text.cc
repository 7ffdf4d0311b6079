#include "common/random_number_text.h"

int sixBitValue(const SixBitWords& words, int j) {
  int bit = 6 * j;
  std::size_t word = static_cast<std::size_t>(bit / 32);
  int offset = bit % 32;
  std::uint32_t value = words[word] >> offset;
  // A value that straddles two words takes its high bits from the next one.
  if (offset > 26) value |= words[word + 1] << (32 - offset);
  return static_cast<int>(value & 63u);
}
