// The main window without a display: its sizes from the options, every menu item reaching
// its command, the files of the File commands, and the watch on tarvo.csv.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/split.h"
#include "common/testing/scratch_dir.h"
#include "picking/weights_file.h"
#include "platform/widgets/application.h"
#include "tarvo/forms/Focus.h"
#include "tarvo/forms/Version.h"
#include "tarvo/forms/Weight.h"
#include "tarvo/forms/tarvoMain.h"
#include "tarvo/forms/window_forms.h"
#include "tarvo/forms/tests/picture_files.h"
#include "tarvo/parse_options.h"
#include "tarvo/picture.h"
#include "tarvo/win_main.h"

using namespace widgets;

namespace {

// The 37 balls of weight 5 and the settings lines: a weights file the preparation accepts.
const std::string kCsv = [] {
  std::string csv;
  for (int ball = 1; ball <= 37; ++ball) {
    // Ball numbers are padded to two digits: ball 1 gives "01,5", ball 10 gives "10,5".
    csv += (ball < 10 ? "0" : "") + std::to_string(ball) + ",5\r\n";
  }
  return csv + "From,0\r\nLog,TV.LOG\r\nRepeat,20\r\nSetting,123456\r\n";
}();

Options optionsFrom(const std::string& arguments) {
  // The program's name goes first, as on a real command line. The picture's sides are set after
  // parsing because no input file is read here to supply them.
  Options options = parseOptions(Split("tarvo.exe " + arguments, " ", true));
  options.pictureWidth = 40;
  options.pictureHeight = 40;
  return options;
}

// The window road's forms on a blank 40 x 40 picture in a scratch folder, owned by an
// application object of the test's own.
class MainWindow : public ::testing::Test {
 protected:
  // Tests that need other options call TearDown() and then open() themselves, in that order.
  void SetUp() override { open(optionsFrom("")); }

  void open(const Options& options) {
    options_ = options;
    // The pointer refers to the fixture's own copy, so options_ has to outlive the forms that read
    // it.
    currentOptions = &options_;
    xbmBytes.fill(0);
    initHexTable();  // as the input step does before any writer runs
    // The weights file must be in place before the forms are made: the watch test expects no
    // change to be reported right after opening.
    putFile("tarvo.csv", kCsv);
    application_ = std::make_unique<TApplication>();
    createWindowForms(*application_);
  }

  void TearDown() override {
    // The forms go first, while currentOptions still points at their options. A second run is
    // harmless, since resetting an empty pointer does nothing; tests that call TearDown() in their
    // body rely on this.
    application_.reset();
    currentOptions = nullptr;
    TApplication::setModalDriver(nullptr);
  }

  // Goes through the global Form1, so it may be called only while the application object and its
  // main form are alive.
  const EditorState& state() { return Form1->editor().state(); }
  // No test runs the application's loop. A closed window therefore shows as this flag, and the
  // forms stay in memory until TearDown().
  bool ended() { return application_->Terminated(); }

