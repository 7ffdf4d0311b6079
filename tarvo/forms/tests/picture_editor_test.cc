/*
 * Runs the editor's commands as direct method calls on a recording view, so no window is needed,
 * and checks the cursor, mode, picture cells, undo records and view calls that result. Table cases
 * hold pointers to the commands: a case builds a new editor with make(), places the cursor, sets
 * the focus bounds, runs its commands and compares. The editor works on the global picture, which
 * make() loads from the XBM bytes, so cells of one case do not leak into the next. Cursor and view
 * texts read "column,row", as do cellFill()'s arguments, while setCells() and picture.at() put the
 * row first.
 */
#include "tarvo/forms/picture_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/testing/text_pattern.h"
#include "platform/file_system.h"

#include "tarvo/forms/tests/editor_fixture.h"

namespace {

using Command = void (PictureEditor::*)();

TEST_F(EditorTest, StartsAtTheTopLeftWithTwoEmptyUndoFiles) {
  // The serial must be on disk before make(), because the editor names its undo files as it
  // starts: after 41 the record file takes 42 and the snapshot file 43.
  putFile("serial.txt", "41\r\n");
  make();
  EXPECT_EQ(view_.status, "0,0");
  EXPECT_EQ(state().mode, EditorMode::kInitial);
  EXPECT_EQ(state().focusRight, 40);
  EXPECT_EQ(state().focusBottom, 40);
  EXPECT_FALSE(state().regionOpen);
  std::string records = editor().journal().name(UndoJournal::kRecordFile);
  std::string snapshots = editor().journal().name(UndoJournal::kSnapshotFile);
  ASSERT_TRUE(matchesPattern(records, "und42-\\d+-\\d+\\.bin")) << records;
  ASSERT_TRUE(matchesPattern(snapshots, "und43-\\d+-\\d+\\.bin")) << snapshots;
  EXPECT_TRUE(platform::fileExists(records));
  EXPECT_EQ(recordFile(), "");
  EXPECT_EQ(snapshotFile(), "");
  // Undo with nothing recorded still returns true and leaves the record file empty.
  EXPECT_TRUE(editor().undo());
  EXPECT_EQ(recordFile(), "");
  EXPECT_EQ(changeMap.at(39, 39), 1);
}

// A class without a mark of its own, such as 7, falls back to the mark of class 0.
TEST_F(EditorTest, MarksFollowTheCellClass) {
  EXPECT_EQ(markFor(0), "\x81\x8e");
  EXPECT_EQ(markFor(1), "\x81\x9f");
  EXPECT_EQ(markFor(2), "\x99\xee");
  EXPECT_EQ(markFor(3), "\x81\xa1");
  EXPECT_EQ(markFor(7), "\x81\x8e");
}

TEST_F(EditorTest, StartsFromTheXbmBytesOfThePictureSize) {
  xbmBytes.fill(0);
  // The lowest bit is the leftmost cell, so 0x05 = 1 + 4 gives columns 0 and 2. Rows are padded to
  // whole bytes, which is why row 1 starts at byte 2 and not at bit 10.
  xbmBytes[0] = 0x05;  // row 0: cells 0 and 2
  xbmBytes[2] = 0x01;  // row 1: cell 0 (10 columns, 2 bytes a row)
  make(10, 3);
  EXPECT_EQ(setCells(), (std::vector<std::string>{"0,0", "0,2", "1,0"}));
  // The change map holds 1 inside the picture, here up to row 2, column 9, and 0 just past its
  // last row and its last column.
  EXPECT_EQ(changeMap.at(2, 9), 1);
  EXPECT_EQ(changeMap.at(3, 0), 0);
  EXPECT_EQ(changeMap.at(0, 10), 0);
}

// One step under a focus area, shared by the Go and the Draw tables. Left and top belong to the
// area, right and bottom do not: the area 10,10,20,20 ends at cell 19,19.
struct Move {
  int left, top, right, bottom;  // focus area
  int col, row;                  // cursor before
  Command command;
  int wantCol, wantRow;
};

// A step checks only the bound it moves towards and leaves the other axis alone. From 30,5 in the
// area 10 to 20, goRight comes to 31 and is held at 19 while row 5 stays outside; goDown from row
// 5 simply gives 6, though the area starts at row 10. An empty area would give -1 as its last
// column, so the result is also held at 0.
TEST_F(EditorTest, GoMovesClampOnTheirAxis) {
  const Move moves[] = {
      {0, 0, 40, 40, 0, 0, &PictureEditor::goUp, 0, 0},
      {0, 0, 40, 40, 0, 0, &PictureEditor::goLeft, 0, 0},
      {0, 0, 40, 40, 39, 5, &PictureEditor::goRight, 39, 5},
      {0, 0, 40, 40, 5, 39, &PictureEditor::goDown, 5, 39},
      {0, 0, 40, 40, 5, 5, &PictureEditor::goRight, 6, 5},
      {0, 0, 40, 40, 5, 5, &PictureEditor::goUp, 5, 4},
      {10, 10, 20, 20, 30, 5, &PictureEditor::goRight, 19, 5},  // outside: onto the edge
      {10, 10, 20, 20, 5, 5, &PictureEditor::goUp, 5, 10},
      {10, 10, 20, 20, 5, 5, &PictureEditor::goDown, 5, 6},
      {10, 10, 20, 20, 5, 5, &PictureEditor::goLeft, 10, 5},
      {10, 10, 20, 20, 5, 5, &PictureEditor::corner, 10, 10},
      {10, 10, 20, 20, 5, 5, &PictureEditor::diagonal, 19, 19},
      {0, 0, 0, 0, 5, 5, &PictureEditor::goRight, 0, 5},  // empty area: still on the grid
      {0, 0, 0, 0, 5, 5, &PictureEditor::diagonal, 0, 0},
  };
  for (const Move& m : moves) {
    make();
    placeCursor(m.col, m.row);
    editor().setFocusBounds("focus", m.left, m.top, m.right, m.bottom);
    // Counted after the setup, so that the difference below is the command's own record.
    int before = records();
    (editor().*m.command)();
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(m.wantCol, m.wantRow))
        << m.col << "," << m.row << " in " << m.left << "," << m.top << "," << m.right << ","
        << m.bottom;
    // A move that is clamped where it stands, such as goUp at 0,0, is recorded too.
    EXPECT_EQ(records(), before + 1);
    EXPECT_EQ(view_.status, RecordingView::cell(m.wantCol, m.wantRow));
    std::string current = "current " + RecordingView::cell(m.wantCol, m.wantRow);
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), current), view_.calls.end());
  }
}

