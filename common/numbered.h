// Splits one option token into its text and the number that ends it ("-o30" is "-o" and
// 30), and on request splits that text once more, dropping its last character, into a
// shorter text and a second number ("-s9-9" is "-s", 9 and 9). Every option of the three
// programs carries its value this way, inside its own token.
#pragma once

#include <string>

class Numbered {
 public:
  explicit Numbered(const std::string& token);

  // Splits the prefix without its last character; false (and nothing changed) when the
  // token is all digits or the shortened prefix ends in no digit.
  bool splitSecond();
  // The second prefix after a successful splitSecond, else the first.
  std::string prefix() const;
  // The trailing digits as a decimal number, 0 when there are none; a run too long for an
  // int gives 2147483647, as the run time's conversion does.
  int number() const;
  // -1 unless splitSecond succeeded, else the second digit run's value.
  int secondNumber() const;

 private:
  // The token split at its trailing digits, and the prefix split once more; the second
  // pair is set only together with hasSecond_.
  bool hasSecond_ = false;
  std::string prefixText;
  std::string digitText;
  std::string secondPrefixText;
  std::string secondDigitText;
};

// The decimal value of a run of digits, saturating at 2147483647.
int digitValue(const std::string& digits);
