/*
 * Turns editing commands into changes of state_ and the picture, repaints through the view and
 * undo records. A recorded command calls stage first, while the old cell, cursor, mode and, where
 * asked, picture are still in place; then it makes its change, and push adds the cursor's new
 * place and writes the record. staged_ and snapshot_ serve both directions: popUndo loads them
 * from the journal, and the restore for the record's kind reads them. regionOpen and regionStepped
 * together decide whether a click or a Go step moves the cursor or ends the region.
 */
#include "tarvo/forms/picture_editor.h"

#include <algorithm>
#include <cmath>

#include "picking/weights_file.h"
#include "tarvo/forms/snapshot_decoder.h"

Picture changeMap;

namespace {

constexpr int kLast = Picture::kSide - 1;

// Callers may pass a value just outside: with a picture width of 0, focusRight - 1 is -1 and
// becomes column 0.
int inGrid(int value) { return std::clamp(value, 0, kLast); }

// The half-open range [low, high) cut to the grid.
int gridLow(int low) { return std::max(low, 0); }
// Exclusive bound, so it may equal the side: a cursor on column 39 with one extra column gives 40,
// which is kept.
int gridHigh(int high) { return std::min(high, Picture::kSide); }

// The modes that have an End command. An undo region is left out, so undoRegionStart tests for it
// separately.
bool isRegionMode(EditorMode mode) {
  return mode == EditorMode::kClearRegion || mode == EditorMode::kFillRegion ||
         mode == EditorMode::kLineRegion;
}

}  // namespace

std::string markFor(int cellClass) {
  switch (cellClass) {
    case 1: return "\x81\x9f";
    case 2: return "\x99\xee";
    case 3: return "\x81\xa1";
    default: return "\x81\x8e";
  }
}

PictureEditor::PictureEditor(EditorView& view, const EditorSettings& settings, Picture& edited,
                             Picture& changes)
    : view_(view),
      picture_(edited),
      changeMap_(changes),
      mark_(markFor(settings.cellClass)),
      decrement_(settings.decrement),
      kun_(settings.decrement) {
  state_.cellHeight = settings.cellHeight;
  state_.cellWidth = settings.cellWidth;
  state_.pictureHeight = settings.pictureHeight;
  state_.pictureWidth = settings.pictureWidth;
  // Comes last because it needs the picture sides copied above, and it already calls view_, so the
  // view must be able to take a status text while this constructor runs.
  resetEditor();
}

void PictureEditor::resetEditor() {
  state_.focusLeft = 0;
  state_.focusRight = state_.pictureWidth;
  state_.focusTop = 0;
  state_.focusBottom = state_.pictureHeight;
  moveCursorTo(state_.focusLeft, state_.focusTop);
  state_.mode = EditorMode::kInitial;
  state_.regionOpen = false;
  state_.gridKeyPressed = false;
  state_.cursorVisible = true;
  kun_ = Kun(decrement_);
  kun_.readXbmBytes(picture_, state_.pictureWidth, state_.pictureHeight);
  markAllChanged();
  // The anchor copies the cursor, so this has to follow moveCursorTo above.
  state_.anchorCol = state_.cursorCol;
  state_.anchorRow = state_.cursorRow;
  state_.regionStepped = false;
  journal_.reset();
  showCursorPosition();
  stampCsvFile();
}

// Later tests override earlier ones: a set cell under the cursor is red, or window coloured while
// the cursor is hidden, not navy or gray. The anchor of an open region gets no picture fill, which
// leaves its mark readable unless the cursor is on it.
CellFill PictureEditor::cellFill(int col, int row) const {
  if (col < 0 || col > kLast || row < 0 || row > kLast) return CellFill::kNone;
  const EditorState& s = state_;
  CellFill fill = CellFill::kNone;
  bool openAnchor = s.regionOpen && col == s.anchorCol && row == s.anchorRow;
  if (!openAnchor && picture_.at(row, col) != 0) {
    fill = s.regionOpen ? CellFill::kGray : CellFill::kNavy;
  }
  if (col == s.cursorCol && row == s.cursorRow) {
    fill = s.cursorVisible ? CellFill::kRed : CellFill::kWindow;
  }
  return fill;
}