// The parking cell differs from the old cursor on both axes: a coordinate of 0 becomes 1 and
// another becomes 0, so 0,5 parks at 1,0. The status line takes the focus as the last call, and
// the parked cell is painted in the window colour instead of the cursor's red.
TEST_F(EditorTest, GoEndParksAndHidesTheCursor) {
  const int cases[][4] = {{0, 0, 1, 1}, {7, 5, 0, 0}, {0, 5, 1, 0}, {3, 0, 0, 1}};
  for (const auto& c : cases) {
    make();
    placeCursor(c[0], c[1]);
    editor().goEnd();
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(c[2], c[3]));
    EXPECT_FALSE(state().cursorVisible);
    EXPECT_EQ(view_.calls.back(), "focus");
    EXPECT_EQ(editor().cellFill(c[2], c[3]), CellFill::kWindow);
  }
  // Goes on from the last case, with the cursor hidden at 0,1. Up and down leave it hidden;
  // goRight shows it again.
  editor().goDown();
  EXPECT_FALSE(state().cursorVisible);
  editor().goUp();
  EXPECT_FALSE(state().cursorVisible);
  editor().goRight();
  EXPECT_TRUE(state().cursorVisible);
}

// A Draw step sets the cell under the cursor and then moves. At the focus bound it turns to the
// other axis, forward if there is room and back if not: drawDown at 5,39 goes to 6,39, but at
// 39,39 to 38,39. With no room either way the cursor stays. invertCell steps like drawDown.
TEST_F(EditorTest, DrawStepsTurnAtTheFocusBounds) {
  const Move moves[] = {
      {0, 0, 40, 40, 5, 5, &PictureEditor::drawDown, 5, 6},
      {0, 0, 40, 40, 5, 39, &PictureEditor::drawDown, 6, 39},
      {0, 0, 40, 40, 39, 39, &PictureEditor::drawDown, 38, 39},
      {0, 0, 40, 40, 5, 0, &PictureEditor::drawUp, 6, 0},
      {0, 0, 40, 40, 39, 0, &PictureEditor::drawUp, 38, 0},
      {0, 0, 40, 40, 39, 5, &PictureEditor::drawRight, 39, 6},
      {0, 0, 40, 40, 39, 39, &PictureEditor::drawRight, 39, 38},
      {0, 0, 40, 40, 0, 5, &PictureEditor::drawLeft, 0, 6},
      {0, 0, 40, 40, 0, 39, &PictureEditor::drawLeft, 0, 38},
      {0, 0, 40, 40, 5, 39, &PictureEditor::invertCell, 6, 39},
      {10, 10, 20, 20, 19, 15, &PictureEditor::drawRight, 19, 16},
      {10, 10, 20, 20, 15, 19, &PictureEditor::drawDown, 16, 19},
      // One column wide at column 0: the step back would leave the grid.
      {0, 0, 1, 40, 0, 39, &PictureEditor::drawDown, 0, 39},
      {0, 0, 40, 1, 39, 0, &PictureEditor::drawRight, 39, 0},
  };
  for (const Move& m : moves) {
    make();
    placeCursor(m.col, m.row);
    editor().setFocusBounds("focus", m.left, m.top, m.right, m.bottom);
    // Draw steps do nothing outside Draw mode. drawStart sets no cell itself, so the one cell
    // expected below comes from the step.
    editor().drawStart();
    (editor().*m.command)();
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(m.wantCol, m.wantRow))
        << m.col << "," << m.row << " in " << m.left << "," << m.top << "," << m.right << ","
        << m.bottom;
    EXPECT_EQ(setCells(), (std::vector<std::string>{std::to_string(m.row) + "," +
                                                    std::to_string(m.col)}));
  }
}

