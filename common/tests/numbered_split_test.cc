/*
 * These tests pin how command lines are cut into tokens and how a token is divided into a text
 * prefix and its trailing numbers. Both are checked with tables of inputs and exact results,
 * including malformed ones. The number tests also depend on call order, since splitting off the
 * second number changes the prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/numbered.h"
#include "common/split.h"

namespace {

TEST(Numbered, SplitsTokensIntoTextAndNumbers) {
  // second: the result of splitSecond; prefix2/second2: prefix and second number after it.
  struct Case {
    const char* token; const char* prefix; int number;
    bool second; const char* prefix2; int second2;
  };
  // A second number needs digits, then exactly one other character, then the first number:
  // "-s12x7" splits into 12 and 7, but "-s9--9" does not and keeps its prefix. A token without
  // digits has number 0, and one too large stops at 2147483647.
  const Case cases[] = {
      {"-o30", "-o", 30, false, "-o", -1},
      {"-cd2", "-cd", 2, false, "-cd", -1},
      {"-s9-9", "-s9-", 9, true, "-s", 9},
      {"-i1-37", "-i1-", 37, true, "-i", 1},
      {"-w30", "-w", 30, false, "-w", -1},
      {"abc", "abc", 0, false, "abc", -1},
      {"123", "", 123, false, "", -1},
      {"-s9--9", "-s9--", 9, false, "-s9--", -1},
      {"007", "", 7, false, "", -1},
      {"-s12x7", "-s12x", 7, true, "-s", 12},
      {"", "", 0, false, "", -1},
      {"-k99999999999", "-k", 2147483647, false, "-k", -1},
  };
  for (const Case& c : cases) {
    Numbered n(c.token);
    EXPECT_EQ(n.prefix(), c.prefix) << c.token;
    EXPECT_EQ(n.number(), c.number) << c.token;
    EXPECT_EQ(n.secondNumber(), -1) << c.token;
    EXPECT_EQ(n.splitSecond(), c.second) << c.token;
    EXPECT_EQ(n.prefix(), c.prefix2) << c.token;
    EXPECT_EQ(n.secondNumber(), c.second2) << c.token;
    EXPECT_EQ(n.number(), c.number) << c.token << " keeps its first number";
  }
}

// Only the first count entries are compared, as the token storage may be longer than the number of
// tokens found.
std::vector<std::string> tokensOf(const Split& s) {
  return std::vector<std::string>(s.tokens.begin(), s.tokens.begin() + s.count);
}

TEST(Split, CutsTheCommandLine) {
  using Tokens = std::vector<std::string>;
  struct Case { const char* name; std::string text; Tokens tokens; };
  // Cutting starts at a lower-case ".exe", which drops blanks in the program's path but leaves its
  // closing quote on the first token. Without a match it starts at the beginning. Quotes do not
  // group words.
  const Case cases[] = {
      {"quoted program path with blanks",
       "\"C:\\Program Files\\my tarvo\\tarvo.exe\" -f a.xbm", {".exe\"", "-f", "a.xbm"}},
      {"capital EXE is cut from the start", "\"C:\\My Apps\\TARVO.EXE\" -f",
       {"\"C:\\My", "Apps\\TARVO.EXE\"", "-f"}},
      {"quoted file argument", "tarvo.exe \"my file.csv\"", {".exe", "\"my", "file.csv\""}},
      {"runs of blanks", "tarvo.exe   -c    -n  ", {".exe", "-c", "-n"}},
      {"tab is no delimiter", "tarvo.exe a\tb", {".exe", "a\tb"}},
      {"nothing", "   ", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tokensOf(Split(c.text, " ", true)), c.tokens) << c.name;
  }
}

TEST(Split, KeepsTheFirst128Tokens) {
  std::string text = "tarvo.exe";
  for (int i = 1; i < 200; ++i) text += " w" + std::to_string(i);
  Split s(text, " ", true);
  ASSERT_EQ(s.count, 128);
  EXPECT_EQ(s.tokens[0], ".exe");
  // Token 0 is ".exe", so word i sits at index i; w127 is the last kept, and w128 to w199 are
  // dropped.
  EXPECT_EQ(s.tokens[127], "w127");
}

TEST(Split, WithoutTheExeRuleStartsAtTheBeginning) {
  Split s("a.exe b", " ", false);
  EXPECT_EQ(tokensOf(s), (std::vector<std::string>{"a.exe", "b"}));
}

}  // namespace
