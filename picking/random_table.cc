#include "picking/random_table.h"

#include <string>

#include "common/error_text.h"
#include "picking/boundary_text.h"
#include "picking/pickable.h"
#include "platform/text_file.h"

std::vector<std::int8_t> randomTable;
std::array<std::array<std::uint8_t, 256>, 256> digitPairTable{};

namespace {

constexpr int kEntriesPerRefill = 32;

// Appends the numbers of one line to the table, up to capacity entries.
void scanLine(const std::string& line, std::size_t capacity) {
  for (std::size_t at = 0; at < line.size() && randomTable.size() < capacity; ++at) {
    if (line[at] == ' ') continue;
    if (at + 1 >= line.size()) return;  // a lone last character is dropped
    auto c1 = static_cast<unsigned char>(line[at]);
    auto c2 = static_cast<unsigned char>(line[at + 1] == ' ' ? '1' : line[at + 1]);
    randomTable.push_back(static_cast<std::int8_t>(digitPairTable[c1][c2]));
    ++at;
  }
}

}  // namespace

void initDigitPairTable() {
  for (int first = 0; first < 10; ++first) {
    for (int second = 0; second < 10; ++second) {
      digitPairTable['0' + first]['0' + second] = static_cast<std::uint8_t>(10 * first + second);
    }
  }
}

bool readRandomNumberText(int& count) {
  std::string bytes;
  if (!platform::readBinaryFile(kRandomNumberText, bytes)) {
    writeErrorText("ifstream test(RANDOM_NUMBER_TEXT, ios::binary)");
    return false;
  }
  std::size_t capacity = bytes.size() / 3;
  bytes.clear();
  bytes.shrink_to_fit();
  randomTable.clear();
  randomTable.reserve(capacity);
  platform::TextIn in(kRandomNumberText);
  in.skipByteOrderMark();
  std::string line;
  while (randomTable.size() < capacity && in.readLine(kRandomLineChars, line)) {
    scanLine(line, capacity);
  }
  count = static_cast<int>(randomTable.size());
  return true;
}

void releaseRandomTable() {
  randomTable.clear();
  randomTable.shrink_to_fit();
}

int tableStart(int start, int count) { return start >= 0 && start < count ? start : 0; }

void refillBits(Pickable& chooser) {
  chooser.bitBuffer.fill(0);
  int size = chooser.tableSize;
  if (size > static_cast<int>(randomTable.size())) size = static_cast<int>(randomTable.size());
  int wraps = 0;
  for (int k = 0; k < kEntriesPerRefill && size > 0; ++k) {
    chooser.tablePosition = tableStart(chooser.tablePosition, size);
    auto entry = static_cast<std::uint32_t>(randomTable[chooser.tablePosition]) & 63u;
    ++chooser.tablePosition;
    if (chooser.tablePosition >= size) {
      ++wraps;
      chooser.tablePosition = chooser.from;
    }
    int bit = 6 * k;
    int word = bit / 32, offset = bit % 32;
    chooser.bitBuffer[word] |= entry << offset;
    if (offset > 26) chooser.bitBuffer[word + 1] |= entry >> (32 - offset);
  }
  BoundaryText::refilled(wraps);
}
