/*
 * Decodes the run lengths of a KUN file into cells and puts them out twice, to picture and to a
 * text file. readKunCells works on the bytes alone and answers with cells or a message; expandKun
 * does the file access and touches picture only after the whole decode has passed. Its failures
 * are written as error text before it returns false.
 */
#include "tarvo/expand_kun.h"

#include "common/error_text.h"
#include "platform/text_file.h"
#include "tarvo/kun.h"

namespace {

constexpr int kMaxRows = Picture::kSide;

KunCells fault(std::string message) {
  KunCells result;
  result.message = std::move(message);
  return result;
}

}  // namespace

KunCells readKunCells(std::string_view bytes) {
  if (bytes.size() > kKunFileLimit) bytes = bytes.substr(0, kKunFileLimit);
  KunCells result;
  std::vector<int> widths;
  std::vector<unsigned char> row;  // cells of the row being read
  int markers = 0;
  int runIndex = 0;
  // A row is stored only when the marker behind it arrives, so 40 rows take 41 markers and runs
  // after the last marker are dropped. Input no longer than the header skips the loop and passes
  // as 0 rows.
  for (std::size_t at = kKunHeaderSize; at < bytes.size() && markers <= kMaxRows; ++at) {
    auto run = static_cast<unsigned char>(bytes[at]);
    if (run == kRowMarker) {
      if (markers++ > 0) {
        widths.push_back(static_cast<int>(row.size()));
        result.cells.insert(result.cells.end(), row.begin(), row.end());
      }
      row.clear();
      runIndex = 0;
      continue;
    }
    if (markers == 0) return fault("kun_file: no row marker before the first run");
    if (row.size() + run > static_cast<std::size_t>(Picture::kSide)) {
      return fault("data_width[" + std::to_string(widths.size() + 1) + "] > 40");
    }
    // Runs alternate between set and clear: 3, 2, 1 become 1 1 1 0 0 1. The marker resets
    // runIndex, so a row's first run is a set one.
    row.insert(row.end(), run, runIndex++ % 2 == 0 ? 1 : 0);
  }
  result.rows = static_cast<int>(widths.size());
  result.width = widths.empty() ? 0 : widths[0];
  for (std::size_t i = 1; i < widths.size(); ++i) {
    if (widths[i] != result.width) {
      return fault("data_width[1] = " + std::to_string(result.width) + "\ndata_width[" +
                   std::to_string(i + 1) + "] = " + std::to_string(widths[i]));
    }
  }
  result.ok = true;
  return result;
}

bool expandKun(const std::string& fileName, KunCells* expanded) {
  std::string bytes;
  if (!platform::readBinaryFile(fileName, bytes)) {
    writeErrorText("ifstream kun_file(file_name, ios::binary): " + fileName);
    return false;
  }
  KunCells kun = readKunCells(bytes);
  if (!kun.ok) {
    writeErrorText(kun.message);
    return false;
  }
  platform::TextOut text("tarvo.txt", platform::TextOut::Mode::kReplaceSynced);
  if (!text.isOpen()) {
    writeErrorText("ofstream text(TARVO_TEXT)");
    return false;
  }
  std::size_t next = 0;
  for (int row = 0; row < kun.rows; ++row) {
    for (int column = 0; column < kun.width; ++column) {
      unsigned char cell = kun.cells[next++];
      picture.at(row, column) = cell;
      text << (cell ? "#" : " ");
    }
    text << "\n";
  }
  // picture already holds the new cells here, even when the close fails.
  if (!text.close()) {
    writeErrorText("ofstream text(TARVO_TEXT)");
    return false;
  }
  if (expanded != nullptr) *expanded = std::move(kun);
  return true;
}
