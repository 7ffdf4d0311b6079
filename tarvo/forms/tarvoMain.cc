#include "tarvo/forms/tarvoMain.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/error_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"
#include "platform/widgets/application.h"
#include "platform/widgets/display.h"
#include "tarvo/expand_kun.h"
#include "tarvo/forms/Version.h"
#include "tarvo/parse_options.h"
#include "tarvo/win_main.h"

using namespace widgets;

TForm1* Form1 = nullptr;

namespace {

constexpr int kGridCells = Picture::kSide;
constexpr int kStatusHeight = 20;

// The outer sizes of the cell classes 1 and 3, indexed by the cell width.
constexpr std::array<int, 17> kHeights = {216, 216, 216, 216, 216, 256, 296, 376, 398,
                                          438, 478, 518, 558, 598, 638, 678, 718};
constexpr std::array<int, 17> kWidths = {180, 180, 180, 180, 180, 220, 260, 300, 340,
                                         380, 420, 460, 500, 540, 580, 620, 660};

// One menu item of the design: caption, shortcut, help topic and handler (none for a
// separator line).
struct ItemDesign {
  // Both the field and the handler are pointers to members, so the table names no particular form;
  // buildMenu applies them to its own object.
  TMenuItem* TForm1::*item;
  const char* caption;
  TShortCut shortCut;
  int helpContext;
  void (TForm1::*onClick)(TObject*);
};

struct MenuDesign {
  TMenuItem* TForm1::*menu;
  const char* caption;
  int helpContext;
  std::vector<ItemDesign> items;
};

// The letter must be a capital: the virtual key codes of the letter keys equal the ASCII capitals,
// while small letters have the codes of other keys.
constexpr TShortCut ctrl(char letter) { return ShortCut(static_cast<WORD>(letter), ssCtrl); }

const std::vector<MenuDesign>& menuDesign() {
  // The order here is the order on the screen. Field names are numbered across the menus and do
  // not always match the captions, so go by the row when rewiring: End2 is Draw's End, End5 is
  // Line's, and Side2 carries the caption Bottom.
  static const std::vector<MenuDesign> design = {
      {&TForm1::File1, "&File", 106,
       {{&TForm1::CSV1, "CSV", 0, 106, &TForm1::CSV1Click},
        {&TForm1::Decrement1, "Decrement", 0, 111, &TForm1::Decrement1Click},
        {&TForm1::KUN1, "&KUN", 0, 106, &TForm1::KUN1Click},
        {&TForm1::Text1, "Text", 0, 106, &TForm1::Text1Click},
        {&TForm1::Undo1, "Undo", ctrl('T'), 106, &TForm1::Undo1Click},
        {&TForm1::XBM1, "&XBM", 0, 106, &TForm1::XBM1Click},
        {&TForm1::N17, "-", 0, 0, nullptr},
        {&TForm1::Exit1, "Exit", ctrl('Q'), 106, &TForm1::Exit1Click},
        {&TForm1::Expand1, "Expand", 0, 106, &TForm1::Expand1Click},
        {&TForm1::Fullswing1, "Full-swing", 0, 106, &TForm1::Fullswing1Click}}},
      {&TForm1::Go1, "&Go", 104,
       {{&TForm1::Corner1, "Corner", 0, 104, &TForm1::Corner1Click},
        {&TForm1::Diagonal1, "Diagonal", 0, 104, &TForm1::Diagonal1Click},
        {&TForm1::End1, "End", 0, 0, &TForm1::End1Click},
        {&TForm1::Jump1, "Jump", ctrl('Z'), 104, &TForm1::Jump1Click},
        {&TForm1::N1, "-", 0, 0, nullptr},
        {&TForm1::Up1, "Up", ctrl('E'), 0, &TForm1::Up1Click},
        {&TForm1::N2, "->", ctrl('D'), 0, &TForm1::N2Click},
        {&TForm1::N3, "<-", ctrl('S'), 0, &TForm1::N3Click},
        {&TForm1::Down1, "Down", ctrl('X'), 0, &TForm1::Down1Click}}},
      {&TForm1::Draw1, "&Draw", 105,
       {{&TForm1::End2, "End", ctrl('R'), 0, &TForm1::End2Click},
        {&TForm1::Start1, "Start", ctrl('Y'), 0, &TForm1::Start1Click},
        {&TForm1::N4, "-", 0, 0, nullptr},
        {&TForm1::Invert1, "Invert", ShortCut(VK_INSERT, 0), 105, &TForm1::Invert1Click},
        {&TForm1::N5, "-", 0, 0, nullptr},
        {&TForm1::Up2, "Up", ctrl('U'), 0, &TForm1::Up2Click},
        {&TForm1::N6, "->", ctrl('J'), 0, &TForm1::N6Click},
        {&TForm1::N7, "<-", ctrl('H'), 0, &TForm1::N7Click},
        {&TForm1::Down2, "Down", ctrl('N'), 0, &TForm1::Down2Click}}},
      {&TForm1::Line1, "Li&ne", 107,
       {{&TForm1::End5, "End", ctrl('F'), 0, &TForm1::End5Click},
        {&TForm1::Start4, "Start", ctrl('P'), 0, &TForm1::Start4Click},
        {&TForm1::N15, "-", 0, 0, nullptr},
        {&TForm1::To1, "To", ctrl('I'), 107, &TForm1::To1Click},
        {&TForm1::N16, "-", 0, 0, nullptr},
        {&TForm1::Right1, "&Right", 0, 0, &TForm1::Right1Click},
        {&TForm1::Under1, "&Under", 0, 0, &TForm1::Under1Click}}},
      {&TForm1::Clear1, "&Clear", 108,
       {{&TForm1::End3, "End", ctrl('W'), 0, &TForm1::End3Click},
        {&TForm1::Start2, "Start", ctrl('B'), 0, &TForm1::Start2Click},
        {&TForm1::N8, "-", 0, 0, nullptr},
        {&TForm1::N9, "->", ctrl('G'), 0, &TForm1::N9Click},
        {&TForm1::Down3, "Down", ctrl('V'), 0, &TForm1::Down3Click},
        {&TForm1::N10, "-", 0, 0, nullptr},
        {&TForm1::Side1, "S&ide", 0, 0, &TForm1::Side1Click},
        {&TForm1::Bottom1, "&Bottom", 0, 0, &TForm1::Bottom1Click}}},
      {&TForm1::Fill1, "Fi&ll", 109,
       {{&TForm1::End4, "End", ctrl('M'), 0, &TForm1::End4Click},
        {&TForm1::Start3, "Start", ctrl('L'), 0, &TForm1::Start3Click},
        {&TForm1::N12, "-", 0, 0, nullptr},
        {&TForm1::N13, "->", ctrl('O'), 0, &TForm1::N13Click},
        {&TForm1::N11, "Down", ctrl('K'), 0, &TForm1::N11Click},
        {&TForm1::N14, "-", 0, 0, nullptr},
        {&TForm1::Side3, "Sid&e", 0, 0, &TForm1::Side3Click},
        {&TForm1::Side2, "Botto&m", 0, 0, &TForm1::Side2Click}}},
      {&TForm1::Setting1, "&Setting", 103,
       {{&TForm1::Focus1, "F&ocus", 0, 110, &TForm1::Focus1Click},
        {&TForm1::Weight1, "&Weight", 0, 0, &TForm1::Weight1Click}}},
      {&TForm1::Help1, "&Help", 103,
       {{&TForm1::PDF1, "PDF", 0, 103, &TForm1::PDF1Click},
        {&TForm1::Version1, "&Version", ShortCut(VK_F1, 0), 103, &TForm1::Version1Click}}},
  };
  return design;
}

EditorSettings settingsFromOptions() {
  EditorSettings settings;
  // Without options the defaults of EditorSettings stand: cells of 9 x 9 pixels, a picture of 0 x
  // 0, decrement 1 and cell class 0.
  if (currentOptions == nullptr) return settings;
  settings.cellHeight = currentOptions->cellHeight;
  settings.cellWidth = currentOptions->cellWidth;
  settings.pictureHeight = currentOptions->pictureHeight;
  settings.pictureWidth = currentOptions->pictureWidth;
  settings.decrement = currentOptions->decrement;
  settings.cellClass = currentOptions->cellClass;
  return settings;
}

// The grid font's size in points by cell class (class 1 follows the cell width, at least
// one point).
int gridFontSize(int cellClass, int cellWidth) {
  switch (cellClass) {
    // A cell 9 pixels wide gets 4 points; widths of 6 and less all end at 1, where the subtraction
    // alone could reach zero or below.
    case 1: return std::max(cellWidth - 5, 1);
    case 2: return 13;
    case 3: return 6;
    default: return 16;
  }
}

TColor colorOf(CellFill fill) {
  switch (fill) {
    case CellFill::kNavy: return clNavy;
    case CellFill::kGray: return clGray;
    case CellFill::kRed: return clRed;
    // kWindow ends here, and so would kNone; StringGrid1DrawCell returns on kNone before it asks
    // for a colour.
    default: return clWindow;
  }
}

// The editor of the window, with the grid and the status line as its view.
class GridView : public TComponent, public EditorView {
 public:
  GridView(TForm1& form, const EditorSettings& settings)
      : TComponent(&form),
        form_(form),
        editor_(*this, settings, picture, changeMap),
        exports_(editor_, *this) {}

