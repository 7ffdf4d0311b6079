/*
 * Draws a grid of text cells with FLTK and moves its current cell by mouse and arrow keys. GridBox
 * receives the toolkit's events and hands them to the TStringGrid through detail::Access. A
 * changed cell goes through markDirty, which collects cells in dirty_ until the next draw, while a
 * changed layout redraws the whole widget. Both ways end in paintCell, which paintedColor also
 * runs without drawing to learn a cell's colour.
 */
#include "platform/widgets/string_grid.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/event_guard.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/shift_jis.h"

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

  // Damage of FL_DAMAGE_USER1 alone means that just the marked cells are due; another bit asks for
  // the whole grid.
  void draw() override { detail::Access::paintGrid(*grid(), (damage() & ~FL_DAMAGE_USER1) != 0); }

  int handle(int event) override {
    TStringGrid* g = grid();
    switch (event) {
      case FL_PUSH: {
        take_focus();
        int frame = detail::Access::gridFrame();
        detail::Access::pressGrid(*g, buttonOfEvent(), shiftOfEvent(),
                                  Fl::event_x() - x() - frame, Fl::event_y() - y() - frame);
        return 1;
      }
      case FL_FOCUS:
      case FL_UNFOCUS:
        // The focus changes the look of the current cell alone, so the rest need not be painted.
        g->InvalidateCell(g->Col(), g->Row());
        return 1;
      case FL_KEYBOARD:
        return detail::Access::moveGridByKey(*g, keyOfEvent()) ? 1 : 0;
      default:
        return Fl_Widget::handle(event);
    }
  }
};

}  // namespace

void TCanvas::FillRect(const TRect& rect) {
  // Recorded before the drawing_ test, so that paintedColor gets its answer without a display.
  lastFill_ = brush_.Color;
  if (!drawing_) return;
  fl_color(toolkitColor(brush_.Color));
  fl_rectf(originX_ + rect.Left, originY_ + rect.Top, rect.Width(), rect.Height());
}

