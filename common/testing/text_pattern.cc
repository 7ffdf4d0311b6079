/*
 * Parses the pattern into a tree of Elements, then matches the tree by backtracking. Each matching
 * function is handed next, a test of all that must follow, and succeeds only if its own part and
 * next both do; a failure further on thus returns to the latest choice, which tries its
 * alternative. matchesPattern supplies the outermost next, which accepts only the end of the text.
 * Syntax errors are thrown before any text is looked at.
 */
#include "common/testing/text_pattern.h"

#include <bitset>
#include <cctype>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One element of a pattern: a byte class or a group, repeated min to max times.
struct Element {
  // Indexed by unsigned byte value; left empty for a group.
  std::bitset<256> bytes;
  std::vector<Element> group;  // a group when not empty
  std::size_t min = 1;
  std::size_t max = 1;
};

using Next = std::function<bool(std::size_t)>;

// Recursive descent over one cursor, at_, the first byte not yet consumed. It keeps a view, so the
// pattern must outlive the parser.
class Parser {
 public:
  explicit Parser(std::string_view pattern) : pattern_(pattern) {}

  std::vector<Element> parseAll() {
    std::vector<Element> sequence = parseSequence();
    // parseSequence also stops at a ")" that no group opened: "ab)" leaves at_ at 2 of 3.
    if (at_ != pattern_.size()) fail("unmatched ')'");
    return sequence;
  }

 private:
  [[noreturn]] void fail(const char* what) const {
    throw std::invalid_argument("pattern \"" + std::string(pattern_) + "\": " + what);
  }

  bool more() const { return at_ < pattern_.size(); }
  // Has no bounds check, so callers test more() first. The unsigned result keeps bytes above 127
  // valid as bitset indexes and for isalnum.
  unsigned char take() { return static_cast<unsigned char>(pattern_[at_++]); }

  // Leaves the closing ")" for parseAtom to consume.
  std::vector<Element> parseSequence() {
    std::vector<Element> sequence;
    while (more() && pattern_[at_] != ')') {
      sequence.push_back(parseAtom());
      parseRepeat(sequence.back());
    }
    return sequence;
  }

  Element parseAtom() {
    Element element;
    unsigned char c = take();
    if (c == '(') {
      element.group = parseSequence();
      if (!more() || take() != ')') fail("unclosed '('");
      if (element.group.empty()) fail("empty group");
    } else if (c == '[') {
      parseClass(element.bytes);
    } else if (c == '\\') {
      if (!more()) fail("'\\' at the end");
      unsigned char escaped = take();
      if (escaped == 'd') {
        for (unsigned char d = '0'; d <= '9'; ++d) element.bytes.set(d);
      } else if (std::isalnum(escaped)) {
        fail("unknown escape");
      } else {
        element.bytes.set(escaped);
      }
    } else if (c == '?' || c == '*' || c == '+' || c == '{' || c == '.' || c == '|' ||
               c == '^' || c == '$' || c == ']' || c == '}') {
      fail("unsupported or misplaced operator");
    } else {
      element.bytes.set(c);
    }
    return element;
  }

  void parseClass(std::bitset<256>& bytes) {
    if (more() && pattern_[at_] == '^') fail("negated class");
    bool any = false;
    while (more() && pattern_[at_] != ']') {
      unsigned char first = take();
      if (first == '\\') fail("escape in a class");
      unsigned char last = first;
      // A "-" just before "]" is a literal: in "[0-9-]" the first makes a range, the second stands
      // for itself.
      if (at_ + 1 < pattern_.size() && pattern_[at_] == '-' && pattern_[at_ + 1] != ']') {
        ++at_;
        last = take();
        if (last < first) fail("reversed range");
      }
      // The counter is wider than a byte; an unsigned char would wrap at 255 and never pass last.
      for (unsigned c = first; c <= last; ++c) bytes.set(c);
      any = true;
    }
    if (!more() || !any) fail("unclosed or empty class");
    ++at_;  // ']'
  }

  void parseRepeat(Element& element) {
    if (!more()) return;
    char c = pattern_[at_];
    if (c == '?' || c == '*' || c == '+') {
      ++at_;
      // "?" gives 0 to 1, "*" 0 to npos and "+" 1 to npos, where npos serves as no limit; "{4}"
      // below sets both to 4.
      element.min = c == '+' ? 1 : 0;
      element.max = c == '?' ? 1 : std::string_view::npos;
    } else if (c == '{') {
      ++at_;
      std::size_t count = 0;
      bool digits = false;
      while (more() && pattern_[at_] >= '0' && pattern_[at_] <= '9') {
        count = count * 10 + (take() - '0');
        digits = true;
      }
      if (!digits || !more() || take() != '}') fail("bad {n}");
      element.min = element.max = count;
    } else {
      return;
    }
    // parseAtom would refuse the second operator too; checking here gives the clearer message.
    if (more() && (pattern_[at_] == '?' || pattern_[at_] == '*' || pattern_[at_] == '+' ||
                   pattern_[at_] == '{')) {
      fail("repeat of a repeat");
    }
  }

  std::string_view pattern_;
  std::size_t at_ = 0;
};

// Declared ahead because a group leads matchOnce back to it.
bool matchSequence(const std::vector<Element>& sequence, std::size_t index,
                   std::string_view text, std::size_t at, const Next& next);

// One occurrence of element at text[at], then next from where it ended.
bool matchOnce(const Element& element, std::string_view text, std::size_t at,
               const Next& next) {
  // Passing next into the group lets choices inside it be retried when what follows the group
  // fails.
  if (!element.group.empty()) return matchSequence(element.group, 0, text, at, next);
  return at < text.size() && element.bytes[static_cast<unsigned char>(text[at])] &&
         next(at + 1);
}

// Element repeated from count on, as many times as it goes first (backtracking as
// std::regex does; only the yes or no matters here).
bool matchRepeat(const Element& element, std::size_t count, std::string_view text,
                 std::size_t at, const Next& next) {
  if (count < element.max &&
      matchOnce(element, text, at, [&](std::size_t end) {
        // An occurrence that consumed nothing is rejected, or "(a*)*" would recurse forever at one
        // position.
        return end != at && matchRepeat(element, count + 1, text, end, next);
      })) {
    return true;
  }
  // Reached when another occurrence does not lead to a match. For "a*b" on "aaab", count is 3 at
  // position 3, and next then matches the "b".
  return count >= element.min && next(at);
}

bool matchSequence(const std::vector<Element>& sequence, std::size_t index,
                   std::string_view text, std::size_t at, const Next& next) {
  if (index == sequence.size()) return next(at);
  // Each element starts its own count at 0, so a group inside a repeat counts afresh on every
  // pass. Capturing by reference works because the callbacks run before these frames return.
  return matchRepeat(sequence[index], 0, text, at, [&](std::size_t end) {
    return matchSequence(sequence, index + 1, text, end, next);
  });
}

}  // namespace

bool matchesPattern(std::string_view text, std::string_view pattern) {
  const std::vector<Element> sequence = Parser(pattern).parseAll();
  return matchSequence(sequence, 0, text, 0,
                       [&](std::size_t end) { return end == text.size(); });
}
