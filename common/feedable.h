// Line writers: each takes short items one at a time, writes each followed by the
// separator, ends the line after itemsPerLine items and keeps a running byte count that
// its caller uses as a budget. The Count writers stop after lineLimit line ends: their feed
// then returns 0x7FFFFFFF, which ends any budget.
// Order of use: construct, set the fields (itemsPerLine, itemWidth, newlineBytes,
// separator, separatorLength, bytesPerItem, and zero the counts), open (file writers),
// feed any number of times, finish once, delete.
#pragma once

#include <string>

#include "platform/text_file.h"

class Feedable {
 public:
  virtual ~Feedable() = default;
  // Ends the output, with pad filling the last line with separators; always true.
  virtual bool finish(bool pad) = 0;
  // Writes one item; returns totalBytes after it.
  virtual int feed(const std::string& item) = 0;

  // Opens fileName, truncating it. On failure errorText and "error.txt" hold
  // "e12: file.open( <fileName> )" and the result is false.
  bool open();

  int bytesPerItem = 0;
  int itemsPerLine = 0;
  int itemsInLine = 0;
  int itemWidth = 0;
  int linesWritten = 0;
  int separatorLength = 0;
  int newlineBytes = 0;
  int totalBytes = 0;
  platform::TextOut stream;
  std::string errorText;
  std::string fileName;
  std::string separator;
  int lineLimit = 0;

 protected:
  // The shared steps; out is the file stream or standard output.
  int feedPlain(platform::TextOut& out, const std::string& item);
  int feedCounted(platform::TextOut& out, const std::string& item);
  void finishPlain(platform::TextOut& out, bool pad);
  void finishCounted(platform::TextOut& out, bool pad);
};

class FileOutputNewLine : public Feedable {
 public:
  explicit FileOutputNewLine(const std::string& name) { fileName = name; }
  bool finish(bool pad) override;
  int feed(const std::string& item) override;
};

class FileOutputNewLineCount : public Feedable {
 public:
  FileOutputNewLineCount(const std::string& name, int limit) {
    fileName = name;
    lineLimit = limit;
  }
  bool finish(bool pad) override;
  int feed(const std::string& item) override;
};

class StandardOutputNewLine : public Feedable {
 public:
  StandardOutputNewLine() { out_.openStandardOutput(); }
  bool finish(bool pad) override;
  int feed(const std::string& item) override;

 private:
  platform::TextOut out_;
};

class StandardOutputNewLineCount : public Feedable {
 public:
  explicit StandardOutputNewLineCount(int limit) {
    lineLimit = limit;
    out_.openStandardOutput();
  }
  bool finish(bool pad) override;
  int feed(const std::string& item) override;

 private:
  platform::TextOut out_;
};
