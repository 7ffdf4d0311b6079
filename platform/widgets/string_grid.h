// A grid of equal cells with a text per cell, as the class library's string grid without
// fixed rows or columns and without scroll bars. A 1-pixel frame surrounds the cells; the
// cell (col, row) covers col x DefaultColWidth to (col + 1) x DefaultColWidth from the
// inside of the frame (plus a line between cells when goVertLine / goHorzLine are set).
//
// Painting a cell: the grid fills it with its Color (the highlight colour for the current
// cell while the grid is not focused), draws its text in the grid's font, then calls
// OnDrawCell, which paints through Canvas(); the focused current cell then gets a dotted
// frame. Setting Col and Row, InvalidateCell and Invalidate mark cells for painting.
// A click makes the clicked cell current and then runs OnMouseDown with the place inside
// the frame; arrow keys move the current cell.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/control.h"

namespace widgets {

class TStringGrid;

struct TBrush {
  TColor Color = clWhite;
};

// Paints on a grid cell while OnDrawCell runs.
class TCanvas {
 public:
  TBrush* Brush() { return &brush_; }
  void FillRect(const TRect& rect);

  // Inside the layer: whether fills reach the screen (at originX/originY), and the
  // colour of the last fill.
  bool drawing = false;
  int originX = 0, originY = 0;
  TColor lastFill = 0;

 private:
  TBrush brush_;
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

  // Inside the layer.
  static constexpr int kFrame = 1;
  void paintCell(int col, int row, bool drawing);
  std::vector<int> takeDirtyCells();
  bool cellInGrid(int col, int row) const;
  int pitchX() const;
  int pitchY() const;

 protected:
  int clientInset() const override { return kFrame; }

 private:
  void resizeCells();
  void markDirty(int col, int row);
  int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
  int colWidth_ = 64, rowHeight_ = 24;
  unsigned options_ = goVertLine | goHorzLine;
  int col_ = 0, row_ = 0;
  std::vector<std::string> cells_;
  std::vector<int> dirty_;
  TCanvas canvas_;
};

}  // namespace widgets
