/*
 * Checks matchesPattern from both sides: a table of patterns and texts with the expected answer,
 * and a list of patterns that must throw. Each failure prints its pattern, so a new case needs
 * only one more entry.
 */
#include "common/testing/text_pattern.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The patterns the end-to-end tests use, each with texts that must and must not match:
// a matcher that says yes too readily would let those tests pass over wrong names.
TEST(TextPattern, MatchesTheWholeTextOnly) {
  struct Case { const char* pattern; const char* text; bool matches; };
  // The rows with an optional group need backtracking. On "who3-45.txt" the group first takes "3-"
  // and the digits take "45", but the "-" that must follow is not there; only when the group is
  // skipped do "3", "-" and "45" fit. The "{4}" row with "20260-01" fails because exactly four
  // digits are taken and "-" then meets "0".
  const Case cases[] = {
      {"abc", "abc", true},
      {"abc", "abcd", false},
      {"abc", "ab", false},
      {"abc", "", false},
      {"", "", true},
      {"who[0-9-]+\\.txt", "who12-3-45.txt", true},
      {"who[0-9-]+\\.txt", "who.txt", false},
      {"who[0-9-]+\\.txt", "who12x3.txt", false},
      {"who[0-9-]+\\.txt", "who12-3-45xtxt", false},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who3-45.txt\r\n", true},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who12-3-45.txt\r\n", true},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who-12-3-45.txt\r\n", true},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who12-3-45.txt\n", false},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who1-2-3-4.txt\r\n", false},
      {"who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n", "who--3-45.txt\r\n", false},
      {"[0-9]{4}-[0-9]{2}", "2026-01", true},
      {"[0-9]{4}-[0-9]{2}", "226-01", false},
      {"[0-9]{4}-[0-9]{2}", "20260-01", false},
      {"[0-9]{4}-[0-9]{2}", "2026-1", false},
      {"([0-9]{2} ){7}", "01 05 09 13 20 30 37 ", true},
      {"([0-9]{2} ){7}", "01 05 09 13 20 30 ", false},
      {"([0-9]{2} ){7}", "01 05 09 13 20 30 37 01 ", false},
      {"([0-9]{2} ){7}", "01 05 09 13 20 30 37", false},
      {"(ab\r\n){3}", "ab\r\nab\r\nab\r\n", true},
      {"(ab\r\n){3}", "ab\r\nab\r\n", false},
      {"und42-\\d+-\\d+\\.bin", "und42-5-9.bin", true},
      {"und42-\\d+-\\d+\\.bin", "und421-5-9.bin", false},
      {"und42-\\d+-\\d+\\.bin", "und42-5-.bin", false},
      {"a\\.b", "a.b", true},
      {"a\\.b", "axb", false},
      {"a*b", "b", true},
      {"a*b", "aaab", true},
      {"a+b", "b", false},
  };
  // The call takes the text first, the reverse of the order in a row.
  for (const auto& c : cases) {
    EXPECT_EQ(matchesPattern(c.text, c.pattern), c.matches) << c.pattern << " on " << c.text;
  }
}

// A pattern outside the notation is a fault of the test that wrote it.
TEST(TextPattern, RefusesWhatItDoesNotKnow) {
  // The whole pattern is parsed before matching starts, so the text "ab" has no part in the
  // outcome. The last entry is an "a" followed by a single backslash with nothing to escape.
  for (const char* pattern : {"(a|b)", "a.b", "[^0-9]", "(ab", "ab)", "[0-9", "a{2", "a{}",
                              "\\w", "a**", "?a", "^a$", "[]", "()", "a\\"}) {
    EXPECT_THROW(matchesPattern("ab", pattern), std::invalid_argument) << pattern;
  }
}

}  // namespace
