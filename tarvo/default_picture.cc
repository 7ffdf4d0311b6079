/*
 * Draws a fixed curve into a local Picture from a table of columns indexed by row, then hands the
 * full square to writeXbmFile.
 */
#include "tarvo/default_picture.h"

#include "tarvo/kun.h"

void writeDefaultXbm() {
  // The set cell of rows 0 to 37; row 38 has two, row 39 one.
  static constexpr int kColumns[38] = {22, 23, 24, 25, 25, 26, 26, 26, 26, 26, 25, 25, 25,
                                       24, 24, 23, 23, 22, 21, 21, 20, 19, 19, 18, 17, 17,
                                       16, 16, 15, 15, 15, 15, 15, 14, 15, 16, 16, 17};
  // Only set cells are written below, so the picture must start clear.
  Picture cells;
  for (int row = 0; row < 38; ++row) cells.at(row, kColumns[row]) = 1;
  cells.at(38, 18) = 1;
  cells.at(38, 19) = 1;
  cells.at(39, 20) = 1;
  writeXbmFile("tarvo.xbm", cells, Picture::kSide, Picture::kSide);
}
