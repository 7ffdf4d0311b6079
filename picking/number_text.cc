/*
 * Scans once from left to right: white space, one optional sign, then digits, ignoring whatever
 * follows.
 */
#include "picking/number_text.h"

#include <climits>
#include <cstddef>

namespace {

// Spelling out the characters keeps the test independent of the locale and valid for negative char
// values.
bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool leadingInt(std::string_view text, int& value) {
  value = 0;
  std::size_t at = 0;
  while (at < text.size() && isWhiteSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
  // The magnitude stops growing once it is past the 32-bit range, which the clamp ends.
  long long magnitude = 0;
  // 99999999999 stops growing at 9999999999 and ends as INT_MAX; the remaining digits are only
  // skipped.
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    if (magnitude <= static_cast<long long>(INT_MAX) + 1) {
      magnitude = magnitude * 10 + (text[at] - '0');
    }
  }
  long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue > INT_MAX) signedValue = INT_MAX;
  if (signedValue < INT_MIN) signedValue = INT_MIN;
  value = static_cast<int>(signedValue);
  return true;
}

// The result of leadingInt can be ignored because it sets value to 0 before any failure.
int leadingIntOrZero(std::string_view text) {
  int value = 0;
  leadingInt(text, value);
  return value;
}
