// The window layer without a display: texts, fonts, the key dispatch of a form, modal
// showing through the test driver, menus, grid painting and form sizes.
#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/detail/access.h"
#include "platform/widgets/display.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/shift_jis.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/tests/caught_exceptions.h"
#include "platform/widgets/timer.h"

using namespace widgets;
using widgets::testing_support::CaughtExceptions;

namespace {

// These cases run as on a machine without a desktop, whatever the environment names: no
// window, clipboard or mouse of the user's display is touched.
class WithoutDisplay : public testing::Environment {
 public:
  // GoogleTest runs this before the first test, so no case has looked for a display yet.
  void SetUp() override { unsetenv("DISPLAY"); }
};
// The variable is there only to have the registration run before main. GoogleTest owns the
// environment and deletes it.
testing::Environment* const withoutDisplay =
    testing::AddGlobalTestEnvironment(new WithoutDisplay);

TEST(ShiftJis, ConvertsTheFormsTextsByCodePage932) {
  struct Case { const char* sjis; const char* utf8; };
  const Case cases[] = {
      {"Tarvo VCL", "Tarvo VCL"},
      {"\x81\x9F", "\xE2\x97\x86"},                 // ◆
      {"\x99\xEE", "\xE5\x92\x92"},                 // 咒
      {"\x81\xA1\x81\x8E", "\xE2\x96\xA0\xE2\x84\x83"},  // ■℃
      {"\x5C~", "\\~"},                             // a backslash, not a yen sign
      {"\x83\x5F\x83\x43\x83\x41\x83\x8D\x83\x4F",
       "\xE3\x83\x80\xE3\x82\xA4\xE3\x82\xA2\xE3\x83\xAD\xE3\x82\xB0"},  // ダイアログ
      {"\x87\x40", "\xE2\x91\xA0"},                 // ① exists only in code page 932
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},           // a bad byte, and the rest goes on
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shiftJisToUtf8(c.sjis), c.utf8) << c.sjis;
    // The bad byte has turned into the replacement character, from which the original byte cannot
    // be recovered, so that case is tested in one direction only.
    if (std::string(c.sjis).find('\xFF') == std::string::npos) {
      EXPECT_EQ(utf8ToShiftJis(c.utf8), c.sjis) << c.utf8;
    }
  }
  // Four UTF-8 bytes of one character give a single question mark, not one for each byte.
  EXPECT_EQ(utf8ToShiftJis("\xF0\x9F\x98\x80!"), "?!");  // no code-page form
}

TEST(Font, HeightsSizesAndFaces) {
  TFont font;
  // A negative height gives the size of the characters themselves, so -12 means 12 pixels.
  EXPECT_EQ(font.Height(), -12);
  EXPECT_EQ(font.pixelSize(), 12);
  // 14 * 96 / 72 is 18.67, rounded to 19.
  font.setSize(14);  // points at 96 pixels an inch
  EXPECT_EQ(font.Height(), -19);
  EXPECT_EQ(font.Size(), 14);
  EXPECT_EQ(font.pixelSize(), 19);
  auto faceName = [&] { return std::string(Fl::get_font(detail::Access::toolkitFace(font))); };
  EXPECT_EQ(faceName(), " IPAPGothic");  // FLTK's code for the plain style
  font.setName(kSystem);
  EXPECT_EQ(faceName(), "BIPAPGothic");  // "System" draws bold
  // The height is still -19 here: 19 * 3 / 4 is 14.25, cut to 14.
  EXPECT_EQ(font.pixelSize(), 14);       // at three quarters of its height
  font.setName(kPGothic);
  EXPECT_EQ(faceName(), " IPAPGothic");
  font.setBold(true);
  EXPECT_EQ(faceName(), "BIPAPGothic");
  int changes = 0;
  // Set only now, so the changes made above are not counted and the colour alone has to give the
  // 1.
  detail::Access::setOnFontChange(font, [&] { ++changes; });
  font.setColor(clGreen);
  EXPECT_EQ(changes, 1);
}

