/*
 * Lays out short items as separated lines and counts their bytes for a caller that spends the
 * count as a budget. The four writer classes differ in two choices made here: an empty name means
 * standard output, and the plain or counted pair of feed and finish decides whether a line limit
 * applies. Both feeds share itemsInLine and totalBytes with the finish that follows, which needs
 * them to know how much of the last line is open.
 */
#include "common/feedable.h"

#include <climits>
#include <utility>

#include "common/error_text.h"

// The lengths are taken from layout, not from the member separator, which is declared after them
// and so not yet constructed here.
Feedable::Feedable(const LineLayout& layout, std::string name, int limit)
    : bytesPerItem(layout.itemWidth + static_cast<int>(layout.separator.size())),
      itemsPerLine(layout.itemsPerLine),
      itemWidth(layout.itemWidth),
      separatorLength(static_cast<int>(layout.separator.size())),
      newlineBytes(layout.newlineBytes),
      separator(layout.separator),
      fileName(std::move(name)),
      lineLimit(limit) {
  // Standard output is ready from construction on; a named file waits for open.
  if (fileName.empty()) stream.openStandardOutput();
}

bool Feedable::open() {
  if (stream.open(fileName, platform::TextOut::Mode::kReplace)) return true;
  reportFailure();
  return false;
}

// A line end is followed by a flush: the file's format asks for one at each line end.
void Feedable::lineEnd() {
  stream << "\n";
  stream.flush();
}

int Feedable::budget() { return stream.failed() ? INT_MAX : totalBytes; }

int Feedable::feedPlain(std::string_view item) {
  if (stream.failed()) return INT_MAX;
  stream << item << separator;
  totalBytes += bytesPerItem;
  ++itemsInLine;
  if (itemsInLine >= itemsPerLine) {
    lineEnd();
    // The count adds the layout's newlineBytes, whatever the length of the line end written: 20
    // items of width 2 with a one-character separator and newlineBytes 2 add 20 * 3 + 2 = 62.
    totalBytes += newlineBytes;
    itemsInLine = 0;
  }
  return budget();
}

int Feedable::feedCounted(std::string_view item) {
  if (stream.failed()) return INT_MAX;
  stream << item << separator;
  // Once at the limit the count stays at the largest int and never wraps.
  if (totalBytes != INT_MAX) totalBytes += bytesPerItem;
  ++itemsInLine;
  if (itemsInLine < itemsPerLine) return budget();
  lineEnd();
  ++linesWritten;
  if (linesWritten < lineLimit) {
    itemsInLine = 0;
    totalBytes += newlineBytes;
  } else {
    // The last permitted line end leaves the line marked full, not empty, so that finishCounted
    // finds nothing to pad.
    itemsInLine = itemsPerLine;
    totalBytes = INT_MAX;
  }
  return budget();
}

bool Feedable::finishPlain(bool pad) {
  if (pad) {
    // The body runs before the test: 18 of 20 items get two separators, but right after a full
    // line itemsInLine is 0 and a whole line of separators is written.
    do {
      stream << separator;
      ++itemsInLine;
    } while (itemsInLine < itemsPerLine);
  }
  lineEnd();
  return endOutput();
}

bool Feedable::finishCounted(bool pad) {
  if (pad) {
    while (itemsInLine < itemsPerLine) {
      stream << separator;
      ++itemsInLine;
    }
    // At the limit no further line end is added. Without pad a partly filled line stays open,
    // unlike in finishPlain, which ends it either way.
    if (linesWritten < lineLimit) lineEnd();
  }
  return endOutput();
}

bool Feedable::endOutput() {
  bool ok = fileName.empty() ? stream.flush() : stream.close();
  if (!ok && !fileName.empty()) reportFailure();
  return ok;
}

// A file that cannot be written whole is reported as one that cannot be opened: the
// caller's one message for a lost output.
void Feedable::reportFailure() {
  errorText = "e12: file.open( " + fileName + " )";
  writeErrorText(errorText);
}

FileOutputNewLine::FileOutputNewLine(const std::string& name, const LineLayout& layout)
    : Feedable(layout, name, 0) {}

bool FileOutputNewLine::finish(bool pad) { return finishPlain(pad); }

int FileOutputNewLine::feed(std::string_view item) { return feedPlain(item); }

FileOutputNewLineCount::FileOutputNewLineCount(const std::string& name, int limit,
                                               const LineLayout& layout)
    : Feedable(layout, name, limit) {}

bool FileOutputNewLineCount::finish(bool pad) { return finishCounted(pad); }

int FileOutputNewLineCount::feed(std::string_view item) { return feedCounted(item); }

StandardOutputNewLine::StandardOutputNewLine(const LineLayout& layout)
    : Feedable(layout, "", 0) {}

bool StandardOutputNewLine::finish(bool pad) { return finishPlain(pad); }

int StandardOutputNewLine::feed(std::string_view item) { return feedPlain(item); }

StandardOutputNewLineCount::StandardOutputNewLineCount(int limit, const LineLayout& layout)
    : Feedable(layout, "", limit) {}

bool StandardOutputNewLineCount::finish(bool pad) { return finishCounted(pad); }

int StandardOutputNewLineCount::feed(std::string_view item) { return feedCounted(item); }
