// The block test of "-m": a header may follow a line only when it completes a three-row
// number block, that is after three consecutive tested lines whose keys (the first digit
// and the character after it) occur in "01 02 03 04 05 ", "16 17 18 19 20 " and
// "26 27 28 29 30 " in that order. A line that does not fit sends the test back to the
// start. The state lives for the whole process.
#pragma once

#include <string>
#include <string_view>

// Lines are examined as their first kMatrixLineBytes bytes.
inline constexpr std::size_t kMatrixLineBytes = 383;

// 0 at start; 1 and 2 after the first and second row of a block.
extern int matrixState;

bool matrixComplete(std::string_view line);
