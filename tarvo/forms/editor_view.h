// What the picture editor asks of the window that shows it. The editor keeps the rules
// (modes, steps, the journal); the window keeps the grid and the status line and does
// what it is told here, nothing more.
#pragma once

#include <string>

class EditorView {
 public:
  virtual ~EditorView() = default;

  // The text of a grid cell: the anchor mark, or the erase text written over it.
  virtual void setCellText(int col, int row, const std::string& text) = 0;
  // Paints one cell again.
  virtual void repaintCell(int col, int row) = 0;
  // Paints every one of the 40 x 40 cells again.
  virtual void repaintGrid() = 0;
  // The grid's current cell moves to (col, row); the old and the new one are painted.
  virtual void setCurrentCell(int col, int row) = 0;
  // The status line shows text.
  virtual void setStatusText(const std::string& text) = 0;
  // The keyboard focus goes to the status line.
  virtual void focusStatusLine() = 0;
};