TEST_F(EditorTest, InvertTogglesTheCell) {
  editor().drawStart();
  editor().invertCell();
  // The first invert set 0,0 and stepped down to 0,1, so the cursor has to go back up before the
  // second can clear the same cell. Go moves do not leave Draw mode.
  editor().goUp();
  editor().invertCell();
  EXPECT_TRUE(setCells().empty());
  EXPECT_EQ(state().mode, EditorMode::kDraw);
}

TEST_F(EditorTest, CommandsOfAnotherModeDoNothing) {
  const Command idle[] = {
      &PictureEditor::drawUp,       &PictureEditor::drawRight,      &PictureEditor::drawLeft,
      &PictureEditor::drawDown,     &PictureEditor::invertCell,     &PictureEditor::drawEnd,
      &PictureEditor::endClearRegion, &PictureEditor::clearRight,   &PictureEditor::clearDown,
      &PictureEditor::clearSide,    &PictureEditor::clearBottom,    &PictureEditor::endFillRegion,
      &PictureEditor::fillRight,    &PictureEditor::fillDown,       &PictureEditor::fillSide,
      &PictureEditor::fillBottom,   &PictureEditor::endLineRegion,  &PictureEditor::lineTo,
      &PictureEditor::lineRight,    &PictureEditor::lineUnder,
  };
  const Command inFill[] = {
      &PictureEditor::drawUp,    &PictureEditor::endClearRegion, &PictureEditor::clearRight,
      &PictureEditor::clearSide, &PictureEditor::endLineRegion,  &PictureEditor::lineTo,
      &PictureEditor::lineUnder, &PictureEditor::drawEnd,
  };
  // Runs a whole list of commands and demands that nothing changed: state, cells, record count or
  // view. The editor changes the global picture in place, hence the copy taken beforehand.
  auto check = [&](const Command* begin, const Command* end) {
    EditorState before = state();
    Picture cells = picture;
    int count = records();
    view_.calls.clear();
    for (const Command* c = begin; c != end; ++c) (editor().*(*c))();
    EXPECT_EQ(before, state());
    EXPECT_EQ(cells.cells, picture.cells);
    EXPECT_EQ(records(), count);
    EXPECT_TRUE(view_.calls.empty());
  };
  placeCursor(3, 3);
  check(std::begin(idle), std::end(idle));
  // With a Fill region open, the Draw, Clear and Line commands must be just as idle.
  editor().fillStart();
  check(std::begin(inFill), std::end(inFill));
}