TStringGrid::TStringGrid(TForm* form) : TControl(form) {
  attach(new GridBox);
  setColor(clWindow);
  resizeCells();
  setBounds(0, 0, 320, 120);
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::setColCount(int count) {
  // At least one column remains, so the clamp in resizeCells cannot make col_ negative. Setting
  // the count also clears the cells' texts.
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
  // Cells step by the pitch but keep their own width: with width 9 and goVertLine, column 1 covers
  // 10 to 19 and pixel 9 is the line.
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
  return canvas_.lastFill_;
}

void TStringGrid::paint(bool whole) {
  std::vector<int> dirty;
  // The marks are cleared for a whole painting too, since it covers those cells anyway; a mark
  // left set would make markDirty skip its cell from then on.
  dirty.swap(dirty_);
  for (std::size_t i = 0; i + 1 < dirty.size(); i += 2) {
    marked_[static_cast<std::size_t>(dirty[i + 1]) * colCount_ + dirty[i]] = false;
  }
  if (!whole) {
    for (std::size_t i = 0; i + 1 < dirty.size(); i += 2) paintCell(dirty[i], dirty[i + 1], true);
    return;
  }
  Fl_Widget* box = widget();
  fl_color(toolkitColor(Color()));
  fl_rectf(box->x(), box->y(), box->w(), box->h());
  fl_color(fl_rgb_color(128, 128, 128));
  fl_rect(box->x(), box->y(), box->w(), box->h());
  for (int row = 0; row < rowCount_; ++row) {
    for (int col = 0; col < colCount_; ++col) paintCell(col, row, true);
  }
}

void TStringGrid::paintCell(int col, int row, bool drawing) {
  if (!cellInGrid(col, row)) return;
  TRect rect = CellRect(col, row);
  bool current = col == col_ && row == row_;
  bool focused = current && Focused();
  TGridDrawState state = 0;
  if (current) state |= gdSelected;
  if (focused) state |= gdFocused;
  canvas_.drawing_ = drawing;
  canvas_.originX_ = widget()->x() + kFrame;
  canvas_.originY_ = widget()->y() + kFrame;
  int sx = canvas_.originX_ + rect.Left, sy = canvas_.originY_ + rect.Top;
  // Keeps the text and the handler's fills inside the cell. The matching fl_pop_clip must be
  // reached, which is one reason to catch what OnDrawCell throws.
  if (drawing) fl_push_clip(sx, sy, rect.Width(), rect.Height());
  bool highlighted = current && !focused;
  // Set anew for the cell, because OnDrawCell may have left another colour in the brush.
  canvas_.Brush()->Color = highlighted ? clHighlight : Color();
  canvas_.FillRect(rect);
  const std::string& text = cells_[row * colCount_ + col];
  if (drawing && !text.empty()) {
    fl_font(detail::Access::toolkitFace(*Font()), Font()->pixelSize());
    fl_color(toolkitColor(highlighted ? clHighlightText : Font()->Color()));
    std::string shown = shiftJisToUtf8(text);
    // fl_draw takes the baseline: a font height of 14 with descent 3 puts it 2 + 14 - 3 = 13
    // pixels below the cell's top.
    fl_draw(shown.c_str(), sx + 2, sy + 2 + fl_height() - fl_descent());
  }
  if (OnDrawCell) {
    // No modal box may run inside a window's painting: the box comes after it.
    try {
      OnDrawCell(this, col, row, rect, state);
    } catch (...) {
      if (drawing) {
        detail::handleCurrentExceptionLater();
      } else {
        detail::handleCurrentException();
      }
    }
  }
  // Comes after the handler so that its fills do not cover the frame. FLTK's line style is global,
  // hence the reset.
  if (drawing && focused) {
    fl_color(FL_BLACK);
    fl_line_style(FL_DOT);
    fl_rect(sx, sy, rect.Width(), rect.Height());
    fl_line_style(0);
  }
  if (drawing) fl_pop_clip();
}

void TStringGrid::press(TMouseButton button, TShiftState shift, int x, int y) {
  // Integer division rounds toward zero, so -1 / 10 would give cell 0; negative places become -1
  // instead, which cellInGrid refuses.
  int col = x >= 0 ? x / pitchX() : -1, row = y >= 0 ? y / pitchY() : -1;
  if (cellInGrid(col, row)) {
    setCol(col);
    setRow(row);
  }
  if (OnMouseDown) detail::guarded([&] { OnMouseDown(this, button, shift, x, y); });
}

bool TStringGrid::moveByKey(WORD key) {
  int col = col_, row = row_;
  switch (key) {
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    default: return false;
  }
  if (cellInGrid(col, row)) {
    setCol(col);
    setRow(row);
  }
  // An arrow at the edge moves nothing but still counts as used, so GridBox reports the key as
  // handled.
  return true;
}

bool TStringGrid::cellInGrid(int col, int row) const {
  return col >= 0 && row >= 0 && col < colCount_ && row < rowCount_;
}

int TStringGrid::pitchX() const {
  // The limit applies after the line is added: width -3 with a line gives -2, then 1. press
  // divides by this.
  return std::max(1, colWidth_ + ((options_ & goVertLine) ? 1 : 0));
}

int TStringGrid::pitchY() const {
  return std::max(1, rowHeight_ + ((options_ & goHorzLine) ? 1 : 0));
}

void TStringGrid::resizeCells() {
  std::size_t count = static_cast<std::size_t>(colCount_) * rowCount_;
  // Texts and marks are indexed by row * colCount_ + col, so a new size starts both afresh; old
  // pairs in dirty_ could point outside the new grid.
  cells_.assign(count, std::string());
  marked_.assign(count, false);
  dirty_.clear();
  if (col_ >= colCount_) col_ = colCount_ - 1;
  if (row_ >= rowCount_) row_ = rowCount_ - 1;
  Invalidate();
}

void TStringGrid::markDirty(int col, int row) {
  if (!cellInGrid(col, row) || !widget()->visible_r()) return;
  // With 40 columns, cell (3, 2) has index 2 * 40 + 3 = 83.
  std::size_t index = static_cast<std::size_t>(row) * colCount_ + col;
  if (marked_[index]) return;
  marked_[index] = true;
  dirty_.push_back(col);
  dirty_.push_back(row);
  widget()->damage(FL_DAMAGE_USER1);
}

}  // namespace widgets