  PictureEditor& editor() { return editor_; }
  PictureExports& exports() { return exports_; }

  void setCellText(int col, int row, const std::string& text) override {
    form_.StringGrid1->setCells(col, row, text);
  }
  void repaintCell(int col, int row) override { form_.StringGrid1->InvalidateCell(col, row); }
  void repaintGrid() override { form_.StringGrid1->Invalidate(); }
  void setCurrentCell(int col, int row) override {
    form_.StringGrid1->setCol(col);
    form_.StringGrid1->setRow(row);
  }
  void setStatusText(const std::string& text) override { form_.setStatusText(text); }
  void focusStatusLine() override { form_.Edit1->SetFocus(); }

 private:
  TForm1& form_;
  PictureEditor editor_;
  PictureExports exports_;
};

}  // namespace

TApplication* TForm1::application() const {
  // Prefers the application that owns this form; when the owner is null or of another type, the
  // global one is used.
  auto* owner = dynamic_cast<TApplication*>(Owner());
  return owner != nullptr ? owner : Application();
}

WindowSize tableWindowSize(int cellClass, int cellWidth) {
  switch (cellClass) {
    case 1:
    case 3: {
      if (cellWidth < 0 || cellWidth >= static_cast<int>(kWidths.size())) return {};
      return {kWidths[cellWidth], kHeights[cellWidth]};
    }
    case 2: return {420, 478};
    default: return {380, 438};
  }
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  EditorSettings settings = settingsFromOptions();
  buildControls();
  buildMenu();
  applySizes(settings);
  auto* view = new GridView(*this, settings);
  editor_ = &view->editor();
  exports_ = &view->exports();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::buildControls() {
  setCaption("Tarvo");
  setBorderIcons(biSystemMenu | biMinimize);
  setBorderStyle(bsSingle);
  setColor(clBtnFace);
  Font()->setName(kPGothic);
  Font()->setHeight(-12);
  // With key preview the form gets a key before the focused control does, which is how FormKeyDown
  // learns of keys meant for the grid.
  setKeyPreview(true);
  setPosition(poScreenCenter);
  setHelpContext(103);
  OnKeyDown = [this](TObject* sender, WORD& key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };

  StringGrid1 = new TStringGrid(this);
  StringGrid1->setColor(clWhite);
  // The grid has 40 x 40 cells whatever the picture's size; the editor's focus area limits where
  // the cursor may work.
  StringGrid1->setColCount(kGridCells);
  StringGrid1->setRowCount(kGridCells);
  StringGrid1->setFixedCols(0);
  StringGrid1->setFixedRows(0);
  StringGrid1->setOptions(0);
  StringGrid1->Font()->setName(kPGothic);
  // A provisional height: applySizes sets the size again from the cell class before the
  // constructor ends.
  StringGrid1->Font()->setHeight(-21);
  StringGrid1->Font()->setColor(clGreen);
  StringGrid1->Font()->setBold(true);
  StringGrid1->OnDrawCell = [this](TObject* sender, int col, int row, TRect rect,
                                   TGridDrawState state) {
    StringGrid1DrawCell(sender, col, row, rect, state);
  };
  StringGrid1->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift,
                                    int x, int y) {
    StringGrid1MouseDown(sender, button, shift, x, y);
  };

  Edit1 = new TEdit(this);
  Edit1->setAutoSize(false);
  Edit1->setBorderStyle(bsNone);
  setSystemFont(Edit1);
  // A starting text only; resetting the editor during its construction replaces it with "0,0".
  Edit1->setText("39,39");

  Timer1 = new TTimer(this);
  Timer1->setInterval(1000);
  Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
}

