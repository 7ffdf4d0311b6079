// The rules of the picture editor behind the main window: the mode machine, the cursor,
// the anchor and the focus area, every Go, Draw, Line, Clear and Fill command with its
// clamps and steps, the line rasteriser, and File > Undo over the undo journal. It edits
// a Picture (the global picture in the program) and shows its effects through an
// EditorView; it needs no display, so every rule is tested through it directly.
//
// The cursor and the anchor always stay inside the 40 x 40 grid: a click or a Jump on the
// grid's border beyond the last column or row does nothing at all (no move, no record, no
// region end); a step or a record read back that would leave the grid stops on the last
// cell inside; an empty focus area (a picture of width or height 0) keeps the cursor at 0.
#pragma once

#include <string>

#include "tarvo/forms/editor_view.h"
#include "tarvo/forms/undo_journal.h"
#include "tarvo/kun.h"
#include "tarvo/picture.h"

// The change flags of the last decoded undo image, one per picture cell.
extern Picture changeMap;

// The grid's width (or height) in pixels for a cell width (or height): its 40 cells and
// the 12 pixels beyond them: the grid control's size, and where a Jump counts for it.
inline int gridExtent(int cellSide) { return cellSide * Picture::kSide + 12; }

// What the editor copies from the run's options when it is made.
struct EditorSettings {
  int cellHeight = 9;
  int cellWidth = 9;
  int pictureHeight = 0;
  int pictureWidth = 0;
  int decrement = 1;
  int cellClass = 0;
};

// The anchor mark of a cell class (Shift-JIS bytes): "◆" for 1, "咒" for 2, "■" for 3,
// "℃" for every other value.
std::string markFor(int cellClass);

// The editor's state, read by the window and by tests; changed only by the commands.
struct EditorState {
  EditorMode mode = EditorMode::kInitial;
  int cursorCol = 0, cursorRow = 0;
  int anchorCol = 0, anchorRow = 0;
  int focusLeft = 0, focusTop = 0, focusRight = 0, focusBottom = 0;  // right, bottom exclusive
  bool regionOpen = false;
  bool regionStepped = false;
  bool cursorVisible = true;
  bool gridKeyPressed = false;
  int pictureHeight = 0, pictureWidth = 0;
  int cellHeight = 9, cellWidth = 9;

  bool operator==(const EditorState&) const = default;
};

// How a grid cell is filled after the grid drew its background and text.
enum class CellFill { kNone, kNavy, kGray, kRed, kWindow };

class PictureEditor {
 public:
  // edited is the picture the editor edits, fills from xbmBytes, snapshots and writes (the
  // program hands it the global picture), changes the flags of its undo restores (the
  // global changeMap); both outlive the editor. view is told of every visible change. The
  // constructor runs resetEditor, so the journal's files are made in the current directory.
  PictureEditor(EditorView& view, const EditorSettings& settings, Picture& edited,
                Picture& changes);

  const EditorState& state() const { return state_; }
  Kun& kun() { return kun_; }
  const Picture& picture() const { return picture_; }
  const std::string& mark() const { return mark_; }
  const UndoJournal& journal() const { return journal_; }

  // The start state: the focus area the whole picture, the cursor and anchor at 0,0,
  // the initial mode, the picture from xbmBytes, every cell marked changed, the journal's
  // two files created, the status line "0,0", "tarvo.csv" recorded (stampCsvFile).
  void resetEditor();

  // What the window paints over a cell (the last fill wins).
  CellFill cellFill(int col, int row) const;

  // Window events.
  void mouseDown(int x, int y);      // x, y: pixels from the grid's client origin
  void jumpToMouse(int x, int y);    // the pointer, in pixels from the grid's client origin
  void keyPressedOnGrid();           // a key reached the focused grid
  void timerTick();                  // the cursor comes back after grid keys

  // Status line and focus area.
  void showCursorPosition();
  // Takes the bounds as given (the Focus dialog clamped them) and shows text.
  void setFocusBounds(const std::string& text, int left, int top, int right, int bottom);
  // The erase text into the old anchor's cell, the mark into the new one's; both repainted.
  void moveAnchor(int col, int row);
  // Repaints the focus area (but the anchor of an open region), then shows the cursor.
  void repaintFocusArea();
  // Every change flag of the picture's rows and columns to 1.
  void markAllChanged();

  // Go.
  void corner();
  void diagonal();
  void goEnd();  // also gives the status line the focus
  void goUp();
  void goDown();
  void goLeft();
  void goRight();
  // Draw.
  void drawStart();
  void drawEnd();
  void invertCell();
  void drawUp();
  void drawRight();
  void drawLeft();
  void drawDown();
  // Opens a region of mode (Clear, Fill, Undo's or Line) at the cursor, or ends the open
  // one by its mode.
  void startRegion(EditorMode mode);
  void startUndoRegion() { startRegion(EditorMode::kUndoRegion); }
  // Line.
  void endLineRegion();
  void lineStart();
  void lineTo();
  void lineRight();
  void lineUnder();
  // Clear.
  void endClearRegion();
  void startClearRegion() { startRegion(EditorMode::kClearRegion); }
  void clearRight();
  void clearDown();
  void clearSide();
  void clearBottom();
  // Fill.
  void endFillRegion();
  void fillStart();
  void fillRight();
  void fillDown();
  void fillSide();
  void fillBottom();
  // File > Undo; false when a record could not be read back.
  bool undo();

 private:
  // Staging of the undo record: the state before the command, then the kind and the
  // cursor after, and the write.
  void stage(bool withAnchor, bool withImage);
  void push(UndoKind kind);
  // The mode of the record read back last (any byte value).
  EditorMode previousMode() const { return static_cast<EditorMode>(staged_.previousMode); }

  void endRegionByMode();
  bool regionBlocksMove() const { return state_.regionOpen && state_.regionStepped; }
  // The cursor shown again at its cell, with its position in the status line.
  void showCursor();
  void repaintGrid();
  // A Draw command: the cell set (or inverted), then the step.
  void draw(int stepCol, int stepRow, bool invert);
  void drawStep(int stepCol, int stepRow);
  void clearOrFillStep(EditorMode mode, int stepCol, int stepRow, int extraCol, int extraRow);
  void endClearOrFill(EditorMode mode);
  void setRectangle(int rowBound, int colBound, unsigned char value);
  void lineToEdge(bool right);
  void goStep(int stepCol, int stepRow, bool showsCursor);
  void moveCursorTo(int col, int row);
  // A click's move: the cursor staged and moved to the cell under pixel x, y (cell sizes
  // above 0). False when the pixel lies past the last cell or an open region ends instead.
  bool moveCursorToPixel(int x, int y);
  void rasterizeByColumn(double slope, double intercept, int colLow, int colHigh, int rowLow,
                         int rowHigh);
  void rasterizeByRow(double slope, double intercept, int colLow, int colHigh, int rowLow,
                      int rowHigh);

  // File > Undo's reading and the restores by kind.
  bool popUndo();
  void restoreSnapshot();
  void undoClearStep() { restoreSnapshot(); }
  void undoDrawStep();
  void undoRegionEnd();
  void undoFillStep() { restoreSnapshot(); }
  void undoCursorMove();
  void undoLineStep() { restoreSnapshot(); }
  void undoRegionStart();
  void decodeSnapshot();

  EditorView& view_;
  Picture& picture_;
  Picture& changeMap_;
  EditorState state_;
  std::string mark_;
  const std::string eraseText_ = " ";
  int decrement_;
  Kun kun_;
  UndoJournal journal_;
  UndoHeader staged_;
  bool stagedImage_ = false;
  KunImage snapshot_{};
};
