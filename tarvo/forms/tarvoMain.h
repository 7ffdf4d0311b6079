// The main window of tarvo: the 40 x 40 cell grid of the picture, the status line under
// it, the menu bar and the 1000 ms watch on tarvo.csv. The editing rules live in
// PictureEditor; the window forwards its menu items and events to it, paints what the
// editor says, and runs the File, Setting and Help commands itself. Its one instance,
// Form1, is the application's main window: closing it ends the program.
//
// A caller creates it once currentOptions is set (it copies the cell size, picture size,
// cell class and decrement from there) and hands it the dialogs once they exist
// (setDialogs); the dialogs report to it through the narrow interfaces of form_links.h.
#pragma once

#include <string>

#include "platform/widgets/application.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/timer.h"
#include "tarvo/forms/form_links.h"
#include "tarvo/forms/picture_editor.h"
#include "tarvo/forms/picture_exports.h"

// The window's outer size by the design's tables for a cell class and cell width: the
// table of the cell widths 0 to 16 for cell classes 1 and 3 (0 by 0 beyond it), fixed
// sizes for the other classes. The window takes it where it holds the grid, the status
// line and the menu bar, and grows just enough where it does not.
struct WindowSize {
  int width = 0, height = 0;
};
WindowSize tableWindowSize(int cellClass, int cellWidth);

// The dialogs that the main window shows from its Setting and Help menus, and the Weight
// dialog's refills that its CSV commands and its watch ask for. Each may be null: its
// command then does nothing.
struct WindowDialogs {
  widgets::TForm* focus = nullptr;
  widgets::TForm* weight = nullptr;
  widgets::TForm* version = nullptr;
  WeightRefill* weightRefill = nullptr;
};

class TForm1 : public widgets::TForm, public StatusLine, public FocusArea {
 public:
  explicit TForm1(widgets::TComponent* owner);
  ~TForm1() override;

  // The dialogs outlive every command of the window that uses them.
  void setDialogs(const WindowDialogs& dialogs) { dialogs_ = dialogs; }

  // The status line shows text (the pick text's name after a pick).
  void setStatusText(const std::string& text) override;
  // The focus area becomes left..right-1 by top..bottom-1 (already clamped by the Focus
  // dialog) and the status line shows text; nothing moves or is repainted.
  void setFocusBounds(const std::string& text, int left, int top, int right,
                      int bottom) override;

  PictureEditor& editor() { return *editor_; }

  widgets::TStringGrid* StringGrid1;
  widgets::TEdit* Edit1;
  widgets::TMainMenu* MainMenu1;
  widgets::TTimer* Timer1;

  widgets::TMenuItem *File1, *CSV1, *Decrement1, *KUN1, *Text1, *Undo1, *XBM1, *N17, *Exit1,
      *Expand1, *Fullswing1;
  widgets::TMenuItem *Go1, *Corner1, *Diagonal1, *End1, *Jump1, *N1, *Up1, *N2, *N3, *Down1;
  widgets::TMenuItem *Draw1, *End2, *Start1, *N4, *Invert1, *N5, *Up2, *N6, *N7, *Down2;
  widgets::TMenuItem *Line1, *End5, *Start4, *N15, *To1, *N16, *Right1, *Under1;
  widgets::TMenuItem *Clear1, *End3, *Start2, *N8, *N9, *Down3, *N10, *Side1, *Bottom1;
  widgets::TMenuItem *Fill1, *End4, *Start3, *N12, *N13, *N11, *N14, *Side3, *Side2;
  widgets::TMenuItem *Setting1, *Focus1, *Weight1;
  widgets::TMenuItem *Help1, *PDF1, *Version1;

  // Events.
  void StringGrid1DrawCell(widgets::TObject* sender, int col, int row, widgets::TRect rect,
                           widgets::TGridDrawState state);
  void StringGrid1MouseDown(widgets::TObject* sender, widgets::TMouseButton button,
                            widgets::TShiftState shift, int x, int y);
  void FormKeyDown(widgets::TObject* sender, widgets::WORD& key, widgets::TShiftState shift);
  void Timer1Timer(widgets::TObject* sender);

  // File.
  void CSV1Click(widgets::TObject* sender);
  void Decrement1Click(widgets::TObject* sender);
  void KUN1Click(widgets::TObject* sender);
  void Text1Click(widgets::TObject* sender);
  void Undo1Click(widgets::TObject* sender);
  void XBM1Click(widgets::TObject* sender);
  void Exit1Click(widgets::TObject* sender);
  void Expand1Click(widgets::TObject* sender);
  void Fullswing1Click(widgets::TObject* sender);
  // Go.
  void Corner1Click(widgets::TObject* sender);
  void Diagonal1Click(widgets::TObject* sender);
  void End1Click(widgets::TObject* sender);
  void Jump1Click(widgets::TObject* sender);
  void Up1Click(widgets::TObject* sender);
  void N2Click(widgets::TObject* sender);
  void N3Click(widgets::TObject* sender);
  void Down1Click(widgets::TObject* sender);
  // Draw.
  void End2Click(widgets::TObject* sender);
  void Start1Click(widgets::TObject* sender);
  void Invert1Click(widgets::TObject* sender);
  void Up2Click(widgets::TObject* sender);
  void N6Click(widgets::TObject* sender);
  void N7Click(widgets::TObject* sender);
  void Down2Click(widgets::TObject* sender);
  // Line.
  void End5Click(widgets::TObject* sender);
  void Start4Click(widgets::TObject* sender);
  void To1Click(widgets::TObject* sender);
  void Right1Click(widgets::TObject* sender);
  void Under1Click(widgets::TObject* sender);
  // Clear.
  void End3Click(widgets::TObject* sender);
  void Start2Click(widgets::TObject* sender);
  void N9Click(widgets::TObject* sender);
  void Down3Click(widgets::TObject* sender);
  void Side1Click(widgets::TObject* sender);
  void Bottom1Click(widgets::TObject* sender);
  // Fill.
  void End4Click(widgets::TObject* sender);
  void Start3Click(widgets::TObject* sender);
  void N13Click(widgets::TObject* sender);
  void N11Click(widgets::TObject* sender);
  void Side3Click(widgets::TObject* sender);
  void Side2Click(widgets::TObject* sender);
  // Setting and Help.
  void Focus1Click(widgets::TObject* sender);
  void Weight1Click(widgets::TObject* sender);
  void PDF1Click(widgets::TObject* sender);
  void Version1Click(widgets::TObject* sender);

 private:
  // The application object that owns the window (the program's one in the program).
  widgets::TApplication* application() const;
  void buildControls();
  void buildMenu();
  void applySizes(const EditorSettings& settings);
  // The weights repaired after CSV or Decrement wrote them; "NO_CSV" and the window closed
  // when the repair fails. The Weight dialog is refilled either way.
  void repairCsv();

  // Owned by the form as its last component, so it goes before the grid it paints.
  PictureEditor* editor_ = nullptr;
  PictureExports* exports_ = nullptr;
  WindowDialogs dialogs_;
};

// The program's one main window; null when there is none.
extern TForm1* Form1;

// The watch on tarvo.csv: true when the file cannot be opened or differs from the program's
// record of it (csvFileAge and the finer stamp, which then take the file as it is). The
// program's own writes record the file, so only outside changes and a vanished file are
// seen, any outside change at the next tick.
bool tarvoCsvTouched();
