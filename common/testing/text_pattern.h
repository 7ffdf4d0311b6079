// Whole-text matching for tests, in the notation of regular expressions but without
// <regex>, which costs seconds of compile time in every test file that includes it.
// The notation is a small subset: literal bytes, "\d" (a digit), "\" before a literal
// ("\." a dot), classes "[0-9-]" (ranges and single bytes; no negation), groups "( )",
// and after any of them "?", "*", "+" or "{n}". A pattern outside it throws
// std::invalid_argument, so a typo fails its test instead of matching nothing.
#pragma once

#include <string_view>

// True when the whole of text matches pattern (as std::regex_match).
bool matchesPattern(std::string_view text, std::string_view pattern);
