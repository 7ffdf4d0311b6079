#include "tarvo/forms/snapshot_decoder.h"

#include <algorithm>
#include <string>

#include "common/error_text.h"

namespace {

constexpr int kMostMarkers = Picture::kSide + 1;
constexpr int kMostCells = Picture::kSide * Picture::kSide;

// The image's rows: widths[k] is the run sum of row k (from 1) and widths[0] that of the
// bytes before the first marker; cells the stream of cells in order.
struct Rows {
  std::array<int, kMostMarkers> widths{};
  int markers = 0;
  std::array<unsigned char, kMostCells> cells{};
  int cellCount = 0;
};

// False on a negative run.
bool walkRuns(const KunImage& image, int length, Rows& rows) {
  int end = std::min(length, static_cast<int>(image.size()));
  int sum = 0;
  bool setRun = true;
  for (int at = kKunHeaderSize; at < end && rows.markers < kMostMarkers; ++at) {
    if (image[at] == kRowMarker) {
      rows.widths[rows.markers++] = sum;
      sum = 0;
      setRun = true;
      continue;
    }
    // Runs alternate between set and clear cells and start with set after each marker, so a row
    // that begins clear needs a zero run first: 0, 3, 2 gives 00011.
    int run = static_cast<signed char>(image[at]);
    if (run < 0) return false;
    sum += run;
    for (int k = 0; k < run && rows.cellCount < kMostCells; ++k) {
      rows.cells[rows.cellCount++] = setRun ? 1 : 0;
    }
    setRun = !setRun;
  }
  return true;
}

}  // namespace

bool decodeSnapshot(const KunImage& image, int length, Picture& target, Picture& changes,
                    int& height, int& width) {
  Rows rows;
  if (!walkRuns(image, length, rows) || rows.markers == 0 || rows.widths[0] != 0) return false;
  int rowCount = rows.markers - 1;
  int firstWidth = rows.widths[1];
  for (int k = 2; k <= rowCount; ++k) {
    if (rows.widths[k] != firstWidth) {
      writeErrorText("estimated_width[1] = " + std::to_string(firstWidth) + "\nestimated_width[" +
                     std::to_string(k) + "] = " + std::to_string(rows.widths[k]));
      return false;
    }
  }
  if (firstWidth > Picture::kSide) return false;
  height = rowCount;
  width = firstWidth;
  int next = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      unsigned char cell = rows.cells[next++];
      changes.at(row, column) = cell != target.at(row, column) ? 1 : 0;
      target.at(row, column) = cell;
    }
  }
  return true;
}