// An open region lets Go moves shift the cursor until a region step has been made. After that the
// next Go move only ends the region, so the cursor cannot drift away from the corner the step
// used.
TEST_F(EditorTest, StartsEndAnOpenRegionAndStepsLockTheCursor) {
  placeCursor(2, 2);
  editor().drawStart();
  EXPECT_EQ(state().mode, EditorMode::kDraw);
  editor().fillStart();  // leaves Draw mode
  EXPECT_EQ(state().mode, EditorMode::kFillRegion);
  EXPECT_TRUE(state().regionOpen);
  editor().goRight();  // not stepped yet: the cursor moves
  editor().goDown();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,3");
  // With the anchor at 2,2 and the cursor at 3,3 this fills row 2 from column 2 to 3: the side
  // includes the cursor's column but stops above its row.
  editor().fillSide();
  EXPECT_TRUE(state().regionStepped);
  editor().goRight();  // stepped: the move ends the region instead
  EXPECT_EQ(state().mode, EditorMode::kIdle);
  EXPECT_FALSE(state().regionOpen);
  EXPECT_FALSE(state().regionStepped);
  EXPECT_EQ(state().cursorCol, 3);
  EXPECT_EQ(setCells(), (std::vector<std::string>{"2,2", "2,3"}));

  editor().lineStart();
  // Over an open region drawStart only closes it and goes idle, so a second call is needed to
  // enter Draw mode. From Draw mode, by contrast, fillStart above opened its region at once.
  editor().drawStart();  // ends the Line region
  EXPECT_EQ(state().mode, EditorMode::kIdle);
  EXPECT_FALSE(state().regionOpen);
  editor().drawStart();
  EXPECT_EQ(state().mode, EditorMode::kDraw);
  editor().drawEnd();
  EXPECT_EQ(state().mode, EditorMode::kIdle);
}

TEST_F(EditorTest, ClicksAndJumpsStayOnTheGrid) {
  // Cells of 9 x 9 pixels: the grid is 372 pixels wide, 40 cells take 360.
  editor().mouseDown(5 * 9 + 4, 7 * 9);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "5,7");
  EXPECT_EQ(view_.status, "5,7");
  int count = records();
  // Pixel 365 / 9 would be column 40 and 371 / 9 row 41, both past the last cell. Such clicks and
  // jumps, and a jump to x = 0, move nothing and write no record.
  editor().mouseDown(365, 20);  // the border beyond column 39
  editor().mouseDown(20, 371);
  editor().jumpToMouse(365, 20);
  editor().jumpToMouse(372, 20);  // beyond the grid
  editor().jumpToMouse(0, 20);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "5,7");
  EXPECT_EQ(records(), count);
  // The last pixel that counts: 359 / 9 = 39 on both axes.
  editor().jumpToMouse(359, 359);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "39,39");
  EXPECT_EQ(records(), count + 1);

  // A stepped region: a click on the grid ends it, one on the border does not.
  editor().startClearRegion();
  editor().clearSide();
  editor().mouseDown(365, 20);
  EXPECT_TRUE(state().regionOpen);
  // The click is used up by ending the region: the cursor stays at 39,39 instead of going to the
  // cell clicked.
  editor().mouseDown(20, 20);
  EXPECT_FALSE(state().regionOpen);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "39,39");
}


