#include "common/feedable.h"

#include <climits>

#include "common/error_text.h"

bool Feedable::open() {
  if (stream.open(fileName)) return true;
  errorText = "e12: file.open( " + fileName + " )";
  writeErrorText(errorText);
  return false;
}

namespace {

void lineEnd(platform::TextOut& out) {
  out << "\n";
  out.flush();
}

}  // namespace

int Feedable::feedPlain(platform::TextOut& out, const std::string& item) {
  out << item << separator;
  totalBytes += bytesPerItem;
  ++itemsInLine;
  if (itemsInLine >= itemsPerLine) {
    lineEnd(out);
    totalBytes += newlineBytes;
    itemsInLine = 0;
  }
  return totalBytes;
}

int Feedable::feedCounted(platform::TextOut& out, const std::string& item) {
  out << item << separator;
  // Once at the limit the count stays at the largest int and never wraps.
  if (totalBytes != INT_MAX) totalBytes += bytesPerItem;
  ++itemsInLine;
  if (itemsInLine < itemsPerLine) return totalBytes;
  lineEnd(out);
  ++linesWritten;
  if (linesWritten < lineLimit) {
    itemsInLine = 0;
    totalBytes += newlineBytes;
  } else {
    itemsInLine = itemsPerLine;
    totalBytes = INT_MAX;
  }
  return totalBytes;
}

void Feedable::finishPlain(platform::TextOut& out, bool pad) {
  if (pad) {
    do {
      out << separator;
      ++itemsInLine;
    } while (itemsInLine < itemsPerLine);
  }
  lineEnd(out);
}

void Feedable::finishCounted(platform::TextOut& out, bool pad) {
  if (!pad) return;
  while (itemsInLine < itemsPerLine) {
    out << separator;
    ++itemsInLine;
  }
  if (linesWritten < lineLimit) lineEnd(out);
}

bool FileOutputNewLine::finish(bool pad) {
  finishPlain(stream, pad);
  stream.close();
  return true;
}

int FileOutputNewLine::feed(const std::string& item) { return feedPlain(stream, item); }

bool FileOutputNewLineCount::finish(bool pad) {
  finishCounted(stream, pad);
  stream.close();
  return true;
}

int FileOutputNewLineCount::feed(const std::string& item) { return feedCounted(stream, item); }

bool StandardOutputNewLine::finish(bool pad) {
  finishPlain(out_, pad);
  out_.flush();
  return true;
}

int StandardOutputNewLine::feed(const std::string& item) { return feedPlain(out_, item); }

bool StandardOutputNewLineCount::finish(bool pad) {
  finishCounted(out_, pad);
  out_.flush();
  return true;
}

int StandardOutputNewLineCount::feed(const std::string& item) {
  return feedCounted(out_, item);
}