// ---- Window events, status line, focus area, repaints.

void PictureEditor::mouseDown(int x, int y) {
  // Negative pixels must be refused before the division, which truncates toward zero: -5 / 9 is 0
  // and would pass for column 0. Cell sizes of 0 would divide by zero.
  if (x < 0 || y < 0 || state_.cellWidth <= 0 || state_.cellHeight <= 0) return;
  if (!moveCursorToPixel(x, y)) return;
  state_.cursorVisible = true;
  showCursorPosition();
  push(UndoKind::kCursorMove);
}

void PictureEditor::jumpToMouse(int x, int y) {
  if (state_.cellWidth <= 0 || state_.cellHeight <= 0) return;
  // For a cell width of 9 the extent is 372, so x from 1 to 371 passes here; 360 to 371 gives
  // column 40, which moveCursorToPixel then turns down.
  bool onGrid = 0 < x && x < gridExtent(state_.cellWidth) && 0 < y &&
                y < gridExtent(state_.cellHeight);
  if (!onGrid) return;
  if (!moveCursorToPixel(x, y)) return;
  showCursor();
  push(UndoKind::kCursorMove);
}

// With 9 x 9 cells, pixel 100,30 is column 11, row 3. On success the old state is staged but not
// yet written, so the caller must push.
bool PictureEditor::moveCursorToPixel(int x, int y) {
  int col = x / state_.cellWidth;
  int row = y / state_.cellHeight;
  if (col > kLast || row > kLast) return false;
  // Until its first step an open region lets the cursor move freely; after it, a click ends the
  // region and leaves the cursor to that End. The border test comes first, so a click beyond the
  // last cell leaves the region open.
  if (regionBlocksMove()) {
    endRegionByMode();
    return false;
  }
  stage(false, false);
  moveCursorTo(col, row);
  return true;
}

void PictureEditor::keyPressedOnGrid() { state_.gridKeyPressed = true; }

// Acts once after a grid key: clearing the flag keeps later ticks idle until keyPressedOnGrid sets
// it again. Nothing is staged or pushed, so undo is unaffected.
void PictureEditor::timerTick() {
  if (!state_.gridKeyPressed) return;
  state_.cursorVisible = true;
  view_.setCurrentCell(state_.cursorCol, state_.cursorRow);
  showCursorPosition();
  state_.gridKeyPressed = false;
}

void PictureEditor::showCursorPosition() {
  view_.setStatusText(std::to_string(state_.cursorCol) + "," + std::to_string(state_.cursorRow));
}

// Writes no undo record and leaves the cursor where it is, even outside the new area. The next
// step toward an edge it has passed brings it back: from column 30 with a right bound of 10,
// goRight lands on 9.
void PictureEditor::setFocusBounds(const std::string& text, int left, int top, int right,
                                   int bottom) {
  state_.focusLeft = left;
  state_.focusTop = top;
  state_.focusRight = right;
  state_.focusBottom = bottom;
  view_.setStatusText(text);
}

// The old text is erased before the mark is written, so the mark survives when the old and the new
// anchor are the same cell.
void PictureEditor::moveAnchor(int col, int row) {
  view_.setCellText(state_.anchorCol, state_.anchorRow, eraseText_);
  view_.repaintCell(state_.anchorCol, state_.anchorRow);
  state_.anchorCol = inGrid(col);
  state_.anchorRow = inGrid(row);
  view_.setCellText(state_.anchorCol, state_.anchorRow, mark_);
  view_.repaintCell(state_.anchorCol, state_.anchorRow);
}

