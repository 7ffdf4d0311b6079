#include "tarvo/forms/picture_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "platform/file_system.h"

#include "tarvo/forms/tests/editor_fixture.h"

namespace {

using Command = void (PictureEditor::*)();

TEST_F(EditorTest, StartsAtTheTopLeftWithTwoEmptyUndoFiles) {
  putFile("serial.txt", "41\r\n");
  make();
  EXPECT_EQ(view_.status, "0,0");
  EXPECT_EQ(state().mode, 6);
  EXPECT_EQ(state().focusRight, 40);
  EXPECT_EQ(state().focusBottom, 40);
  EXPECT_FALSE(state().regionOpen);
  const std::regex name("und(\\d+)-\\d+-\\d+\\.bin");
  std::smatch first, second;
  std::string records = editor().journal().name(UndoJournal::kRecordFile);
  std::string snapshots = editor().journal().name(UndoJournal::kSnapshotFile);
  ASSERT_TRUE(std::regex_match(records, first, name)) << records;
  ASSERT_TRUE(std::regex_match(snapshots, second, name)) << snapshots;
  EXPECT_EQ(first[1], "42");
  EXPECT_EQ(second[1], "43");
  EXPECT_TRUE(platform::fileExists(records));
  EXPECT_EQ(recordFile(), "");
  EXPECT_EQ(snapshotFile(), "");
  EXPECT_TRUE(editor().undo());
  EXPECT_EQ(recordFile(), "");
  EXPECT_EQ(changeMap.at(39, 39), 1);
}

TEST_F(EditorTest, MarksFollowTheCellClass) {
  EXPECT_EQ(markFor(0), "\x81\x8e");
  EXPECT_EQ(markFor(1), "\x81\x9f");
  EXPECT_EQ(markFor(2), "\x99\xee");
  EXPECT_EQ(markFor(3), "\x81\xa1");
  EXPECT_EQ(markFor(7), "\x81\x8e");
}

TEST_F(EditorTest, StartsFromTheXbmBytesOfThePictureSize) {
  xbmBytes.fill(0);
  xbmBytes[0] = 0x05;  // row 0: cells 0 and 2
  xbmBytes[2] = 0x01;  // row 1: cell 0 (10 columns, 2 bytes a row)
  make(10, 3);
  EXPECT_EQ(setCells(), (std::vector<std::string>{"0,0", "0,2", "1,0"}));
  EXPECT_EQ(changeMap.at(2, 9), 1);
  EXPECT_EQ(changeMap.at(3, 0), 0);
  EXPECT_EQ(changeMap.at(0, 10), 0);
}

struct Move {
  int left, top, right, bottom;  // focus area
  int col, row;                  // cursor before
  Command command;
  int wantCol, wantRow;
};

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
    int before = records();
    (editor().*m.command)();
    EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow),
              RecordingView::cell(m.wantCol, m.wantRow))
        << m.col << "," << m.row << " in " << m.left << "," << m.top << "," << m.right << ","
        << m.bottom;
    EXPECT_EQ(records(), before + 1);
    EXPECT_EQ(view_.status, RecordingView::cell(m.wantCol, m.wantRow));
    std::string current = "current " + RecordingView::cell(m.wantCol, m.wantRow);
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), current), view_.calls.end());
  }
}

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
  editor().goDown();
  EXPECT_FALSE(state().cursorVisible);
  editor().goUp();
  EXPECT_FALSE(state().cursorVisible);
  editor().goRight();
  EXPECT_TRUE(state().cursorVisible);
}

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
  editor().goUp();
  editor().invertCell();
  EXPECT_TRUE(setCells().empty());
  EXPECT_EQ(state().mode, 2);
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
  editor().fillStart();
  check(std::begin(inFill), std::end(inFill));
}

TEST_F(EditorTest, StartsEndAnOpenRegionAndStepsLockTheCursor) {
  placeCursor(2, 2);
  editor().drawStart();
  EXPECT_EQ(state().mode, 2);
  editor().fillStart();  // leaves Draw mode
  EXPECT_EQ(state().mode, 4);
  EXPECT_TRUE(state().regionOpen);
  editor().goRight();  // not stepped yet: the cursor moves
  editor().goDown();
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "3,3");
  editor().fillSide();
  EXPECT_TRUE(state().regionStepped);
  editor().goRight();  // stepped: the move ends the region instead
  EXPECT_EQ(state().mode, 0);
  EXPECT_FALSE(state().regionOpen);
  EXPECT_FALSE(state().regionStepped);
  EXPECT_EQ(state().cursorCol, 3);
  EXPECT_EQ(setCells(), (std::vector<std::string>{"2,2", "2,3"}));

  editor().lineStart();
  editor().drawStart();  // ends the Line region
  EXPECT_EQ(state().mode, 0);
  EXPECT_FALSE(state().regionOpen);
  editor().drawStart();
  EXPECT_EQ(state().mode, 2);
  editor().drawEnd();
  EXPECT_EQ(state().mode, 0);
}

TEST_F(EditorTest, ClicksAndJumpsStayOnTheGrid) {
  // Cells of 9 x 9 pixels: the grid is 372 pixels wide, 40 cells take 360.
  editor().mouseDown(5 * 9 + 4, 7 * 9);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "5,7");
  EXPECT_EQ(view_.status, "5,7");
  int count = records();
  editor().mouseDown(365, 20);  // the border beyond column 39
  editor().mouseDown(20, 371);
  editor().jumpToMouse(365, 20);
  editor().jumpToMouse(372, 20);  // beyond the grid
  editor().jumpToMouse(0, 20);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "5,7");
  EXPECT_EQ(records(), count);
  editor().jumpToMouse(359, 359);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "39,39");
  EXPECT_EQ(records(), count + 1);

  // A stepped region: a click on the grid ends it, one on the border does not.
  editor().startClearRegion();
  editor().clearSide();
  editor().mouseDown(365, 20);
  EXPECT_TRUE(state().regionOpen);
  editor().mouseDown(20, 20);
  EXPECT_FALSE(state().regionOpen);
  EXPECT_EQ(RecordingView::cell(state().cursorCol, state().cursorRow), "39,39");
}

}  // namespace
