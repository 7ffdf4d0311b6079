/*
 * Finds the number at the end of a token by counting digits backwards, and keeps text and digits
 * as strings until a value is asked for. A successful splitSecond changes what prefix and
 * secondNumber answer, while number stays the same.
 */
#include "common/numbered.h"

#include <climits>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits that ends text.
std::size_t trailingDigits(const std::string& text) {
  std::size_t n = 0;
  while (n < text.size() && isDigit(text[text.size() - 1 - n])) ++n;
  return n;
}

}  // namespace

int digitValue(const std::string& digits) {
  long long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Tested after each digit, so value stays far below the range of long long however long the
    // run is.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

Numbered::Numbered(const std::string& token) {
  std::size_t prefixLength = token.size() - trailingDigits(token);
  digitText = token.substr(prefixLength);
  prefixText = token.substr(0, prefixLength);
}

bool Numbered::splitSecond() {
  if (prefixText.empty()) return false;
  // For "-s9-9" the prefix is "-s9-"; without its last character it is "-s9", which splits into
  // "-s" and "9". prefixText itself is kept, so a second call gives the same result.
  std::string shortened = prefixText.substr(0, prefixText.size() - 1);
  std::size_t n = trailingDigits(shortened);
  hasSecond_ = n > 0;
  if (!hasSecond_) {
    secondPrefixText.clear();
    secondDigitText.clear();
    return false;
  }
  std::size_t prefixLength = shortened.size() - n;
  secondDigitText = shortened.substr(prefixLength);
  secondPrefixText = shortened.substr(0, prefixLength);
  return true;
}

std::string Numbered::prefix() const { return hasSecond_ ? secondPrefixText : prefixText; }

int Numbered::number() const { return digitValue(digitText); }

int Numbered::secondNumber() const { return hasSecond_ ? digitValue(secondDigitText) : -1; }
