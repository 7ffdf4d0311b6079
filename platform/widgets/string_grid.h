// A grid of equal cells with a text per cell, as the class library's string grid without
// fixed rows or columns and without scroll bars. A 1-pixel frame surrounds the cells; the
// cell (col, row) covers col x DefaultColWidth to (col + 1) x DefaultColWidth from the
// inside of the frame (plus a line between cells when goVertLine / goHorzLine are set).
//
// Painting a cell: the grid fills it with its Color (the highlight colour for the current
// cell while the grid is not focused), draws its text in the grid's font, then calls
// OnDrawCell, which paints through Canvas(); the focused current cell then gets a dotted
// frame. Setting Col and Row, InvalidateCell and Invalidate mark cells for painting; the
// marked cells are painted in one pass, each once, however often it was marked.
// A click makes the clicked cell current and then runs OnMouseDown with the place inside
// the frame (a cell width or height below 1 counts as 1 there); arrow keys move the
// current cell.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/control.h"

namespace widgets {

class TStringGrid;
namespace detail {
struct Access;
}

struct TBrush {
  TColor Color = clWhite;
};

// Paints on a grid cell while OnDrawCell runs.
class TCanvas {
 public:
  TBrush* Brush() { return &brush_; }
  void FillRect(const TRect& rect);

 private:
  friend class TStringGrid;
  TBrush brush_;
  // Whether fills reach the screen (at originX_/originY_), and the colour of the last fill.
  bool drawing_ = false;
  int originX_ = 0, originY_ = 0;
  TColor lastFill_ = 0;
};

enum TGridOption : unsigned { goVertLine = 1, goHorzLine = 2, goRangeSelect = 4, goEditing = 8 };

class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TForm* form);
  ~TStringGrid() override;

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void setColCount(int count);
  void setRowCount(int count);
  // Fixed rows and columns are not drawn differently; the forms set none.
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void setFixedCols(int count) { fixedCols_ = count; }
  void setFixedRows(int count) { fixedRows_ = count; }
  int DefaultColWidth() const { return colWidth_; }
  int DefaultRowHeight() const { return rowHeight_; }
  void setDefaultColWidth(int width);
  void setDefaultRowHeight(int height);
  unsigned Options() const { return options_; }
  void setOptions(unsigned options);

  std::string Cells(int col, int row) const;
  void setCells(int col, int row, const std::string& text);
  int Col() const { return col_; }
  int Row() const { return row_; }
  // The current cell moves; the old and the new current cell are marked for painting.
  void setCol(int col);
  void setRow(int row);

  TRect CellRect(int col, int row) const;
  void InvalidateCell(int col, int row);
  void Invalidate();
  TCanvas* Canvas() { return &canvas_; }

  TDrawCellEvent OnDrawCell;
  TMouseEvent OnMouseDown;

  // What a cell shows as one colour: the colour of the last fill its painting makes
  // (OnDrawCell included), else its background. For tests of form logic; needs no
  // display.
  TColor paintedColor(int col, int row);

 protected:
  int clientInset() const override { return kFrame; }

 private:
  friend struct detail::Access;
  static constexpr int kFrame = 1;
  // Paints one cell: on the screen while drawing, else only into the canvas's record.
  void paintCell(int col, int row, bool drawing);
  // The whole grid (frame and every cell), or only the cells marked since the last paint.
  void paint(bool whole);
  // What a press of the mouse at x, y (inside the frame) or a key does.
  void press(TMouseButton button, TShiftState shift, int x, int y);
  // Arrow keys move the current cell (not beyond the grid); false for other keys.
  bool moveByKey(WORD key);
  bool cellInGrid(int col, int row) const;
  // The distance from one cell to the next, never below 1.
  int pitchX() const;
  int pitchY() const;
  void resizeCells();
  void markDirty(int col, int row);
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int colWidth_ = 64, rowHeight_ = 24;
  unsigned options_ = goVertLine | goHorzLine;
  int col_ = 0, row_ = 0;
  std::vector<std::string> cells_;
  // The cells marked for painting (as col, row pairs) and a mark per cell, so that a cell
  // marked again is painted once.
  std::vector<int> dirty_;
  std::vector<bool> marked_;
  TCanvas canvas_;
};

}  // namespace widgets