// A dialog as the forms build them: an edit, a Default and a Cancel button, a menu with
// shortcuts, and a KeyPreview handler that records what reaches it.
class Dialog : public TForm {
 public:
  // All parts get the dialog as their owner, which frees them, so the class needs no destructor.
  Dialog() : TForm(nullptr) {
    setKeyPreview(true);
    edit = new TEdit(this);
    ok = new TButton(this);
    ok->setDefault(true);
    ok->setModalResult(mrOk);
    ok->OnClick = [this](TObject*) {
      // Logs the result as it is during the handler, which shows whether the click set it before
      // or after calling.
      log.push_back("ok, result " + std::to_string(ModalResult()));
    };
    cancel = new TButton(this);
    cancel->setCancel(true);
    cancel->setModalResult(mrCancel);
    // Has no modal result, so a click on it shows in the log without closing the dialog.
    other = new TButton(this);
    other->OnClick = [this](TObject*) { log.push_back("other"); };
    menu = new TMainMenu(this);
    auto* file = new TMenuItem(menu->Items());
    file->setCaption("&File");
    undo = new TMenuItem(file);
    undo->setCaption("Undo");
    undo->setShortCut(ShortCut('T', ssCtrl));
    undo->OnClick = [this](TObject*) { log.push_back("undo"); };
    auto* line = new TMenuItem(file);
    line->setCaption("-");
    auto* invert = new TMenuItem(file);
    invert->setCaption("Invert");
    invert->setShortCut(ShortCut(VK_INSERT, 0));
    invert->OnClick = [this](TObject*) { log.push_back("invert"); };
    setMenu(menu);
    // Logs key and shift state as numbers: T with Ctrl and Shift is "key 84/5", 4 for Ctrl and 1
    // for Shift. The key comes by reference, and setting it to 0 is how the handler says that it
    // must go no further.
    OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) {
      log.push_back("key " + std::to_string(key) + "/" + std::to_string(shift));
      if (key == 'Z') key = 0;  // used up
    };
  }
  TEdit* edit;
  TButton *ok, *cancel, *other;
  TMainMenu* menu;
  TMenuItem* undo;
  std::vector<std::string> log;
};

TEST(KeyDispatch, MenuShortcutsThenDialogKeysThenKeyPreview) {
  // used is what dispatchKey should return; logged is the last log entry, or empty if nothing was
  // called.
  struct Case { WORD key; TShiftState shift; bool used; const char* logged; };
  const Case cases[] = {
      {'T', ssCtrl, true, "undo"},          // a shortcut goes to its item only
      {VK_INSERT, 0, true, "invert"},
      {'T', 0, false, "key 84/0"},          // T without Ctrl is no shortcut
      {'T', ssCtrl | ssShift, false, "key 84/5"},
      {VK_RETURN, 0, true, "ok, result 1"}, // the result is set before the handler runs
      {VK_ESCAPE, 0, true, ""},             // Cancel has no handler; it sets the result
      {VK_RETURN, ssCtrl, false, "key 13/4"},
      {'Z', 0, true, "key 90/0"},           // used up by the KeyPreview handler
  };
  Dialog dialog;
  // With a button focused, Enter would click that one instead of the Default button.
  dialog.edit->SetFocus();
  for (const Case& c : cases) {
    dialog.log.clear();
    // The buttons leave their result behind, so without this a later case could see the result of
    // an earlier one.
    dialog.setModalResult(mrNone);
    EXPECT_EQ(dialog.dispatchKey(c.key, c.shift), c.used) << c.key;
    std::string logged = dialog.log.empty() ? "" : dialog.log.back();
    EXPECT_EQ(logged, c.logged) << c.key;
    // At most one entry: a key taken by a shortcut or a button must not reach the KeyPreview
    // handler as well.
    EXPECT_LE(dialog.log.size(), 1u) << c.key;
  }
  // Cancel leaves nothing in the log, so its effect is checked through the result, starting from
  // none.
  dialog.setModalResult(mrNone);
  dialog.dispatchKey(VK_ESCAPE, 0);
  EXPECT_EQ(dialog.ModalResult(), mrCancel);
}