void PictureEditor::repaintFocusArea() {
  const EditorState& s = state_;
  for (int row = gridLow(s.focusTop); row < gridHigh(s.focusBottom); ++row) {
    for (int col = gridLow(s.focusLeft); col < gridHigh(s.focusRight); ++col) {
      // startRegion relies on this skip: it opens the region before moving the anchor, and
      // moveAnchor then repaints both the old and the new anchor cell.
      if (s.regionOpen && col == s.anchorCol && row == s.anchorRow) continue;
      view_.repaintCell(col, row);
    }
  }
  showCursor();
}

void PictureEditor::markAllChanged() {
  for (int row = 0; row < clampSide(state_.pictureHeight); ++row) {
    for (int col = 0; col < clampSide(state_.pictureWidth); ++col) changeMap_.at(row, col) = 1;
  }
}

void PictureEditor::showCursor() {
  state_.cursorVisible = true;
  view_.setCurrentCell(state_.cursorCol, state_.cursorRow);
  showCursorPosition();
}

// Leaves cursorVisible and the status line alone; commands that changed them call showCursor
// afterwards.
void PictureEditor::repaintGrid() {
  view_.repaintGrid();
  view_.setCurrentCell(state_.cursorCol, state_.cursorRow);
}

// Changes the state only. The caller must tell the view, and must have staged already if the move
// is to be undone.
void PictureEditor::moveCursorTo(int col, int row) {
  state_.cursorCol = inGrid(col);
  state_.cursorRow = inGrid(row);
}

// ---- Staging.

void PictureEditor::stage(bool withAnchor, bool withImage) {
  // The cell under the cursor before the command is all that a Draw undo needs to restore the
  // picture, so stage must run before the cursor moves or the cell changes.
  staged_.previousCell = picture_.at(state_.cursorRow, state_.cursorCol);
  staged_.previousMode = static_cast<int>(state_.mode);
  staged_.previousCol = state_.cursorCol;
  staged_.previousRow = state_.cursorRow;
  // Without the anchor, these fields keep what an earlier stage or an undo left in staged_. The
  // restores that read them belong to region start and region end, and both of those commands
  // stage with the anchor.
  if (withAnchor) {
    staged_.anchorCol = state_.anchorCol;
    staged_.anchorRow = state_.anchorRow;
  }
  stagedImage_ = withImage;
  // The whole picture is encoded because a region step can change many cells. The length must
  // travel with the record, since decodeSnapshot needs it; 0 goes with a record that has no image.
  staged_.imageLength =
      withImage ? kun_.encode(snapshot_, picture_, state_.pictureWidth, state_.pictureHeight)
                : 0;
}

// Pairs with the stage before it. The cursor stored here is the place to which popUndo first
// returns, before the restore goes back to the previous one.
void PictureEditor::push(UndoKind kind) {
  staged_.kind = static_cast<int>(kind);
  staged_.cursorColAfter = state_.cursorCol;
  staged_.cursorRowAfter = state_.cursorRow;
  journal_.pushUndo(staged_, stagedImage_ ? &snapshot_ : nullptr);
}

void PictureEditor::endRegionByMode() {
  switch (state_.mode) {
    case EditorMode::kClearRegion: endClearRegion(); break;
    case EditorMode::kFillRegion: endFillRegion(); break;
    case EditorMode::kLineRegion: endLineRegion(); break;
    // An undo region has no End, so it stays open here and no record is written; undo counts
    // records to notice this.
    default: break;
  }
}

// ---- Go.

void PictureEditor::corner() {
  stage(false, false);
  moveCursorTo(state_.focusLeft, state_.focusTop);
  showCursor();
  push(UndoKind::kCursorMove);
}

void PictureEditor::diagonal() {
  stage(false, false);
  // The focus bounds are exclusive: a right and bottom of 40 lead to 39,39.
  moveCursorTo(state_.focusRight - 1, state_.focusBottom - 1);
  showCursor();
  push(UndoKind::kCursorMove);
}

