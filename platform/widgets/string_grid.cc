#include "platform/widgets/string_grid.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include "platform/widgets/shift_jis.h"
#include "platform/widgets/toolkit.h"

namespace widgets {
namespace {

TMouseButton buttonOfEvent() {
  switch (Fl::event_button()) {
    case FL_RIGHT_MOUSE: return mbRight;
    case FL_MIDDLE_MOUSE: return mbMiddle;
    default: return mbLeft;
  }
}

class GridBox : public Fl_Widget {
 public:
  GridBox() : Fl_Widget(0, 0, 320, 120) {}

  TStringGrid* grid() const { return static_cast<TStringGrid*>(user_data()); }

  void draw() override {
    TStringGrid* g = grid();
    if (damage() & ~FL_DAMAGE_USER1) {
      fl_color(color());
      fl_rectf(x(), y(), w(), h());
      fl_color(fl_rgb_color(128, 128, 128));
      fl_rect(x(), y(), w(), h());
      g->takeDirtyCells();
      for (int row = 0; row < g->RowCount(); ++row) {
        for (int col = 0; col < g->ColCount(); ++col) g->paintCell(col, row, true);
      }
      return;
    }
    std::vector<int> dirty = g->takeDirtyCells();
    for (std::size_t i = 0; i + 1 < dirty.size(); i += 2) {
      g->paintCell(dirty[i], dirty[i + 1], true);
    }
  }

  int handle(int event) override {
    TStringGrid* g = grid();
    switch (event) {
      case FL_PUSH: {
        take_focus();
        int mx = Fl::event_x() - x() - TStringGrid::kFrame;
        int my = Fl::event_y() - y() - TStringGrid::kFrame;
        int col = mx >= 0 ? mx / g->pitchX() : -1, row = my >= 0 ? my / g->pitchY() : -1;
        if (g->cellInGrid(col, row)) {
          g->setCol(col);
          g->setRow(row);
        }
        if (g->OnMouseDown) g->OnMouseDown(g, buttonOfEvent(), shiftOfEvent(), mx, my);
        return 1;
      }
      case FL_FOCUS:
      case FL_UNFOCUS:
        g->InvalidateCell(g->Col(), g->Row());
        return 1;
      case FL_KEYBOARD:
        return moveByKey(g);
      default:
        return Fl_Widget::handle(event);
    }
  }

 private:
  static int moveByKey(TStringGrid* g) {
    int col = g->Col(), row = g->Row();
    switch (Fl::event_key()) {
      case FL_Left: --col; break;
      case FL_Right: ++col; break;
      case FL_Up: --row; break;
      case FL_Down: ++row; break;
      default: return 0;
    }
    if (g->cellInGrid(col, row)) {
      g->setCol(col);
      g->setRow(row);
    }
    return 1;
  }
};

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  lastFill = brush_.Color;
  if (!drawing) return;
  fl_color(toolkitColor(brush_.Color));
  fl_rectf(originX + rect.Left, originY + rect.Top, rect.Width(), rect.Height());
}

TStringGrid::TStringGrid(TForm* form) : TControl(form) {
  attach(new GridBox);
  setColor(clWindow);
  resizeCells();
  setBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::setColCount(int count) {
  colCount_ = count > 0 ? count : 1;
  resizeCells();
}

void TStringGrid::setRowCount(int count) {
  rowCount_ = count > 0 ? count : 1;
  resizeCells();
}

void TStringGrid::setDefaultColWidth(int width) {
  colWidth_ = width;
  Invalidate();
}

void TStringGrid::setDefaultRowHeight(int height) {
  rowHeight_ = height;
  Invalidate();
}

void TStringGrid::setOptions(unsigned options) {
  options_ = options;
  Invalidate();
}

std::string TStringGrid::Cells(int col, int row) const {
  return cellInGrid(col, row) ? cells_[row * colCount_ + col] : std::string();
}

void TStringGrid::setCells(int col, int row, const std::string& text) {
  if (!cellInGrid(col, row)) return;
  cells_[row * colCount_ + col] = text;
  markDirty(col, row);
}

void TStringGrid::setCol(int col) {
  if (col == col_ || !cellInGrid(col, row_)) return;
  markDirty(col_, row_);
  col_ = col;
  markDirty(col_, row_);
}

void TStringGrid::setRow(int row) {
  if (row == row_ || !cellInGrid(col_, row)) return;
  markDirty(col_, row_);
  row_ = row;
  markDirty(col_, row_);
}

TRect TStringGrid::CellRect(int col, int row) const {
  TRect rect;
  rect.Left = col * pitchX();
  rect.Top = row * pitchY();
  rect.Right = rect.Left + colWidth_;
  rect.Bottom = rect.Top + rowHeight_;
  return rect;
}

void TStringGrid::InvalidateCell(int col, int row) { markDirty(col, row); }

void TStringGrid::Invalidate() { widget()->redraw(); }

TColor TStringGrid::paintedColor(int col, int row) {
  paintCell(col, row, false);
  return canvas_.lastFill;
}

void TStringGrid::paintCell(int col, int row, bool drawing) {
  if (!cellInGrid(col, row)) return;
  TRect rect = CellRect(col, row);
  bool current = col == col_ && row == row_;
  bool focused = current && Focused();
  TGridDrawState state = 0;
  if (current) state |= gdSelected;
  if (focused) state |= gdFocused;
  canvas_.drawing = drawing;
  canvas_.originX = widget()->x() + kFrame;
  canvas_.originY = widget()->y() + kFrame;
  int sx = canvas_.originX + rect.Left, sy = canvas_.originY + rect.Top;
  if (drawing) fl_push_clip(sx, sy, rect.Width(), rect.Height());
  bool highlighted = current && !focused;
  canvas_.Brush()->Color = highlighted ? clHighlight : Color();
  canvas_.FillRect(rect);
  const std::string& text = cells_[row * colCount_ + col];
  if (drawing && !text.empty()) {
    fl_font(Font()->toolkitFace(), Font()->pixelSize());
    fl_color(toolkitColor(highlighted ? clHighlightText : Font()->Color()));
    std::string shown = shiftJisToUtf8(text);
    fl_draw(shown.c_str(), sx + 2, sy + 2 + fl_height() - fl_descent());
  }
  if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
  if (drawing && focused) {
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(sx, sy, rect.Width(), rect.Height());
    fl_line_style(0);
  }
  if (drawing) fl_pop_clip();
}

std::vector<int> TStringGrid::takeDirtyCells() {
  std::vector<int> cells;
  cells.swap(dirty_);
  return cells;
}

bool TStringGrid::cellInGrid(int col, int row) const {
  return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
}

int TStringGrid::pitchX() const { return colWidth_ + ((options_ & goVertLine) ? 1 : 0); }

int TStringGrid::pitchY() const { return rowHeight_ + ((options_ & goHorzLine) ? 1 : 0); }

void TStringGrid::resizeCells() {
  cells_.assign(static_cast<std::size_t>(colCount_) * rowCount_, std::string());
  if (col_ >= colCount_) col_ = colCount_ - 1;
  if (row_ >= rowCount_) row_ = rowCount_ - 1;
  Invalidate();
}

void TStringGrid::markDirty(int col, int row) {
  if (!cellInGrid(col, row) || !widget()->visible_r()) return;
  dirty_.push_back(col);
  dirty_.push_back(row);
  widget()->damage(FL_DAMAGE_USER1);
}

}  // namespace widgets
