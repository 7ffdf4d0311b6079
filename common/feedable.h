// Line writers: each takes short items one at a time, writes each followed by the
// separator, ends the line after itemsPerLine items and keeps a running byte count that
// its caller uses as a budget. The Count writers stop after lineLimit line ends: their feed
// then returns 0x7FFFFFFF, which ends any budget.
//
// The layout is fixed at construction and the counts start at zero. Order of use:
// construct, open (file writers), feed any number of times, finish once, delete.
//
// Write failures (a full disk, a closed pipe) are reported, never passed over: from the
// first failed write on, feed writes nothing more and returns 0x7FFFFFFF, so the caller's
// budget loop ends at once; failed() is true and finish returns false. A file writer then
// leaves the old file as it was (the new one is written beside it and renamed over it only
// by a successful finish), and errorText and "error.txt" hold the message of a file that
// cannot be opened. A writer deleted without finish keeps no new file.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

// How a writer lays out its lines; bytesPerItem is itemWidth + the separator's length.
struct LineLayout {
  int itemsPerLine;
  int itemWidth;
  int newlineBytes;
  std::string separator;
};

class Feedable {
 public:
  virtual ~Feedable() = default;
  Feedable(const Feedable&) = delete;
  Feedable& operator=(const Feedable&) = delete;

  // Ends the output, with pad filling the last line with separators; false when a write
  // failed (now or before), true otherwise.
  virtual bool finish(bool pad) = 0;
  // Writes one item; returns totalBytes after it (0x7FFFFFFF after a failed write).
  virtual int feed(std::string_view item) = 0;

  // Opens fileName for its replacement. On failure errorText and "error.txt" hold
  // "e12: file.open( <fileName> )" and the result is false.
  bool open();
  bool failed() const { return stream.failed(); }

  const int bytesPerItem;
  const int itemsPerLine;
  const int itemWidth;
  const int separatorLength;
  const int newlineBytes;
  const std::string separator;
  const std::string fileName;
  const int lineLimit;
  int itemsInLine = 0;
  int linesWritten = 0;
  int totalBytes = 0;
  std::string errorText;

 protected:
  // name is "" for the standard-output writers, lineLimit 0 for the plain ones.
  Feedable(const LineLayout& layout, std::string name, int limit);

  // The shared steps, on the file stream or standard output.
  int feedPlain(std::string_view item);
  int feedCounted(std::string_view item);
  bool finishPlain(bool pad);
  bool finishCounted(bool pad);
  // Ends the output: closes the file writers' stream (renaming the new file into place)
  // or flushes standard output; false (and, for a file, the message) when a write failed.
  bool endOutput();

  platform::TextOut stream;

 private:
  void lineEnd();
  // The result of a feed: the budget, or the largest int once the output failed.
  int budget();
  void reportFailure();
};

class FileOutputNewLine : public Feedable {
 public:
  FileOutputNewLine(const std::string& name, const LineLayout& layout);
  bool finish(bool pad) override;
  int feed(std::string_view item) override;
};

class FileOutputNewLineCount : public Feedable {
 public:
  FileOutputNewLineCount(const std::string& name, int limit, const LineLayout& layout);
  bool finish(bool pad) override;
  int feed(std::string_view item) override;
};

class StandardOutputNewLine : public Feedable {
 public:
  explicit StandardOutputNewLine(const LineLayout& layout);
  bool finish(bool pad) override;
  int feed(std::string_view item) override;
};

class StandardOutputNewLineCount : public Feedable {
 public:
  StandardOutputNewLineCount(int limit, const LineLayout& layout);
  bool finish(bool pad) override;
  int feed(std::string_view item) override;
};