void PictureEditor::goEnd() {
  stage(false, false);
  // Both coordinates always change, so the current cell really moves: 5,0 becomes 0,1 and 0,7
  // becomes 1,0.
  moveCursorTo(state_.cursorCol != 0 ? 0 : 1, state_.cursorRow != 0 ? 0 : 1);
  state_.cursorVisible = false;
  view_.setCurrentCell(state_.cursorCol, state_.cursorRow);
  showCursorPosition();
  push(UndoKind::kCursorMove);
  view_.focusStatusLine();
}

void PictureEditor::goUp() { goStep(0, -1, false); }
void PictureEditor::goDown() { goStep(0, 1, false); }
void PictureEditor::goLeft() { goStep(-1, 0, true); }
void PictureEditor::goRight() { goStep(1, 0, true); }

// Up and down pass false for showsCursor, so a cursor hidden by goEnd stays hidden through them,
// while left and right show it again.
void PictureEditor::goStep(int stepCol, int stepRow, bool showsCursor) {
  if (regionBlocksMove()) {
    endRegionByMode();
    return;
  }
  stage(false, false);
  const EditorState& s = state_;
  int col = s.cursorCol;
  int row = s.cursorRow;
  // Only the edge in the step's direction is tested. On column 39 with a right bound of 40 the
  // cursor stays on 39, and a record is still pushed.
  if (stepCol > 0) col = std::min(col + 1, s.focusRight - 1);
  if (stepCol < 0) col = std::max(col - 1, s.focusLeft);
  if (stepRow > 0) row = std::min(row + 1, s.focusBottom - 1);
  if (stepRow < 0) row = std::max(row - 1, s.focusTop);
  moveCursorTo(col, row);
  if (showsCursor) state_.cursorVisible = true;
  showCursorPosition();
  view_.setCurrentCell(state_.cursorCol, state_.cursorRow);
  push(UndoKind::kCursorMove);
}

// ---- Draw.

void PictureEditor::drawStart() {
  // With a region open the command only ends it; drawing starts at the next call.
  if (state_.regionOpen) {
    endRegionByMode();
    return;
  }
  stage(true, false);
  state_.mode = EditorMode::kDraw;
  showCursorPosition();
  state_.cursorVisible = true;
  push(UndoKind::kDraw);
}

void PictureEditor::drawEnd() {
  if (state_.mode == EditorMode::kDraw) state_.mode = EditorMode::kIdle;
}

void PictureEditor::invertCell() { draw(0, 1, true); }
void PictureEditor::drawUp() { draw(0, -1, false); }
void PictureEditor::drawRight() { draw(1, 0, false); }
void PictureEditor::drawLeft() { draw(-1, 0, false); }
void PictureEditor::drawDown() { draw(0, 1, false); }

void PictureEditor::draw(int stepCol, int stepRow, bool invert) {
  if (state_.mode != EditorMode::kDraw) return;
  stage(false, false);
  // The reference is taken before drawStep moves the cursor, so the cell that changes is the one
  // being left.
  unsigned char& cell = picture_.at(state_.cursorRow, state_.cursorCol);
  // Only an invert of a set cell clears it; a plain draw over a set cell keeps it set.
  cell = invert && cell != 0 ? 0 : 1;
  drawStep(stepCol, stepRow);
  showCursor();
  push(UndoKind::kDraw);
}

// One step in the primary direction; at the focus area's edge one step along the other
// axis instead (right or down), and at that edge too one step back on it.
void PictureEditor::drawStep(int stepCol, int stepRow) {
  const EditorState& s = state_;
  int col = s.cursorCol;
  int row = s.cursorRow;
  if (stepRow != 0) {
    row += stepRow;
    bool out = stepRow > 0 ? row >= s.focusBottom : row < s.focusTop;
    if (out) {
      row = s.cursorRow;
      // With a 40 x 40 focus area, drawing down from 10,39 goes to 11,39, and from 39,39 to 38,39.
      // In an area only column 0 wide the step back gives -1, which moveCursorTo holds at 0.
      col = s.cursorCol + 1 >= s.focusRight ? s.cursorCol - 1 : s.cursorCol + 1;
    }
  } else {
    col += stepCol;
    bool out = stepCol > 0 ? col >= s.focusRight : col < s.focusLeft;
    if (out) {
      col = s.cursorCol;
      row = s.cursorRow + 1 >= s.focusBottom ? s.cursorRow - 1 : s.cursorRow + 1;
    }
  }
  moveCursorTo(col, row);
}

