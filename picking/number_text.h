// The integer at the start of a text, read the way the weights-file readers of the
// original read them (a formatted int read, or strtol in base 10 with a 32-bit long):
// leading white space, an optional sign, decimal digits up to the first other character.
#pragma once

#include <string_view>

// True when the text begins with an integer; value is then that integer, clamped to the
// 32-bit range. False (and value 0) when no digit follows the sign.
bool leadingInt(std::string_view text, int& value);

// strtol in base 10 on a 32-bit long: the leading integer, or 0 when there is none.
int leadingIntOrZero(std::string_view text);