void TForm1::buildMenu() {
  MainMenu1 = new TMainMenu(this);
  for (const MenuDesign& menuOfBar : menuDesign()) {
    // The parent goes to the constructor and nothing is added afterwards, so the loops must create
    // the items in the order of the table.
    auto* menu = new TMenuItem(MainMenu1->Items());
    menu->setCaption(menuOfBar.caption);
    menu->setHelpContext(menuOfBar.helpContext);
    // The dot binds tighter than ->*, so this stores the new item in the field of this form that
    // menuOfBar.menu selects.
    this->*menuOfBar.menu = menu;
    for (const ItemDesign& design : menuOfBar.items) {
      auto* item = new TMenuItem(menu);
      item->setCaption(design.caption);
      item->setShortCut(design.shortCut);
      item->setHelpContext(design.helpContext);
      if (design.onClick != nullptr) {
        // The handler pointer is copied into the closure, so a click does not go back to the
        // design entry; the form is held by plain pointer and must outlive its items.
        item->OnClick = [this, onClick = design.onClick](TObject* sender) {
          (this->*onClick)(sender);
        };
      }
      this->*design.item = item;
    }
  }
  setMenu(MainMenu1);
}

// The table's size wherever it holds the grid, the status line and the menu bar (whose
// rows the layer wraps to the width); otherwise just large enough, never below the table.
void TForm1::applySizes(const EditorSettings& settings) {
  int gridWidth = gridExtent(settings.cellWidth);
  int gridHeight = gridExtent(settings.cellHeight);
  WindowSize table = tableWindowSize(settings.cellClass, settings.cellWidth);
  setWidth(std::max(table.width, gridWidth + 2 * kFrameSide));
  setHeight(table.height);
  if (ClientHeight() < gridHeight + kStatusHeight) setClientHeight(gridHeight + kStatusHeight);
  StringGrid1->Font()->setSize(gridFontSize(settings.cellClass, settings.cellWidth));
  StringGrid1->Font()->setBold(true);
  StringGrid1->setDefaultColWidth(settings.cellWidth);
  StringGrid1->setDefaultRowHeight(settings.cellHeight);
  StringGrid1->setBounds(0, 0, gridWidth, gridHeight);
  Edit1->setBounds(0, gridHeight, gridWidth, kStatusHeight);
}