  ScratchDir dir_;
  Options options_;
  std::unique_ptr<TApplication> application_;
};

// One window to open and the measures it must have. The arguments are command-line text for
// optionsFrom(), and a cellClass of 0 or more replaces the one those arguments gave.
struct SizeCase {
  const char* arguments;
  int cellClass;  // -1: as the options give it
  int width, height;   // outer
  int cellWidth, cellHeight;
  int fontSize;
  const char* mark;  // Shift-JIS
};

TEST_F(MainWindow, SizesFollowTheCellClassAndCellSize) {
  // The first two rows differ in font size and mark alone, so -d- leaves the window's size as it
  // is. Where the window has to grow, it is the grid plus 8 across and plus 66 down, 20 of which
  // are the status line. For -s20-15 the grid is 20 * 40 + 12 = 812 by 15 * 40 + 12 = 612, which
  // gives 820 x 678.
  const SizeCase cases[] = {
      {"", -1, 380, 438, 9, 9, 16, "\x81\x8E"},
      {"-d-", -1, 380, 438, 9, 9, 6, "\x81\xA1"},
      {"-s12-12 -d-", -1, 500, 558, 12, 12, 6, "\x81\xA1"},
      {"-s12-12", 1, 500, 558, 12, 12, 7, "\x81\x9F"},
      {"-s3-3", 1, 180, 216, 3, 3, 1, "\x81\x9F"},
      {"", 2, 420, 478, 9, 9, 13, "\x99\xEE"},
      {"-s6-8", -1, 380, 438, 6, 8, 16, "\x81\x8E"},  // the table holds the grid
      // Where the table does not hold the grid, the status line and the menu bar, the
      // window grows just enough (the menu bar takes one row without a display).
      {"-s12-12", -1, 500, 558, 12, 12, 16, "\x81\x8E"},
      {"-s10-10", -1, 420, 478, 10, 10, 16, "\x81\x8E"},
      {"-s4-4 -d-", -1, 180, 238, 4, 4, 6, "\x81\xA1"},
      {"-s9-12 -d-", -1, 380, 558, 9, 12, 6, "\x81\xA1"},
      {"-s20-15 -d-", -1, 820, 678, 20, 15, 6, "\x81\xA1"},  // beyond the table
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The window from SetUp() or the previous case has to go first; otherwise its forms would
    // still be alive while open() replaces options_ and clears the picture under them.
    TearDown();
    Options options = optionsFrom(c.arguments);
    if (c.cellClass >= 0) options.cellClass = c.cellClass;
    open(options);
    EXPECT_EQ(Form1->Width(), c.width);
    EXPECT_EQ(Form1->Height(), c.height);
    EXPECT_EQ(Form1->Caption(), "Tarvo");
    EXPECT_EQ(Form1->BorderStyle(), bsSingle);
    EXPECT_EQ(Form1->Position(), poScreenCenter);
    TStringGrid* grid = Form1->StringGrid1;
    EXPECT_EQ(grid->Left(), 0);
    EXPECT_EQ(grid->Top(), 0);
    // Forty cells and 12 pixels more: cells of 9 give 9 * 40 + 12 = 372.
    EXPECT_EQ(grid->Width(), c.cellWidth * 40 + 12);
    EXPECT_EQ(grid->Height(), c.cellHeight * 40 + 12);
    EXPECT_EQ(grid->DefaultColWidth(), c.cellWidth);
    EXPECT_EQ(grid->DefaultRowHeight(), c.cellHeight);
    EXPECT_EQ(grid->Font()->Size(), c.fontSize);
    EXPECT_TRUE(grid->Font()->Bold());
    EXPECT_EQ(grid->Font()->Color(), clGreen);
    EXPECT_EQ(Form1->editor().mark(), c.mark);
    TEdit* status = Form1->Edit1;
    EXPECT_EQ(status->Left(), 0);
    // The status line sits directly under the grid and is as wide, so its top moves with the cell
    // height.
    EXPECT_EQ(status->Top(), grid->Height());
    EXPECT_EQ(status->Width(), grid->Width());
    EXPECT_EQ(status->Height(), 20);
    EXPECT_EQ(status->Text(), "0,0");
    // At least, not exactly: a window size taken from the table may leave room to spare.
    EXPECT_GE(Form1->ClientHeight(), status->Top() + status->Height());
    EXPECT_GE(Form1->ClientWidth(), grid->Width());
  }
}

// The cells and the cursor as the grid paints them: navy set cells, the red cursor.
TEST_F(MainWindow, GridPaintsThePictureAndTheCursor) {
  picture.at(3, 5) = 1;
  // The cell was set behind the editor's back, so the grid has to be told to paint again.
  Form1->StringGrid1->Invalidate();
  // The picture is addressed by row and column, the grid by column and row: picture.at(3, 5) is
  // the grid's cell 5, 3.
  EXPECT_EQ(Form1->StringGrid1->paintedColor(5, 3), clNavy);
  EXPECT_EQ(Form1->StringGrid1->paintedColor(6, 3), clWhite);
  // Cell 0,0 is clear, yet red, because the cursor stands there.
  EXPECT_EQ(Form1->StringGrid1->paintedColor(0, 0), clRed);
}

// One menu item: what runs before it, and what its Click must have changed.
struct ItemCase {
  const char* name;
  // A pointer to member, not to an item: the table is built once while each case opens a new
  // Form1, so an item's address would dangle after the first TearDown().
  TMenuItem* TForm1::*item;
  std::vector<TMenuItem* TForm1::*> before;
  // Gets the editor's state after the click; the picture is global, so a check can read its cells
  // as well.
  std::function<bool(const EditorState&)> changed;
};

bool cell(int row, int col) { return picture.at(row, col) != 0; }
// Takes column before row, the other way round from cell() above.
bool at(const EditorState& s, int col, int row) {
  return s.cursorCol == col && s.cursorRow == row;
}

TEST_F(MainWindow, EveryEditingItemRunsItsCommand) {
  using F = TForm1;
  // Row 0 set by a Line Right, the cursor back at 0,0 in mode 0.
  const std::vector<TMenuItem* F::*> row0 = {&F::Start4, &F::Right1, &F::End5};
  // Both lists are taken by value, so row0 stays as it is for the next case that starts from it.
  auto with = [](std::vector<TMenuItem* F::*> a, std::vector<TMenuItem* F::*> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A region ends before the cursor's cell. Started at 0,0 with the cursor one step away, the
  // first clearing step takes cell 0,0 and leaves its neighbour 0,1 set.
  auto clearedFirstOnly = [](const EditorState& s) {
    return !cell(0, 0) && cell(0, 1) && s.regionStepped;
  };
  // Each check picks an effect that the steps before the item cannot have produced. Line To starts
  // at 0,0 with the cursor at column 4, row 2: two columns go to each row, giving 0,0 0,1 1,2 1,3
  // as row,column, and the end cell 2,4 stays clear. Fill End likewise leaves out the cursor's row
  // and column. The draw items set the cell the cursor leaves, then move on.
  const ItemCase cases[] = {
      {"Corner", &F::Corner1, {&F::Down1, &F::N2}, [](auto& s) { return at(s, 0, 0); }},
      {"Diagonal", &F::Diagonal1, {}, [](auto& s) { return at(s, 39, 39); }},
      {"Go End", &F::End1, {},
       [this](auto& s) { return at(s, 1, 1) && !s.cursorVisible && Form1->Edit1->Focused(); }},
      {"Go Up", &F::Up1, {&F::Down1, &F::Down1}, [](auto& s) { return at(s, 0, 1); }},
      {"Go ->", &F::N2, {}, [](auto& s) { return at(s, 1, 0); }},
      {"Go <-", &F::N3, {&F::N2, &F::N2}, [](auto& s) { return at(s, 1, 0); }},
      {"Go Down", &F::Down1, {}, [](auto& s) { return at(s, 0, 1); }},
      {"Draw Start", &F::Start1, {}, [](auto& s) { return s.mode == EditorMode::kDraw; }},
      {"Draw End", &F::End2, {&F::Start1}, [](auto& s) { return s.mode == EditorMode::kIdle; }},
      {"Invert", &F::Invert1, {&F::Start1}, [](auto& s) { return cell(0, 0) && at(s, 0, 1); }},
      {"Draw Up", &F::Up2, {&F::Down1, &F::Down1, &F::Start1},
       [](auto& s) { return cell(2, 0) && at(s, 0, 1); }},
      {"Draw ->", &F::N6, {&F::Start1}, [](auto& s) { return cell(0, 0) && at(s, 1, 0); }},
      {"Draw <-", &F::N7, {&F::N2, &F::N2, &F::Start1},
       [](auto& s) { return cell(0, 2) && at(s, 1, 0); }},
      {"Draw Down", &F::Down2, {&F::Start1}, [](auto& s) { return cell(0, 0) && at(s, 0, 1); }},
      {"Line Start", &F::Start4, {},
       [](auto& s) { return s.mode == EditorMode::kLineRegion && s.regionOpen; }},
      {"Line End", &F::End5, {&F::Start4},
       [](auto& s) { return s.mode == EditorMode::kIdle && !s.regionOpen; }},
      {"Line To", &F::To1,
       {&F::Start4, &F::N2, &F::N2, &F::N2, &F::N2, &F::Down1, &F::Down1},
       [](auto&) { return cell(0, 0) && cell(0, 1) && cell(1, 2) && cell(1, 3) && !cell(2, 4); }},
      {"Line Right", &F::Right1, {&F::Start4},
       [](auto& s) { return cell(0, 0) && cell(0, 39) && at(s, 39, 0); }},
      {"Line Under", &F::Under1, {&F::Start4},
       [](auto& s) { return cell(0, 0) && cell(39, 0) && at(s, 0, 39); }},
      {"Clear Start", &F::Start2, {},
       [](auto& s) { return s.mode == EditorMode::kClearRegion && s.regionOpen; }},
      {"Clear End", &F::End3, {&F::Start2},
       [](auto& s) { return s.mode == EditorMode::kIdle && !s.regionOpen; }},
      {"Clear ->", &F::N9, with(row0, {&F::Start2, &F::Down1}), clearedFirstOnly},
      {"Clear Down", &F::Down3, with(row0, {&F::Start2, &F::N2}), clearedFirstOnly},
      {"Clear Side", &F::Side1, with(row0, {&F::Start2, &F::Down1}), clearedFirstOnly},
      {"Clear Bottom", &F::Bottom1, with(row0, {&F::Start2, &F::N2}), clearedFirstOnly},
      {"Fill Start", &F::Start3, {},
       [](auto& s) { return s.mode == EditorMode::kFillRegion && s.regionOpen; }},
      {"Fill End", &F::End4, {&F::Start3, &F::N2, &F::Down1},
       [](auto& s) { return cell(0, 0) && !cell(0, 1) && !s.regionOpen; }},
      {"Fill ->", &F::N13, {&F::Start3, &F::Down1},
       [](auto& s) { return cell(0, 0) && !cell(1, 0) && at(s, 1, 1); }},
      {"Fill Down", &F::N11, {&F::Start3, &F::N2},
       [](auto& s) { return cell(0, 0) && !cell(0, 1) && at(s, 1, 1); }},
      {"Fill Side", &F::Side3, {&F::Start3, &F::Down1},
       [](auto& s) { return cell(0, 0) && s.regionStepped; }},
      {"Fill Bottom", &F::Side2, {&F::Start3, &F::N2},
       [](auto& s) { return cell(0, 0) && s.regionStepped; }},
      {"Undo", &F::Undo1, {&F::Down1}, [](auto& s) { return at(s, 0, 0); }},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    // A new window for each case, since cursor, mode and picture carry over from one command to
    // the next.
    open(optionsFrom(""));
    // The preparation goes through the menu too, so a broken item here can also fail the cases
    // that build on it.
    for (TMenuItem* F::*item : c.before) (Form1->*item)->Click();
    (Form1->*c.item)->Click();
    EXPECT_TRUE(c.changed(state()));
  }
}

TEST_F(MainWindow, SettingAndHelpItemsShowTheirDialogs) {
  std::vector<TForm*> shown;
  // The driver notes the form and returns without pressing a button, so each Click comes back at
  // once.
  TApplication::setModalDriver([&](TForm& form) { shown.push_back(&form); });
  Form1->Focus1->Click();
  Form1->Weight1->Click();
  Form1->Version1->Click();
  // Compared by address: each item must show the one dialog held in its global, not a new one of
  // the same class.
  EXPECT_EQ(shown, (std::vector<TForm*>{OKRightDlg, OKRightDlg1, OKHelpBottomDlg}));
  EXPECT_TRUE(Form1->MainMenu1->IsShortCut(ShortCut(VK_F1, 0)));
  EXPECT_EQ(shown.back(), OKHelpBottomDlg);
}

// The program's wiring: the dialogs report to the main window, and each global goes back
// to null with its form.
TEST_F(MainWindow, TheDialogsReportToTheMainWindowAndTheGlobalsGoWithTheirForms) {
  OKRightDlg->Edit1->setText("3");
  OKRightDlg->OKBtn->Click();
  EXPECT_EQ(Form1->Edit1->Text(), "3,0 / 40,40");
  // The bounds must arrive in the editor as well as on the status line; the text alone would not
  // show that.
  EXPECT_EQ(state().focusLeft, 3);
  // A form deleted by hand has to leave its owner's list, because the application deletes its
  // remaining forms below.
  delete OKRightDlg;
  EXPECT_EQ(OKRightDlg, nullptr);
  application_.reset();
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(OKRightDlg1, nullptr);
  EXPECT_EQ(OKHelpBottomDlg, nullptr);
}

// Help > PDF hands tarvo.pdf to the desktop's opener (a stand-in first on PATH here).
TEST_F(MainWindow, PdfItemOpensTheManual) {
  // The script writes its arguments to opened.txt, so the test can tell what the opener was
  // handed.
  putFile("xdg-open", "#!/bin/sh\necho \"$@\" > \"" + dir_.path() + "/opened.txt\"\n");
  // A file without the execute permission would be passed over in the PATH search.
  std::filesystem::permissions("xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string before setenv(), which may invalidate the pointer getenv() returned.
  std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", (dir_.path() + ":" + path).c_str(), 1);
  Form1->PDF1->Click();
  // The opener may still be running when Click returns, so the test waits for its output, at most
  // 200 * 20 ms = 4 seconds.
  for (int i = 0; i < 200 && fileBytes("opened.txt").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The environment belongs to the whole process, so PATH is put back for the tests that follow.
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(fileBytes("opened.txt"), "tarvo.pdf\n");
}

TEST_F(MainWindow, MenuTreeAsDesigned) {
  TMenuItem* root = Form1->MainMenu1->Items();
  std::vector<std::string> menus;
  int items = 0, lines = 0;
  for (int i = 0; i < root->Count(); ++i) {
    menus.push_back(root->Items(i)->Caption());
    for (int j = 0; j < root->Items(i)->Count(); ++j) {
      TMenuItem* item = root->Items(i)->Items(j);
      // Separators and commands are counted apart; the conditional yields the counter itself, so
      // the increment lands in the chosen one.
      ++(item->IsLine() ? lines : items);
      if (!item->IsLine()) {
        // An item without a handler would do nothing when clicked, so each one that is not a
        // separator needs its OnClick.
        EXPECT_TRUE(item->OnClick) << item->Caption();
      }
    }
  }
  EXPECT_EQ(menus, (std::vector<std::string>{"&File", "&Go", "&Draw", "Li&ne", "&Clear",
                                             "Fi&ll", "&Setting", "&Help"}));
  // Totals over all the menus: whoever adds an item or a separator has to raise the number here.
  EXPECT_EQ(items, 45);
  EXPECT_EQ(lines, 10);
  const std::pair<TMenuItem* TForm1::*, TShortCut> shortCuts[] = {
      {&TForm1::N7, ShortCut('H', ssCtrl)}, {&TForm1::To1, ShortCut('I', ssCtrl)},
      {&TForm1::N6, ShortCut('J', ssCtrl)}, {&TForm1::End4, ShortCut('M', ssCtrl)},
      {&TForm1::Invert1, ShortCut(VK_INSERT, 0)}, {&TForm1::Undo1, ShortCut('T', ssCtrl)},
      {&TForm1::Exit1, ShortCut('Q', ssCtrl)},
  };
  for (auto [item, shortCut] : shortCuts) EXPECT_EQ((Form1->*item)->ShortCut(), shortCut);
  EXPECT_EQ(Form1->Decrement1->HelpContext(), 111);
  EXPECT_EQ(Form1->Focus1->HelpContext(), 110);
  EXPECT_EQ(Form1->HelpContext(), 103);
}

TEST_F(MainWindow, ExportsWriteThePicture) {
  // The first cell, the last one and one in between. Column 9 lies in the second byte of its XBM
  // row, which holds eight pixels a byte, so a mistake in byte order or bit order shows.
  picture.at(0, 0) = 1;
  picture.at(1, 9) = 1;
  picture.at(39, 39) = 1;
  const CellSet cells = {{0, 0}, {1, 9}, {39, 39}};
  Form1->XBM1->Click();
  EXPECT_EQ(fileBytes("tarvo.xbm"), expectedXbm(40, 40, cells));
  Form1->Text1->Click();
  EXPECT_EQ(fileBytes("tarvo.txt"), expectedText(40, 40, cells));
  Form1->KUN1->Click();
  EXPECT_EQ(fileBytes("tarvo.kun"), expectedKun(40, 40, cells));
  EXPECT_FALSE(ended());
}

// Without a line end the whole text comes back, since find() then gives npos; an empty text stays
// empty.
std::string firstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

TEST_F(MainWindow, CsvAndDecrementWriteTheWeightsFile) {
  picture.at(0, 0) = 1;  // row 0: one set cell, then 39 clear; every other row 40 clear
  Form1->CSV1->Click();
  std::string csv = fileBytes("tarvo.csv");
  // Ball 1 takes its weight from row 0 and ball 2 from row 1: 39 and 40 clear cells.
  EXPECT_EQ(firstLine(csv), "01,39");
  EXPECT_NE(csv.find("\r\n02,40\r\n"), std::string::npos);
  EXPECT_NE(csv.find("Repeat,20"), std::string::npos);  // the trailer kept
  EXPECT_FALSE(tarvoCsvTouched());                     // the program's own write

  std::filesystem::remove("manage.txt");
  Form1->Decrement1->Click();  // no manage.txt: made, decrement 1
  EXPECT_EQ(fileBytes("manage.txt"), "1\r\n9\r\n9\r\n1\r\n");
  EXPECT_EQ(firstLine(fileBytes("tarvo.csv")), "01,38");
  // One line is enough, as the decrement is read from the first. It is taken from the picture's
  // weight, not from the file's last value: 39 - 3 = 36, where 38 - 3 would be 35.
  putFile("manage.txt", "3\r\n");
  Form1->Decrement1->Click();
  EXPECT_EQ(firstLine(fileBytes("tarvo.csv")), "01,36");
  // A first line that does not start with a number counts as 1, hence 39 - 1 = 38.
  putFile("manage.txt", "x3\r\n");
  Form1->Decrement1->Click();
  EXPECT_EQ(firstLine(fileBytes("tarvo.csv")), "01,38");
  EXPECT_FALSE(tarvoCsvTouched());
  EXPECT_FALSE(ended());
}

// A comment line too long to read before the settings: CSV and Decrement keep the
// settings (From derived again behind the "38," key, as always) and note the line.
TEST_F(MainWindow, CsvAndDecrementKeepTheSettingsBehindALongLine) {
  // Only the 37 ball lines, up to where the settings begin.
  const std::string balls = kCsv.substr(0, kCsv.find("From,"));
  for (bool decrement : {false, true}) {
    putFile("tarvo.csv", balls + "#" + std::string(400, '-') + "\r\n" +
                             "From,7\r\nLog,a.log\r\nRepeat,30\r\nSetting,9\r\n");
    (decrement ? Form1->Decrement1 : Form1->CSV1)->Click();
    std::string csv = fileBytes("tarvo.csv");
    const std::string settings = "From,10\r\nLog,a.log\r\nRepeat,30\r\nSetting,9\r\n";
    // Must stop the test: with a shorter file the unsigned subtraction below would wrap around and
    // substr() would throw.
    ASSERT_GE(csv.size(), settings.size());
    EXPECT_EQ(csv.substr(csv.size() - settings.size()), settings) << decrement;
    // The same single line is expected in both rounds, so error.txt holds the latest message and
    // does not grow.
    EXPECT_EQ(fileBytes("error.txt"),
              "tarvo.csv: line 38 is longer than 383 characters and was skipped\r\n");
    EXPECT_FALSE(ended());
  }
}

// A weights file that cannot be written is told in error.txt and on the status line; the
// window stays with its picture (no repair runs on the old file).
TEST_F(MainWindow, CsvThatCannotBeWrittenIsToldAndTheWindowStays) {
  std::filesystem::remove("tarvo.csv");
  // A directory of that name makes opening the file for writing fail for every user, which taking
  // away permissions would not do for root. The file has to be removed first, as the name must be
  // free.
  std::filesystem::create_directory("tarvo.csv");
  for (TMenuItem* item : {Form1->CSV1, Form1->Decrement1}) {
    SCOPED_TRACE(item->Caption());
    item->Click();
    EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
    EXPECT_EQ(Form1->Edit1->Text(), "ofstream csv_file(TARVO_CSV)");
    EXPECT_FALSE(ended());
  }
}

// Every export that cannot write its file keeps the old one and says so twice.
TEST_F(MainWindow, FailedExportsAreToldOnTheStatusLine) {
  struct Case {
    TMenuItem* TForm1::*item;
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {&TForm1::XBM1, "tarvo.xbm", "ofstream xbm_file(file_name): tarvo.xbm"},
      {&TForm1::KUN1, "tarvo.kun", "ofstream kun_file(TARVO_KUN, ios::binary)"},
      {&TForm1::Text1, "tarvo.txt", "ofstream text(file_name): tarvo.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::filesystem::create_directory(c.file);
    (Form1->*c.item)->Click();
    // The directory plays the old file: it must still be there, neither removed nor replaced.
    EXPECT_TRUE(std::filesystem::is_directory(c.file));
    // One message alone, although the cases share a window: each failure replaces the text of the
    // one before.
    EXPECT_EQ(fileBytes("error.txt"), std::string(c.message) + "\r\n");
    EXPECT_EQ(Form1->Edit1->Text(), c.message);
  }
  EXPECT_FALSE(ended());
}

// A window whose picture has no cells (an unreadable input with -n) writes nothing over
// the user's files, whichever export is asked for, and stays open.
TEST_F(MainWindow, PictureWithoutCellsWritesNothing) {
  // No cells at all, no rows and no columns: one side of 0 is enough to refuse the export.
  for (auto [width, height] : {std::pair{0, 0}, std::pair{40, 0}, std::pair{0, 40}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    TearDown();
    Options options = optionsFrom("");
    options.pictureWidth = width;
    options.pictureHeight = height;
    open(options);
    const std::vector<std::pair<std::string, std::string>> files = {
        {"tarvo.xbm", "good xbm"}, {"tarvo.kun", "good kun"}, {"tarvo.txt", "good text"},
        {"tarvo.csv", kCsv}};
    // Written after open(), which puts down its own tarvo.csv; known contents make any overwriting
    // visible.
    for (const auto& [name, bytes] : files) putFile(name, bytes);
    // Decrement makes this file when it is absent, so its absence at the end shows that the
    // command stopped before that step.
    std::filesystem::remove("manage.txt");
    const std::pair<TMenuItem* TForm1::*, const char*> items[] = {
        {&TForm1::XBM1, "tarvo.xbm"}, {&TForm1::KUN1, "tarvo.kun"},
        {&TForm1::Text1, "tarvo.txt"}, {&TForm1::CSV1, "tarvo.csv"},
        {&TForm1::Decrement1, "tarvo.csv"}, {&TForm1::Fullswing1, "tarvo.csv"}};
    for (auto [item, kept] : items) {
      (Form1->*item)->Click();
      EXPECT_EQ(fileBytes("error.txt"), "picture has no cells: " + std::string(kept) + "\r\n");
      EXPECT_EQ(Form1->Edit1->Text(), "picture has no cells: " + std::string(kept));
    }
    // Checked after all six commands, so a late write by any of them is caught.
    for (const auto& [name, bytes] : files) EXPECT_EQ(fileBytes(name), bytes) << name;
    EXPECT_FALSE(std::filesystem::exists("manage.txt"));
    // Full swing closes the window on a normal picture, but not when it has refused to write.
    EXPECT_FALSE(ended());
  }
}

TEST_F(MainWindow, ExitFullSwingAndExpandCloseTheWindow) {
  Form1->Expand1->Click();  // no tarvo.kun: nothing more
  EXPECT_FALSE(ended());
  Form1->Fullswing1->Click();
  EXPECT_TRUE(ended());
  // The picture is blank, so row 0 has 40 clear cells; the CSV command would write 40, full swing
  // stops at 39.
  EXPECT_EQ(firstLine(fileBytes("tarvo.csv")), "01,39");  // the largest weight 39

  // Termination cannot be taken back, so each further closing command needs a window of its own.
  TearDown();
  open(optionsFrom(""));
  // Writes the tarvo.kun that Expand did not find in the first part.
  Form1->KUN1->Click();
  Form1->Expand1->Click();
  EXPECT_TRUE(ended());

  TearDown();
  open(optionsFrom(""));
  Form1->Exit1->Click();
  EXPECT_TRUE(ended());
}

// Moves the file's stamp by seconds, as another program writing it later would.
void touchLater(const std::string& name, int seconds) {
  // Counted from the file's own stamp and not from the clock, so the change is seen without
  // waiting, however coarse the file system's times are.
  auto stamp = std::filesystem::last_write_time(name);
  std::filesystem::last_write_time(name, stamp + std::chrono::seconds(seconds));
}

TEST_F(MainWindow, WatchSeesOutsideChangesOnly) {
  EXPECT_FALSE(tarvoCsvTouched());
  touchLater("tarvo.csv", 10);
  EXPECT_TRUE(tarvoCsvTouched());
  EXPECT_FALSE(tarvoCsvTouched());  // seen once

  touchLater("tarvo.csv", 20);
  // The handler is called directly, as no loop runs to fire the timer. The changed file is still a
  // good one, so the window stays and no message is written.
  Form1->Timer1->OnTimer(Form1->Timer1);  // preparation again, still code 7
  EXPECT_FALSE(ended());
  EXPECT_EQ(fileBytes("error.txt"), "");

  std::filesystem::remove("tarvo.csv");
  // Removal counts as a change too. Asking here does not use it up: the timer call below still
  // acts on the missing file.
  EXPECT_TRUE(tarvoCsvTouched());
  Form1->Timer1->OnTimer(Form1->Timer1);
  EXPECT_EQ(fileBytes("error.txt"), "tarvoCsvTouched(): pc.code != UNPICKED\r\n");
  // Unlike a failed export, a weights file that the preparation no longer accepts closes the
  // window.
  EXPECT_TRUE(ended());
}

}  // namespace