TEST(KeyDispatch, EnterClicksTheFocusedButtonOrElseTheVisibleDefaultOne) {
  Dialog dialog;
  dialog.other->SetFocus();
  dialog.dispatchKey(VK_RETURN, 0);
  // Exactly one entry, so the Default button was not clicked along with the focused one.
  EXPECT_EQ(dialog.log, std::vector<std::string>{"other"});
  dialog.log.clear();
  dialog.edit->SetFocus();
  dialog.ok->setVisible(false);
  EXPECT_FALSE(dialog.dispatchKey(VK_RETURN, 0));  // no visible Default button: on to KeyPreview
  EXPECT_EQ(dialog.log, std::vector<std::string>{"key 13/0"});
}

TEST(KeyDispatch, ADisabledMenuItemsShortcutGoesOnToKeyPreview) {
  Dialog dialog;
  // The key then takes the path of any unclaimed key: OnKeyDown sees 84 with 4 for Ctrl, leaves it
  // as it is, and dispatchKey returns false.
  dialog.undo->setEnabled(false);
  EXPECT_FALSE(dialog.dispatchKey('T', ssCtrl));
  EXPECT_EQ(dialog.log, std::vector<std::string>{"key 84/4"});
}

class ModalTest : public testing::Test {
 protected:
  // The driver is static and outlives the test, while the lambdas refer to the test's locals; one
  // left in place would be called by a later ShowModal with those gone.
  void TearDown() override { TApplication::setModalDriver(nullptr); }
};