void TForm1::setStatusText(const std::string& text) { Edit1->setText(text); }

// Forwards the bounds without a check. The caller must have clamped them to the grid, with right
// and bottom one past the last cell.
void TForm1::setFocusBounds(const std::string& text, int left, int top, int right,
                            int bottom) {
  editor_->setFocusBounds(text, left, top, right, bottom);
}

void TForm1::StringGrid1DrawCell(TObject*, int col, int row, TRect rect, TGridDrawState) {
  CellFill fill = editor_->cellFill(col, row);
  // Returning early leaves the background and text that the grid has already drawn in this cell.
  if (fill == CellFill::kNone) return;
  StringGrid1->Canvas()->Brush()->Color = colorOf(fill);
  StringGrid1->Canvas()->FillRect(rect);
}

void TForm1::StringGrid1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y) {
  editor_->mouseDown(x, y);
}

void TForm1::FormKeyDown(TObject*, WORD&, TShiftState) {
  // Only notes that a key arrived and leaves the key value alone, so the key goes on to its normal
  // handling. Keys typed in the status line do not count.
  if (StringGrid1->Focused()) editor_->keyPressedOnGrid();
}

void TForm1::Timer1Timer(TObject*) {
  editor_->timerTick();
  WeightRefill* weights = dialogs_.weightRefill;
  if (!tarvoCsvTouched() || weights == nullptr || currentOptions == nullptr) return;
  if (weights->preparePick(kTarvoCsv, *currentOptions).code == RunResult::UNPICKED) return;
  writeErrorText("tarvoCsvTouched(): pc.code != UNPICKED");
  application()->Terminate();
}

bool tarvoCsvTouched() {
  if (!platform::TextIn(kTarvoCsv).isOpen()) return true;
  return restampCsvFile();
}

// File.

void TForm1::repairCsv() {
  bool repaired = currentOptions != nullptr && editWeights(kTarvoCsv, *currentOptions);
  if (dialogs_.weightRefill != nullptr) dialogs_.weightRefill->loadCsv();
  // After the dialog's refill, whose own report of the same fault it replaces.
  if (repaired) return;
  writeErrorText("NO_CSV");
  Close();
}

// A weights file that could not be written is told and left as it was: no repair of the
// old one, and the window stays with its picture.
void TForm1::CSV1Click(TObject*) {
  if (exports_->writeCsv()) repairCsv();
}