// One Line To from an anchor to a cursor. When recorded is true, one record is written and the
// region counts as stepped; when it is false, nothing is drawn. An empty cell list together with
// recorded true stands for the cells of longLineCells().
struct LineCase {
  int left, top, right, bottom;  // focus area
  int anchorCol, anchorRow, col, row;
  std::vector<std::string> cells;  // "row,col"
  int wantCol, wantRow;
  bool recorded;
};

// The cells of Line To from 0,0 to 39,13, in exact fractions: the line through the cells'
// top-left corners has the slope 13 / 39; column j (0 to 38, the last column not) holds the
// row at the height of its middle, floor(13 * (2j + 1) / 78), below the cursor's row 13.
std::vector<std::string> longLineCells() {
  std::vector<std::pair<int, int>> cells;
  for (int col = 0; col < 39; ++col) {
    // Integer division gives the floor: columns 0 to 2 give 13/78, 39/78 and 65/78, all row 0, and
    // column 3 gives 91/78, row 1. The line thus drops one row every three columns and ends in row
    // 12 at column 38.
    int row = 13 * (2 * col + 1) / (39 * 2);
    if (row < 13) cells.emplace_back(row, col);
  }
  // Sorted as numbers, row first, to match the order of setCells(); sorting the texts would put
  // row 10 before row 2.
  std::sort(cells.begin(), cells.end());
  std::vector<std::string> texts;
  for (auto [row, col] : cells) texts.push_back(std::to_string(row) + "," + std::to_string(col));
  return texts;
}

// The line stops short of the cursor's own row and column. From 0,0 to 4,2 the middles of the four
// columns lie at heights 0.25, 0.75, 1.25 and 1.75, giving rows 0, 0, 1, 1. A cursor level with
// the anchor on an axis is first nudged one cell, down or right if there is room, else up or left.
// If a nudge fails nothing is drawn, but a column nudge already made stays, as in the last case.
TEST_F(EditorTest, LineToRasterisesFromTheAnchor) {
  const LineCase cases[] = {
      {0, 0, 40, 40, 0, 0, 4, 2, {"0,0", "0,1", "1,2", "1,3"}, 4, 2, true},
      {0, 0, 40, 40, 0, 0, 1, 3, {"0,0", "1,0", "2,0"}, 1, 3, true},
      {0, 0, 40, 40, 0, 3, 3, 0, {"0,2", "1,1", "2,0"}, 3, 0, true},
      {0, 0, 40, 40, 5, 5, 5, 5, {"5,5"}, 6, 6, true},
      {0, 0, 40, 40, 5, 5, 9, 5, {"5,5", "5,6", "5,7", "5,8"}, 9, 6, true},  // row nudged down
      {0, 0, 40, 40, 5, 39, 9, 39, {"38,5", "38,6", "38,7", "38,8"}, 9, 38, true},  // up
      {0, 0, 40, 40, 39, 5, 39, 9, {"5,38", "6,38", "7,38", "8,38"}, 38, 9, true},  // left
      {0, 0, 40, 40, 0, 0, 40 - 1, 13, {}, 39, 13, true},
      {5, 0, 6, 40, 5, 5, 5, 5, {}, 5, 5, false},  // one column wide: no room to nudge
      {0, 5, 40, 6, 5, 5, 5, 5, {}, 6, 5, false},  // the row nudge fails after the column's
  };
  for (const LineCase& c : cases) {
    make();
    placeCursor(c.anchorCol, c.anchorRow);
    editor().setFocusBounds("focus", c.left, c.top, c.right, c.bottom);
    // The anchor is taken from the cursor at this moment, so the cursor may only move to the
    // line's end afterwards.
    editor().lineStart();
    placeCursor(c.col, c.row);
    int before = records();
    editor().lineTo();
    std::string where = RecordingView::cell(c.anchorCol, c.anchorRow) + " to " +
                        RecordingView::cell(c.col, c.row);
    EXPECT_EQ(setCells(), c.cells.empty() && c.recorded ? longLineCells() : c.cells) << where;
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(c.wantCol, c.wantRow))
        << where;
    EXPECT_EQ(records(), before + (c.recorded ? 1 : 0)) << where;
    EXPECT_EQ(state().regionStepped, c.recorded) << where;
  }
}