// ---- Regions: start, Clear and Fill.

void PictureEditor::startRegion(EditorMode mode) {
  if (state_.regionOpen) {
    endRegionByMode();
    return;
  }
  stage(true, true);
  // Set after stage and before the repaint, so that the set cells turn gray. The mode also changes
  // only after stage, which records the one to return to.
  state_.regionOpen = true;
  repaintFocusArea();
  moveAnchor(state_.cursorCol, state_.cursorRow);
  state_.mode = mode;
  showCursorPosition();
  push(UndoKind::kRegionStart);
}

void PictureEditor::endClearRegion() { endClearOrFill(EditorMode::kClearRegion); }
void PictureEditor::clearRight() { clearOrFillStep(EditorMode::kClearRegion, 1, 0, 0, 0); }
void PictureEditor::clearDown() { clearOrFillStep(EditorMode::kClearRegion, 0, 1, 0, 0); }
void PictureEditor::clearSide() { clearOrFillStep(EditorMode::kClearRegion, 0, 0, 1, 0); }
void PictureEditor::clearBottom() { clearOrFillStep(EditorMode::kClearRegion, 0, 0, 0, 1); }

void PictureEditor::endFillRegion() { endClearOrFill(EditorMode::kFillRegion); }
void PictureEditor::fillStart() { startRegion(EditorMode::kFillRegion); }
void PictureEditor::fillRight() { clearOrFillStep(EditorMode::kFillRegion, 1, 0, 0, 0); }
void PictureEditor::fillDown() { clearOrFillStep(EditorMode::kFillRegion, 0, 1, 0, 0); }
void PictureEditor::fillSide() { clearOrFillStep(EditorMode::kFillRegion, 0, 0, 1, 0); }
void PictureEditor::fillBottom() { clearOrFillStep(EditorMode::kFillRegion, 0, 0, 0, 1); }

// The Clear region clears, the Fill region fills; the step moves the cursor by stepCol,
// stepRow (within the focus area), and the rectangle reaches extraCol, extraRow beyond the
// cursor.
void PictureEditor::clearOrFillStep(EditorMode mode, int stepCol, int stepRow, int extraCol,
                                    int extraRow) {
  // Each step works only in its own region's mode, so a Fill step does nothing while a Clear or
  // Line region is open.
  if (state_.mode != mode) return;
  stage(true, true);
  view_.setCellText(state_.anchorCol, state_.anchorRow, mark_);
  view_.repaintCell(state_.anchorCol, state_.anchorRow);
  int col = state_.cursorCol;
  int row = state_.cursorRow;
  if (stepCol != 0) col = std::min(col + 1, state_.focusRight - 1);
  if (stepRow != 0) row = std::min(row + 1, state_.focusBottom - 1);
  moveCursorTo(col, row);
  bool fill = mode == EditorMode::kFillRegion;
  // Taken after the move. With anchor 2,3 and cursor 5,6, fillRight moves to 6,6 and fills columns
  // 2 to 5 of rows 3 to 5; fillSide stays on 5,6 and, with its extra column, fills the same cells.
  setRectangle(state_.cursorRow + extraRow, state_.cursorCol + extraCol, fill ? 1 : 0);
  repaintGrid();
  showCursor();
  // From now on a Go step or a click ends the region instead of moving the cursor.
  state_.regionStepped = true;
  push(fill ? UndoKind::kFillStep : UndoKind::kClearStep);
}

