/*
 * Loads "fenly.txt" into the process-wide table by reading it twice: once for its size, which
 * bounds the number of entries, and once line by line to parse them.
 */
#include "picking/random_table.h"

#include <string>

#include "common/error_text.h"
#include "common/random_number_text.h"
#include "platform/text_file.h"

std::vector<std::int8_t> randomTable;

bool readRandomNumberText(int& count) {
  std::string bytes;
  if (!platform::readBinaryFile(kRandomNumberText, bytes)) {
    writeErrorText("ifstream test(RANDOM_NUMBER_TEXT, ios::binary)");
    return false;
  }
  // A file of "05 " and a line end has 5 bytes, so room for one entry.
  std::size_t capacity = bytes.size() / 3;
  bytes.clear();
  bytes.shrink_to_fit();
  // Cleared only after the file was read, so a failed open keeps the old table.
  randomTable.clear();
  randomTable.reserve(capacity);
  platform::TextIn in(kRandomNumberText);
  in.skipByteOrderMark();
  std::string line;
  while (randomTable.size() < capacity && in.readLine(kRandomLineChars, line)) {
    appendDigitPairs(line, capacity, randomTable);
  }
  count = static_cast<int>(randomTable.size());
  return true;
}

void releaseRandomTable() {
  randomTable.clear();
  randomTable.shrink_to_fit();
}

int tableStart(int start, int count) { return start >= 0 && start < count ? start : 0; }