// Unlike Line To, these two include the end cell: column 5 and row 6, the last ones inside the
// focus area. lineUnder starts again from the anchor 3,4 and not from 5,4 where lineRight left the
// cursor, and ending the region brings the cursor back to the anchor.
TEST_F(EditorTest, LineRightAndUnderReachTheFocusEdges) {
  placeCursor(3, 4);
  editor().setFocusBounds("focus", 0, 0, 6, 7);
  editor().lineStart();
  editor().lineRight();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "5,4");
  EXPECT_EQ(setCells(), (std::vector<std::string>{"4,3", "4,4", "4,5"}));
  editor().lineUnder();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,6");
  EXPECT_EQ(setCells(), (std::vector<std::string>{"4,3", "4,4", "4,5", "5,3", "6,3"}));
  editor().endLineRegion();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,4");
  EXPECT_EQ(state().mode, EditorMode::kIdle);
  EXPECT_FALSE(state().regionOpen);
}

// A list of commands run from a start cell, which becomes the anchor because the lists begin with
// fillStart. The cells are "row,col" texts, and the name identifies the case when it fails.
struct RegionCase {
  const char* name;
  int startCol, startRow;
  std::vector<Command> commands;
  std::vector<std::string> cells;
  int wantCol, wantRow;
};

// The rectangle runs from the anchor up to, but not including, the cursor's column and row. Side
// adds the cursor's column and Bottom its row, each without the other, so the corner under the
// cursor stays clear: at 38,38 with the cursor on 39,39 the two together leave 39,39 unset. A
// cursor on the anchor's row or column makes the rectangle empty, and one above or left of it does
// too.
TEST_F(EditorTest, ClearAndFillTakeTheRectangleFromTheAnchor) {
  using P = PictureEditor;
  const RegionCase cases[] = {
      {"fill end", 2, 2,
       {&P::fillStart, &P::goRight, &P::goRight, &P::goRight, &P::goDown, &P::goDown,
        &P::endFillRegion},
       {"2,2", "2,3", "2,4", "3,2", "3,3", "3,4"}, 5, 4},
      {"fill -> on the anchor's row", 2, 2, {&P::fillStart, &P::fillRight}, {}, 3, 2},
      {"then bottom", 2, 2, {&P::fillStart, &P::fillRight, &P::fillBottom}, {"2,2"}, 3, 2},
      {"then side", 2, 2, {&P::fillStart, &P::fillRight, &P::fillSide}, {}, 3, 2},
      {"side and bottom", 2, 2, {&P::fillStart, &P::fillDown, &P::fillSide}, {"2,2"}, 2, 3},
      {"cursor above the anchor", 5, 5,
       {&P::fillStart, &P::goUp, &P::goLeft, &P::endFillRegion}, {}, 4, 4},
      {"clamped at the edge", 38, 38,
       {&P::fillStart, &P::fillRight, &P::fillRight, &P::fillDown, &P::fillDown, &P::fillSide,
        &P::fillBottom},
       {"38,38", "38,39", "39,38"}, 39, 39},
  };
  for (const RegionCase& c : cases) {
    make();
    placeCursor(c.startCol, c.startRow);
    for (Command command : c.commands) (editor().*command)();
    EXPECT_EQ(setCells(), c.cells) << c.name;
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(c.wantCol, c.wantRow))
        << c.name;
  }
}

