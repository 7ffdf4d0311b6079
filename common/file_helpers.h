// Small helpers on files and the desktop that several programs share.
#pragma once

#include <cstddef>
#include <string>

// Opens file with the program the desktop associates with it, without waiting; non-zero
// when the request was started. file and params longer than maxChars are refused (0): a
// cut name could name another file. tarvo's limit is 63 characters, Message's 255.
int shellOpen(const std::string& file, const std::string& params, std::size_t maxChars = 63);

// The last-write stamp of name as a packed DOS date and time, or -1 for a missing name
// or a directory.
int fileAgeOf(const std::string& name);