void PictureEditor::endClearOrFill(EditorMode mode) {
  if (state_.mode != mode) return;
  stage(true, true);
  // Must follow stage, which stores the region's mode so that undo can reopen it. Closing the
  // region before the repaint turns its gray cells navy again.
  state_.mode = EditorMode::kIdle;
  state_.regionOpen = false;
  view_.setCellText(state_.anchorCol, state_.anchorRow, eraseText_);
  view_.repaintCell(state_.anchorCol, state_.anchorRow);
  // Needed when the cursor was moved by Go commands without a step, since those write no cells.
  // The cursor's own row and column stay out.
  setRectangle(state_.cursorRow, state_.cursorCol, mode == EditorMode::kFillRegion ? 1 : 0);
  repaintGrid();
  showCursor();
  state_.regionStepped = false;
  push(UndoKind::kRegionEnd);
}

// Reaches only right and down from the anchor, both bounds exclusive. A cursor on the anchor's
// row, or above or left of it, leaves the loops empty and changes nothing.
void PictureEditor::setRectangle(int rowBound, int colBound, unsigned char value) {
  for (int row = gridLow(state_.anchorRow); row < gridHigh(rowBound); ++row) {
    for (int col = gridLow(state_.anchorCol); col < gridHigh(colBound); ++col) {
      picture_.at(row, col) = value;
    }
  }
}

// ---- Line.

void PictureEditor::endLineRegion() {
  if (state_.mode != EditorMode::kLineRegion) return;
  stage(true, true);
  state_.mode = EditorMode::kIdle;
  state_.regionOpen = false;
  view_.setCellText(state_.anchorCol, state_.anchorRow, eraseText_);
  view_.repaintCell(state_.anchorCol, state_.anchorRow);
  // Unlike the end of Clear or Fill, no cells are written here and the cursor returns to the
  // anchor.
  moveCursorTo(state_.anchorCol, state_.anchorRow);
  repaintGrid();
  showCursor();
  state_.regionStepped = false;
  push(UndoKind::kRegionEnd);
}

void PictureEditor::lineStart() { startRegion(EditorMode::kLineRegion); }
void PictureEditor::lineRight() { lineToEdge(true); }
void PictureEditor::lineUnder() { lineToEdge(false); }

void PictureEditor::lineToEdge(bool right) {
  if (state_.mode != EditorMode::kLineRegion) return;
  // The anchor can be left out because undoing a line step restores the image, mode and cursor
  // only.
  stage(false, true);
  const EditorState& s = state_;
  if (right) {
    // The line runs along the anchor's row, not the cursor's: with anchor 5,2 and a right bound of
    // 40, columns 5 to 39 of row 2 are set and the cursor ends on 39,2.
    moveCursorTo(s.focusRight - 1, s.anchorRow);
    for (int col = gridLow(s.anchorCol); col < gridHigh(s.focusRight); ++col) {
      picture_.at(s.anchorRow, col) = 1;
    }
  } else {
    moveCursorTo(s.anchorCol, s.focusBottom - 1);
    for (int row = gridLow(s.anchorRow); row < gridHigh(s.focusBottom); ++row) {
      picture_.at(row, s.anchorCol) = 1;
    }
  }
  repaintGrid();
  showCursor();
  state_.regionStepped = true;
  push(UndoKind::kLineStep);
}

namespace {

// The nudge of Line To on one axis: off the anchor's value by one, forward first, within
// [low, high); false when both ways stay on it.
bool nudge(int& value, int anchor, int low, int high) {
  if (value != anchor) return true;
  // With value and anchor on 39 and high 40, forward stays on 39 and the second try gives 38. A
  // range of one cell leaves no other value.
  value = inGrid(std::min(value + 1, high - 1));
  if (value != anchor) return true;
  value = inGrid(std::max(value - 1, low));
  return value != anchor;
}

}  // namespace