TEST_F(EditorTest, ClearStepsClearAndTheRectangleIgnoresTheFocusArea) {
  // Starting from a full picture makes a cleared cell stand out; the count of zeros at the end
  // shows that no other cell was touched.
  picture.cells.fill(1);
  placeCursor(1, 1);
  editor().startClearRegion();
  editor().clearRight();
  editor().clearDown();  // cursor 2,2: clears row 1, column 1
  EXPECT_EQ(picture.at(1, 1), 0);
  EXPECT_EQ(picture.at(1, 2), 1);
  editor().clearBottom();  // rows 1 and 2, column 1
  EXPECT_EQ(picture.at(2, 1), 0);
  EXPECT_EQ(picture.at(2, 2), 1);
  editor().endClearRegion();
  EXPECT_EQ(std::count(picture.cells.begin(), picture.cells.end(), 0), 2);
  EXPECT_EQ(state().mode, EditorMode::kIdle);

  make();
  // The focus area ends at column 9, yet the region at 30,30 is filled whole: the bounds limit
  // cursor steps, not the rectangle.
  editor().setFocusBounds("focus", 0, 0, 10, 10);
  placeCursor(30, 30);
  editor().fillStart();
  placeCursor(32, 31);
  editor().fillSide();
  EXPECT_EQ(setCells(), (std::vector<std::string>{"30,30", "30,31", "30,32"}));
}

TEST_F(EditorTest, RepaintsInTheOrderOfTheCommand) {
  // A 3 x 2 picture keeps the full list of repaints short enough to compare call by call.
  // fillStart repaints the cells row by row except 0,0, which follows once its text is erased; the
  // mark goes to the anchor 1,1 after that.
  make(3, 2);
  placeCursor(1, 1);
  view_.calls.clear();
  editor().fillStart();
  EXPECT_EQ(view_.calls,
            (std::vector<std::string>{"cell 1,0", "cell 2,0", "cell 0,1", "cell 1,1", "cell 2,1",
                                      "current 1,1", "status 1,1", "text 0,0 erase", "cell 0,0",
                                      "text 1,1 mark", "cell 1,1", "status 1,1"}));
  view_.calls.clear();
  // Row 1 is the last, so the cursor cannot move, yet the step still writes the mark again and
  // repaints the whole grid.
  editor().fillDown();
  EXPECT_EQ(view_.calls,
            (std::vector<std::string>{"text 1,1 mark", "cell 1,1", "grid", "current 1,1",
                                      "current 1,1", "status 1,1"}));
  view_.calls.clear();
  editor().endFillRegion();
  EXPECT_EQ(view_.calls,
            (std::vector<std::string>{"text 1,1 erase", "cell 1,1", "grid", "current 1,1",
                                      "current 1,1", "status 1,1"}));
}

// The cursor's red wins over a set cell's navy, and set cells turn gray while a region is open. A
// column past the grid, such as 40, gets no fill.
TEST_F(EditorTest, CellsPaintByRegionAnchorAndCursor) {
  picture.at(0, 5) = 1;
  picture.at(3, 3) = 1;
  placeCursor(3, 3);
  EXPECT_EQ(editor().cellFill(5, 0), CellFill::kNavy);
  EXPECT_EQ(editor().cellFill(6, 0), CellFill::kNone);
  EXPECT_EQ(editor().cellFill(3, 3), CellFill::kRed);
  EXPECT_EQ(editor().cellFill(40, 0), CellFill::kNone);
  editor().fillStart();
  EXPECT_EQ(editor().cellFill(5, 0), CellFill::kGray);
  editor().goRight();  // the anchor shows its mark on white though it is set
  EXPECT_EQ(editor().cellFill(3, 3), CellFill::kNone);
  EXPECT_EQ(editor().cellFill(4, 3), CellFill::kRed);
  // From 4,3 both coordinates are nonzero, so the cursor parks at 0,0.
  editor().goEnd();
  EXPECT_EQ(editor().cellFill(0, 0), CellFill::kWindow);
}

// A tick calls the view only after a key was pressed on the grid. It then puts the grid's current
// cell and the status text back to the cursor and drops the flag, so one key press leads to one
// restore.
TEST_F(EditorTest, GridKeysHideTheCursorUntilTheTimer) {
  placeCursor(4, 4);
  view_.calls.clear();
  editor().timerTick();
  EXPECT_TRUE(view_.calls.empty());
  editor().keyPressedOnGrid();
  editor().timerTick();
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"current 4,4", "status 4,4"}));
  EXPECT_FALSE(state().gridKeyPressed);
}

}  // namespace