TEST_F(ModalTest, TheDriverActsAsTheUserAndTheButtonsResultEndsTheShowing) {
  Dialog dialog;
  bool modalDuring = false;
  // ShowModal calls the driver where a user would act. The cast holds because Dialog is the only
  // kind of form shown in this test.
  TApplication::setModalDriver([&](TForm& form) {
    modalDuring = form.Modal();
    static_cast<Dialog&>(form).ok->Click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(modalDuring);
  EXPECT_FALSE(dialog.Modal());
  // ShowModal hands out the result and clears it on the form; one left over could end the next
  // showing at once.
  EXPECT_EQ(dialog.ModalResult(), mrNone);  // ready for the next showing
  EXPECT_EQ(dialog.log, std::vector<std::string>{"ok, result 1"});

  TApplication::setModalDriver([](TForm& form) { form.Close(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  TApplication::setModalDriver([](TForm&) {});  // closed with the close box
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // A handler that takes the result back keeps the form open.
  dialog.ok->OnClick = [&](TObject*) { dialog.setModalResult(mrNone); };
  // Starts at a value other than mrNone, so the last check also proves that the driver ran.
  TModalResult left = -1;
  TApplication::setModalDriver([&](TForm& form) {
    static_cast<Dialog&>(form).ok->Click();
    left = form.ModalResult();
  });
  dialog.ShowModal();
  EXPECT_EQ(left, mrNone);
}


TEST_F(ModalTest, AnExceptionInTheShowingGoesToTheApplicationAndEndsItWithCancel) {
  CaughtExceptions caught;
  Dialog dialog;
  TApplication::setModalDriver([](TForm&) { throw std::runtime_error("Pick failed"); });
  // The exception must not come out of ShowModal: the caller gets an ordinary Cancel, and the
  // message goes to OnException.
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_FALSE(dialog.Modal());
  EXPECT_EQ(caught.messages, std::vector<std::string>{"Pick failed"});
}

TEST_F(ModalTest, AnExceptionOfAnyOtherTypeGoesToTheApplicationToo) {
  CaughtExceptions caught;
  Dialog dialog;
  TApplication::setModalDriver([](TForm&) { throw 42; });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(caught.messages, std::vector<std::string>{"unknown exception"});
}

TEST_F(ModalTest, NoDisplayNoDriverGivesCancelAtOnce) {
  Dialog dialog;
  // With nobody to close the form, waiting would hang the run, so the call has to return by
  // itself.
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST(Menu, ShortcutsAreFoundInSubMenusAndSeparatorsAreLines) {
  TForm form(nullptr);
  // Has the form as owner but is on the stack, so it must be declared after the form: it is then
  // destroyed first and has left the form before that frees what it owns.
  TMainMenu menu(&form);
  auto* go = new TMenuItem(menu.Items());
  auto* jump = new TMenuItem(go);
  jump->setShortCut(ShortCut('Z', ssCtrl));
  int jumps = 0;
  jump->OnClick = [&](TObject*) { ++jumps; };
  auto* line = new TMenuItem(go);
  line->setCaption("-");
  auto* help = new TMenuItem(menu.Items());
  auto* version = new TMenuItem(help);
  version->setShortCut(ShortCut(VK_F1, 0));
  // IsShortCut does not just look the item up, it also runs its OnClick, hence the one jump
  // afterwards.
  EXPECT_TRUE(menu.IsShortCut(ShortCut('Z', ssCtrl)));
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(menu.IsShortCut(ShortCut(VK_F1, 0)));  // without a handler it is still found
  EXPECT_FALSE(menu.IsShortCut(ShortCut('Z', 0)));
  EXPECT_FALSE(menu.IsShortCut(0));                   // no item with no shortcut is hit
  EXPECT_TRUE(line->IsLine());
  EXPECT_EQ(go->Count(), 2);
  // A deleted item takes itself out of its parent, which the count shows.
  delete line;
  EXPECT_EQ(go->Count(), 1);
}

TEST(StringGrid, PaintsThroughTheCanvasAfterItsOwnBackground) {
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->setColCount(40);
  grid->setRowCount(40);
  grid->setDefaultColWidth(9);
  grid->setDefaultRowHeight(7);
  // Without lines the pitch is the bare cell size, which the rectangles expected below rely on.
  grid->setOptions(0);
  grid->setColor(clWhite);
  EXPECT_EQ(grid->paintedColor(5, 5), clWhite);
  EXPECT_EQ(grid->paintedColor(0, 0), clHighlight);  // the current cell while not focused
  grid->SetFocus();
  EXPECT_EQ(grid->paintedColor(0, 0), clWhite);
  std::vector<std::string> calls;
  grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState state) {
    // One entry per painting: cell, rectangle, state. Cell 3, 2 with cells of 9 by 7 starts at 27,
    // 14 and ends at 36, 21, where the next cell begins.
    calls.push_back(std::to_string(col) + "," + std::to_string(row) + " " +
                    std::to_string(rect.Left) + "," + std::to_string(rect.Top) + "," +
                    std::to_string(rect.Right) + "," + std::to_string(rect.Bottom) + " " +
                    std::to_string(state));
    if (col == 3) {
      grid->Canvas()->Brush()->Color = clNavy;
      grid->Canvas()->FillRect(rect);
    }
  };
  EXPECT_EQ(grid->paintedColor(3, 2), clNavy);
  // The brush was left navy by the cell before, yet this background is still the grid's colour.
  EXPECT_EQ(grid->paintedColor(4, 2), clWhite);
  grid->setCol(4);
  grid->setRow(2);
  grid->paintedColor(4, 2);
  // Three paintedColor calls give three entries, so each paints just its own cell and moving the
  // current cell paints nothing here. The last state is 3, not 0, as 4, 2 is now the current cell
  // of a focused grid.
  EXPECT_EQ(calls, (std::vector<std::string>{"3,2 27,14,36,21 0", "4,2 36,14,45,21 0",
                                             "4,2 36,14,45,21 3"}));
  // A current cell outside the grid is not taken; texts keep Shift-JIS bytes.
  grid->setCol(40);
  EXPECT_EQ(grid->Col(), 4);
  grid->setCells(1, 1, "\x81\x8E");
  EXPECT_EQ(grid->Cells(1, 1), "\x81\x8E");
  EXPECT_EQ(grid->Cells(40, 0), "");
  // Each cell now takes 9 + 1 pixels, so column 1 starts at 10 instead of 9.
  grid->setOptions(goVertLine | goHorzLine);  // a line between the cells
  EXPECT_EQ(grid->CellRect(1, 1).Left, 10);
}

TEST(StringGrid, APaintingThatFailsGoesToTheApplicationAndLeavesTheBackground) {
  CaughtExceptions caught;
  TForm form(nullptr);
  auto* grid = new TStringGrid(&form);
  grid->setColor(clWhite);
  grid->OnDrawCell = [&](TObject*, int, int row, TRect rect, TGridDrawState) {
    if (row == 2) throw std::runtime_error("Grid index out of range");
    grid->Canvas()->Brush()->Color = clNavy;
    grid->Canvas()->FillRect(rect);
  };
  EXPECT_EQ(grid->paintedColor(3, 2), clWhite);
  EXPECT_EQ(grid->paintedColor(3, 3), clNavy);
  EXPECT_EQ(caught.messages, std::vector<std::string>{"Grid index out of range"});
  caught.messages.clear();
  grid->OnDrawCell = [](TObject*, int, int, TRect, TGridDrawState) { throw 42; };
  EXPECT_EQ(grid->paintedColor(3, 3), clWhite);
  EXPECT_EQ(caught.messages, std::vector<std::string>{"unknown exception"});
}

TEST(StringGrid, AClickFindsItsCellWhateverTheCellSize) {
  // A width or height of 0 (or less) counts as a pitch of 1 pixel, never a division by 0.
  struct Case { int width, height; unsigned options; int x, y, col, row; };
  // 31 / 10 and 31 / 9 are both 3, so the first two cases find the same cell with and without
  // lines. With a width of -3 the pitch is 1 and x = 6 gives column 6. x = 40 is just past the
  // last column, 39.
  const Case cases[] = {
      {9, 9, goVertLine | goHorzLine, 31, 13, 3, 1},
      {9, 9, 0, 31, 13, 3, 1},
      {0, 0, 0, 5, 7, 5, 7},
      {0, 0, goVertLine | goHorzLine, 5, 7, 5, 7},
      {-3, 0, 0, 6, 2, 6, 2},
      {0, 0, 0, -1, 7, 0, 0},   // outside the cells: the current cell stays
      {0, 0, 0, 40, 3, 0, 0},
  };
  for (const Case& c : cases) {
    // A new grid for each case starts at cell 0, 0, which is what the cases outside the cells
    // expect to find unchanged.
    TForm form(nullptr);
    auto* grid = new TStringGrid(&form);
    grid->setColCount(40);
    grid->setRowCount(40);
    grid->setDefaultColWidth(c.width);
    grid->setDefaultRowHeight(c.height);
    grid->setOptions(c.options);
    std::vector<int> pressed;
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
      pressed = {x, y};
    };
    detail::Access::pressGrid(*grid, mbLeft, 0, c.x, c.y);
    EXPECT_EQ(grid->Col(), c.col) << c.width << " " << c.x;
    EXPECT_EQ(grid->Row(), c.row) << c.height << " " << c.y;
    // The handler gets the raw pixel position, and it is called even when the click hits no cell.
    EXPECT_EQ(pressed, (std::vector<int>{c.x, c.y}));
  }
}

TEST(Controls, ClientOriginFollowsTheFormsPlaceFrameAndMenu) {
  TForm form(nullptr);
  form.setLeft(100);
  form.setTop(50);
  auto* edit = new TEdit(&form);
  edit->setBounds(10, 20, 60, 20);
  auto* grid = new TStringGrid(&form);
  grid->setBounds(0, 0, 372, 372);
  // The form's left, 4 for the frame and the edit's own 10 make 114; downwards it is 50 + 23 + 20
  // = 93.
  EXPECT_EQ(edit->ClientOrigin().x, 100 + 4 + 10);
  EXPECT_EQ(edit->ClientOrigin().y, 50 + 23 + 20);
  form.setMenu(new TMainMenu(&form));
  // A menu, even an empty one, moves the client area down by 19, so the edit goes from 93 to 112.
  EXPECT_EQ(edit->ClientOrigin().y, 50 + 23 + 19 + 20);
  EXPECT_EQ(grid->ClientOrigin().x, 100 + 4 + 1);  // inside the grid's frame
  EXPECT_EQ(grid->ClientOrigin().y, 50 + 23 + 19 + 1);
}

TEST(Form, OuterSizeIsClientPlusFrameAndMenu) {
  TForm form(nullptr);
  form.setClientWidth(266);
  form.setClientHeight(255);
  EXPECT_EQ(form.Width(), 274);
  EXPECT_EQ(form.Height(), 282);
  TMainMenu* menu = new TMainMenu(&form);
  form.setMenu(menu);
  EXPECT_EQ(form.MenuRows(), 1);  // no display: no text to measure, one row
  EXPECT_EQ(form.Height(), 282 + TForm::kMenuHeight);
  form.setHeight(438);
  form.setWidth(380);
  EXPECT_EQ(form.ClientHeight(), 438 - 23 - 4 - 19);
  EXPECT_EQ(form.ClientWidth(), 372);
  delete menu;  // the form forgets a menu that goes
  EXPECT_EQ(form.Menu(), nullptr);
  form.setLeft(30);
  form.setTop(40);
  EXPECT_EQ(form.Left(), 30);
  EXPECT_EQ(form.Top(), 40);
}

// The rows of a menu bar: titles that do not fit go on to the next row; the last title's
// right margin (8 pixels) may be cut; a title wider than the bar keeps a row of its own.
TEST(Menu, TitlesThatDoNotFitWrapOntoFurtherRows) {
  const std::vector<int> tarvo = {36, 32, 45, 39, 46, 32, 55, 42};  // its menus' widths
  struct Case {
    std::vector<int> widths;
    int width;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {tarvo, 372, {0, 0, 0, 0, 0, 0, 0, 0}},
      {tarvo, 325, {0, 0, 0, 0, 0, 0, 0, 0}},  // Help's right margin cut
      {tarvo, 324, {0, 0, 0, 0, 0, 0, 0, 1}},
      {tarvo, 172, {0, 0, 0, 0, 1, 1, 1, 2}},
      {{100, 40}, 50, {0, 1}},
      {{}, 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapMenuTitles(c.widths, c.width), c.rows) << c.width;
}

TEST(Form, OwnsItsControlsAndForgetsTheFocusOfOneThatGoes) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  auto* rich = new TRichEdit(&form);
  EXPECT_EQ(form.ComponentCount(), 2);
  edit->SetFocus();
  EXPECT_TRUE(edit->Focused());
  EXPECT_FALSE(rich->Focused());
  // Deleted while it has the focus: the form must drop it both from its components and as the
  // active control, or it would keep a pointer to freed memory.
  delete edit;
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST(Controls, KeepShiftJisTextsAndCopyToTheClipboard) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form);
  edit->setText("\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B 39,39");  // キャンセル
  EXPECT_EQ(edit->Text(), "\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B 39,39");
  // 19 + 8 = 27.
  edit->Font()->setHeight(-19);
  EXPECT_EQ(edit->Height(), 27);  // AutoSize: the font's size plus 8
  edit->setAutoSize(false);
  edit->setHeight(20);
  edit->Font()->setHeight(-12);
  EXPECT_EQ(edit->Height(), 20);

  auto* rich = new TRichEdit(&form);
  rich->setText("(C) 2026\r\nVersion 1.12");
  // Only the text on show has bare line feeds; the copy below must give back the original line
  // ends.
  EXPECT_EQ(detail::Access::shownText(*rich), "(C) 2026\nVersion 1.12");
  // A known text, so that a copy with nothing selected would be noticed if it emptied the
  // clipboard.
  setClipboardText("before");
  rich->CopyToClipboard();  // nothing selected: nothing copied
  EXPECT_EQ(clipboardText(), "before");
  rich->SelectAll();
  rich->CopyToClipboard();
  EXPECT_EQ(clipboardText(), "(C) 2026\r\nVersion 1.12");
}

TEST(Application, CreateFormMakesTheFirstTheMainFormAndOwnsThem) {
  // An application of the test's own, so the shared one gets no main form. It frees the second
  // form when it goes out of scope.
  TApplication application;
  TForm* first = nullptr;
  TForm* second = nullptr;
  // Creates a form of the variable's type and stores it through the reference.
  application.CreateForm(first);
  application.CreateForm(second);
  EXPECT_EQ(application.MainForm(), first);
  EXPECT_EQ(application.ComponentCount(), 2);
  delete first;
  // The role does not pass to the second form when the first one goes.
  EXPECT_EQ(application.MainForm(), nullptr);
  EXPECT_FALSE(application.HelpContext(103));  // no help file
}

TEST(Application, ShowExceptionWithoutADisplayWritesToStandardError) {
  TApplication application;
  application.setTitle("Tarvo");
  // Capturing has to begin before the call, and reading the text ends it.
  testing::internal::CaptureStderr();
  application.ShowException(std::runtime_error("Grid index out of range"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarvo: Grid index out of range\r\n");
}

}  // namespace