void PictureEditor::lineTo() {
  if (state_.mode != EditorMode::kLineRegion) return;
  stage(false, true);
  EditorState& s = state_;
  // The divisions below need the two columns to differ, and differing rows keep the slope from
  // being 0. A cursor level with the anchor is therefore moved off it by one cell, and the line
  // slants slightly.
  if (!nudge(s.cursorCol, s.anchorCol, s.focusLeft, s.focusRight)) return;
  if (!nudge(s.cursorRow, s.anchorRow, s.focusTop, s.focusBottom)) return;
  // The line through the top-left corners of the anchor's and the cursor's cells, in the
  // order of operations that decides the cells lying on a boundary.
  double x = s.cursorCol;
  double y = s.cursorRow;
  double ax = s.anchorCol;
  double ay = s.anchorRow;
  // For anchor 2,3 and cursor 6,5 the slope is -2 / -4 = 0.5 and the intercept (3 * 6 - 5 * 2) /
  // (6 - 2) = 2.
  double slope = (ay - y) / (ax - x);
  double intercept = (ay * x - y * ax) / (x - ax);
  int colLow = std::min(s.cursorCol, s.anchorCol);
  int colHigh = std::max(s.cursorCol, s.anchorCol);
  int rowLow = std::min(s.cursorRow, s.anchorRow);
  int rowHigh = std::max(s.cursorRow, s.anchorRow);
  // A steep line is sampled once per row and a flat one once per column, so it has no gaps along
  // its longer axis; a slope of exactly 1 or -1 goes by row.
  if (std::fabs(slope) >= 1.0) {
    rasterizeByRow(slope, intercept, colLow, colHigh, rowLow, rowHigh);
  } else {
    rasterizeByColumn(slope, intercept, colLow, colHigh, rowLow, rowHigh);
  }
  view_.setCellText(s.anchorCol, s.anchorRow, mark_);
  view_.repaintCell(s.anchorCol, s.anchorRow);
  // stage left the anchor out above, so it is filled in before push writes the record.
  staged_.anchorCol = s.anchorCol;
  staged_.anchorRow = s.anchorRow;
  showCursor();
  s.regionStepped = true;
  push(UndoKind::kLineStep);
}

void PictureEditor::rasterizeByColumn(double slope, double intercept, int colLow, int colHigh,
                                      int rowLow, int rowHigh) {
  // The upper bounds are exclusive, so the box ends before the higher row and column; for corners
  // 2,3 and 6,5 it covers columns 2 to 5 and rows 3 to 4.
  for (int i = gridLow(rowLow); i < gridHigh(rowHigh); ++i) {
    for (int j = gridLow(colLow); j < gridHigh(colHigh); ++j) {
      // Height of the line at the column's middle. With slope 0.5 and intercept 2, columns 2 to 5
      // give 3.25, 3.75, 4.25 and 4.75, so two cells are set in row 3 and two in row 4.
      double y = slope * (j + 0.5) + intercept;
      if (i <= y && y < i + 1) picture_.at(i, j) = 1;
    }
  }
  repaintGrid();
}

void PictureEditor::rasterizeByRow(double slope, double intercept, int colLow, int colHigh,
                                   int rowLow, int rowHigh) {
  for (int i = gridLow(rowLow); i < gridHigh(rowHigh); ++i) {
    for (int j = gridLow(colLow); j < gridHigh(colHigh); ++j) {
      // The slope is at least 1 in size here, so the division is sound. For corners 2,3 and 4,7
      // the slope is 2 and the intercept -1: rows 3 to 6 give 2.25, 2.75, 3.25 and 3.75, so
      // columns 2, 2, 3, 3.
      double x = (i + 0.5 - intercept) / slope;
      if (j <= x && x < j + 1) picture_.at(i, j) = 1;
    }
  }
  repaintGrid();
}

// ---- File > Undo.

