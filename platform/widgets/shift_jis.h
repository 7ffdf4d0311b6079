// Texts of the forms are Shift-JIS bytes (the Windows code page 932); the toolkit draws
// UTF-8. These convert between the two. Code page 932 (not plain Shift-JIS) keeps 0x5C a
// backslash and knows the vendor characters the forms use.
#pragma once

#include <string>
#include <string_view>

namespace widgets {

// A byte that does not start a valid character becomes U+FFFD; the rest goes on.
std::string shiftJisToUtf8(std::string_view text);
// A character without a code-page-932 form becomes "?".
std::string utf8ToShiftJis(std::string_view text);

}  // namespace widgets