void TForm1::Decrement1Click(TObject*) {
  if (exports_->writeDecrementedCsv()) repairCsv();
}

void TForm1::KUN1Click(TObject*) { exports_->writeKun(); }

void TForm1::Text1Click(TObject*) { exports_->writeText(); }

void TForm1::Undo1Click(TObject*) { editor_->undo(); }

void TForm1::XBM1Click(TObject*) { exports_->writeXbm(); }

void TForm1::Exit1Click(TObject*) { Close(); }

void TForm1::Expand1Click(TObject*) {
  // A false result keeps the window open, with the picture still in the editor; Full-swing below
  // closes it in every case.
  if (expandKun("tarvo.kun")) Close();
}

// The program ends once the full swing is written; a refusal or a failure keeps the window
// open with the message on its status line.
void TForm1::Fullswing1Click(TObject*) {
  if (exports_->fullSwing()) Close();
}

// Go.

void TForm1::Corner1Click(TObject*) { editor_->corner(); }

void TForm1::Diagonal1Click(TObject*) { editor_->diagonal(); }

void TForm1::End1Click(TObject*) { editor_->goEnd(); }

// The pointer's place from the grid's client origin on the screen, wherever the window
// and its frame are; nothing without a display.
void TForm1::Jump1Click(TObject*) {
  TPoint pointer;
  if (!getCursorPos(pointer)) return;
  // Subtracting the grid's origin turns screen pixels into grid pixels. A pointer at 500,300 over
  // an origin of 410,250 gives 90,50, which with cells of 9 x 9 is column 10, row 5, both counted
  // from 0.
  TPoint origin = StringGrid1->ClientOrigin();
  editor_->jumpToMouse(pointer.x - origin.x, pointer.y - origin.y);
}

void TForm1::Up1Click(TObject*) { editor_->goUp(); }

void TForm1::N2Click(TObject*) { editor_->goRight(); }

void TForm1::N3Click(TObject*) { editor_->goLeft(); }

void TForm1::Down1Click(TObject*) { editor_->goDown(); }

// Draw.

void TForm1::End2Click(TObject*) { editor_->drawEnd(); }

void TForm1::Start1Click(TObject*) { editor_->drawStart(); }

void TForm1::Invert1Click(TObject*) { editor_->invertCell(); }

void TForm1::Up2Click(TObject*) { editor_->drawUp(); }

void TForm1::N6Click(TObject*) { editor_->drawRight(); }

void TForm1::N7Click(TObject*) { editor_->drawLeft(); }

void TForm1::Down2Click(TObject*) { editor_->drawDown(); }

// Line.

void TForm1::End5Click(TObject*) { editor_->endLineRegion(); }

void TForm1::Start4Click(TObject*) { editor_->lineStart(); }

void TForm1::To1Click(TObject*) { editor_->lineTo(); }

void TForm1::Right1Click(TObject*) { editor_->lineRight(); }

void TForm1::Under1Click(TObject*) { editor_->lineUnder(); }

// Clear.

void TForm1::End3Click(TObject*) { editor_->endClearRegion(); }

void TForm1::Start2Click(TObject*) { editor_->startClearRegion(); }

void TForm1::N9Click(TObject*) { editor_->clearRight(); }

void TForm1::Down3Click(TObject*) { editor_->clearDown(); }

void TForm1::Side1Click(TObject*) { editor_->clearSide(); }

void TForm1::Bottom1Click(TObject*) { editor_->clearBottom(); }

// Fill.

void TForm1::End4Click(TObject*) { editor_->endFillRegion(); }

void TForm1::Start3Click(TObject*) { editor_->fillStart(); }

void TForm1::N13Click(TObject*) { editor_->fillRight(); }

void TForm1::N11Click(TObject*) { editor_->fillDown(); }

void TForm1::Side3Click(TObject*) { editor_->fillSide(); }

void TForm1::Side2Click(TObject*) { editor_->fillBottom(); }

// Setting and Help.

void TForm1::Focus1Click(TObject*) {
  if (dialogs_.focus != nullptr) dialogs_.focus->ShowModal();
}

void TForm1::Weight1Click(TObject*) {
  if (dialogs_.weight != nullptr) dialogs_.weight->ShowModal();
}

void TForm1::PDF1Click(TObject*) { openHelpPdf(); }

void TForm1::Version1Click(TObject*) {
  if (dialogs_.version != nullptr) dialogs_.version->ShowModal();
}