bool PictureEditor::undo() {
  // Nothing to undo counts as success, not as a failed read.
  if (journal_.empty()) return true;
  bool ok = true;
  if (journal_.pushedSinceUndo()) {
    // Its record is taken back at once; a region start that wrote none (an open region
    // whose mode has no End) leaves the user's last record to the pop below.
    int before = journal_.recordCount(UndoJournal::kRecordFile);
    // With no region open this opens an undo region, which the pop closes again; with a Clear,
    // Fill or Line region open it ends that one, and the pop reopens it.
    startUndoRegion();
    if (journal_.recordCount(UndoJournal::kRecordFile) != before) ok = popUndo();
    // Comes after startUndoRegion, which may itself push a record. Further undos in a row then
    // take back one record each.
    journal_.clearPushedSinceUndo();
  }
  // Runs even when the pop above failed; either failure makes the result false.
  bool last = popUndo();
  return ok && last;
}

bool PictureEditor::popUndo() {
  UndoHeader record;
  // Read into a local header, so a failed read leaves the cursor, the mode and staged_ as they
  // were.
  if (!journal_.popUndo(record, snapshot_)) return false;
  moveCursorTo(record.cursorColAfter, record.cursorRowAfter);
  // The restores below take their values from staged_, not from the record, so this must precede
  // the switch. An unknown kind restores nothing more and still returns true.
  staged_ = record;
  showCursorPosition();
  switch (static_cast<UndoKind>(record.kind)) {
    case UndoKind::kClearStep: undoClearStep(); break;
    case UndoKind::kDraw: undoDrawStep(); break;
    case UndoKind::kRegionEnd: undoRegionEnd(); break;
    case UndoKind::kFillStep: undoFillStep(); break;
    case UndoKind::kCursorMove: undoCursorMove(); break;
    case UndoKind::kLineStep: undoLineStep(); break;
    case UndoKind::kRegionStart: undoRegionStart(); break;
    default: break;
  }
  return true;
}

void PictureEditor::restoreSnapshot() {
  state_.mode = previousMode();
  moveCursorTo(staged_.previousCol, staged_.previousRow);
  // Clear, Fill and Line steps run inside a region, so undoing one leaves that region open.
  state_.regionOpen = true;
  decodeSnapshot();
  repaintFocusArea();
  markAllChanged();
  showCursor();
}

void PictureEditor::undoDrawStep() {
  // The cursor goes back first because it selects the cell to restore. The mode is left as it is.
  moveCursorTo(staged_.previousCol, staged_.previousRow);
  picture_.at(state_.cursorRow, state_.cursorCol) =
      static_cast<unsigned char>(staged_.previousCell);
  showCursor();
}

void PictureEditor::undoRegionEnd() {
  // The End command erased the mark, so it is written again at the recorded anchor.
  if (isRegionMode(previousMode())) moveAnchor(staged_.anchorCol, staged_.anchorRow);
  state_.mode = previousMode();
  moveCursorTo(staged_.previousCol, staged_.previousRow);
  state_.regionOpen = true;
  decodeSnapshot();
  markAllChanged();
  // Also shows the cursor, and comes after the decode so that the restored cells are painted.
  repaintFocusArea();
}

void PictureEditor::undoCursorMove() {
  moveCursorTo(staged_.previousCol, staged_.previousRow);
  showCursor();
}

void PictureEditor::undoRegionStart() {
  // Starting a region changes no cells, so the image is not decoded. After any other mode only the
  // mark is erased, and the anchor keeps its position.
  if (isRegionMode(previousMode()) || previousMode() == EditorMode::kUndoRegion) {
    moveAnchor(staged_.anchorCol, staged_.anchorRow);
  } else {
    view_.setCellText(state_.anchorCol, state_.anchorRow, eraseText_);
    view_.repaintCell(state_.anchorCol, state_.anchorRow);
  }
  state_.mode = previousMode();
  state_.regionOpen = false;
  repaintFocusArea();
  showCursor();
}

// The leading :: picks the free function; without it the name would find this member, which takes
// no arguments. Height is passed before width, the reverse of kun_.encode.
void PictureEditor::decodeSnapshot() {
  ::decodeSnapshot(snapshot_, staged_.imageLength, picture_, changeMap_, state_.pictureHeight,
                   state_.pictureWidth);
}
