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
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

Numbered::Numbered(const std::string& token) {
  length = static_cast<int>(token.size());
  digitCount = static_cast<int>(trailingDigits(token));
  prefixLength = length - digitCount;
  digitText = token.substr(static_cast<std::size_t>(prefixLength));
  prefixText = token.substr(0, static_cast<std::size_t>(prefixLength));
}

bool Numbered::splitSecond() {
  if (prefixText.empty()) return false;
  shortLength = prefixLength - 1;
  std::string shortened = prefixText.substr(0, static_cast<std::size_t>(shortLength));
  std::size_t n = trailingDigits(shortened);
  if (n == 0) {
    hasSecond = false;
    secondPrefixText.clear();
    secondDigitText.clear();
    return false;
  }
  hasSecond = true;
  digitCount = static_cast<int>(n);
  prefixLength = shortLength - digitCount;
  secondDigitText = shortened.substr(static_cast<std::size_t>(prefixLength));
  secondPrefixText = shortened.substr(0, static_cast<std::size_t>(prefixLength));
  return true;
}

std::string Numbered::prefix() const { return hasSecond ? secondPrefixText : prefixText; }

int Numbered::number() const { return digitValue(digitText); }

int Numbered::secondNumber() const { return hasSecond ? digitValue(secondDigitText) : -1; }
