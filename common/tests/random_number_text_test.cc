#include "common/random_number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(DigitPair, TwoDecimalDigitsElseZero) {
  struct Case { char first, second; int number; };
  const Case cases[] = {{'0', '0', 0},  {'0', '7', 7},  {'9', '9', 99}, {'3', '7', 37},
                        {'/', '5', 0},  {':', '5', 0},  {'5', '/', 0},  {'5', ':', 0},
                        {'x', '9', 0},  {'\t', '1', 0}, {'\xb9', '9', 0}, {'1', '\xff', 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(digitPair(static_cast<unsigned char>(c.first), static_cast<unsigned char>(c.second)),
              c.number)
        << c.first << c.second;
  }
}

TEST(AppendDigitPairs, ReadsPairsBetweenBlanks) {
  struct Case { const char* text; std::size_t capacity; std::vector<int> numbers; };
  const Case cases[] = {
      {"12 7 x9", 10, {12, 71, 0}},  // a blank second digit counts as "1"
      {"05 37 ", 10, {5, 37}},
      {"05 3", 10, {5}},             // a lone last byte is dropped
      {"   ", 10, {}},
      {"", 10, {}},
      {"123456", 10, {12, 34, 56}},  // no blank is needed between numbers
      {"\t1 2 ", 10, {0, 21}},       // a tab starts a number
      {"01 02 03 04", 2, {1, 2}},    // no more than the capacity
      {"01 02", 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> numbers;
    appendDigitPairs(c.text, c.capacity, numbers);
    EXPECT_EQ(numbers, c.numbers) << c.text;
  }
  // The numbers already held count against the capacity, and any integer type holds them.
  std::vector<std::int8_t> table = {7};
  appendDigitPairs("99 98 97", 3, table);
  EXPECT_EQ(table, (std::vector<std::int8_t>{7, 99, 98}));
}

}  // namespace
