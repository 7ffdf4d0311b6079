// The window layer on a display (run under with_xvfb.sh): real key presses and clicks
// through xdotool, what reaches the screen read back from screenshots (kept in
// TARVO_ARTIFACT_DIR), the modal loop, the timer and the clipboard.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/detail/access.h"
#include "platform/widgets/display.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/shift_jis.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/tests/window_support.h"
#include "platform/widgets/timer.h"

using namespace widgets;

namespace {

using namespace widgets::testing_support;

// A form with an edit that has the focus, menu shortcuts and a KeyPreview handler.
class KeyForm : public TForm {
 public:
  KeyForm() : TForm(nullptr) {
    setClientWidth(200);
    setClientHeight(100);
    setKeyPreview(true);
    edit = new TEdit(this);
    edit->setBounds(10, 10, 150, 24);
    auto* menu = new TMainMenu(this);
    auto* file = new TMenuItem(menu->Items());
    file->setCaption("&File");
    const std::pair<const char*, TShortCut> items[] = {
        {"Undo", ShortCut('T', ssCtrl)}, {"-", 0}, {"Invert", ShortCut(VK_INSERT, 0)},
        {"Version", ShortCut(VK_F1, 0)}};
    for (const auto& [caption, shortCut] : items) {
      auto* item = new TMenuItem(file);
      item->setCaption(caption);
      item->setShortCut(shortCut);
      item->OnClick = [this, caption = std::string(caption)](TObject*) { log.push_back(caption); };
    }
    setMenu(menu);
    OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
      log.push_back("key " + std::to_string(key));
    };
  }
  TEdit* edit;
  std::vector<std::string> log;
};

TEST_F(WindowTest, ShortcutsReachTheMenuBeforeTheFocusedEdit) {
  KeyForm form;
  form.Show();
  form.edit->SetFocus();
  focus(form);
  xdotool("key ctrl+t Insert F1 a comma");
  ASSERT_TRUE(pumpUntil([&] { return form.log.size() >= 6; })) << form.log.size();
  // Ctrl itself is a key the form sees, as the class library's forms do.
  EXPECT_EQ(form.log, (std::vector<std::string>{"key 17", "Undo", "Invert", "Version",
                                                "key 65", "key 188"}));
  EXPECT_EQ(form.edit->Text(), "a,");  // only the keys that are no shortcut were typed
  EXPECT_TRUE(form.edit->Focused());
  screenshot(form, "key_form");
  form.Hide();
}

TEST_F(WindowTest, EnterAndEscapeEndTheModalShowingWithTheButtonsResults) {
  TForm dialog(nullptr);
  dialog.setCaption("Weight");
  dialog.setPosition(poScreenCenter);
  dialog.setBorderStyle(bsDialog);
  auto* edit = new TEdit(&dialog);
  edit->setBounds(10, 40, 60, 20);
  auto* ok = new TButton(&dialog);
  ok->setCaption("Pick");
  ok->setBounds(0, 0, 68, 30);
  ok->setDefault(true);
  ok->setModalResult(mrOk);
  bool shownDuringClick = false;
  ok->OnClick = [&](TObject*) { shownDuringClick = dialog.Visible(); };
  auto* cancel = new TButton(&dialog);
  cancel->setCaption("Close");
  cancel->setBounds(100, 0, 68, 30);
  cancel->setCancel(true);
  cancel->setModalResult(mrCancel);
  edit->SetFocus();

  static std::string keys;
  static TForm* target;
  target = &dialog;
  for (const char* key : {"Return", "Escape"}) {
    keys = key;
    Fl::add_timeout(0.3, [](void*) {
      xdotool("windowfocus --sync " + std::to_string(xid(*target)) + " key " + keys);
    });
    TModalResult result = dialog.ShowModal();
    EXPECT_EQ(result, keys == "Return" ? mrOk : mrCancel) << key;
    EXPECT_FALSE(dialog.Visible());
  }
  EXPECT_TRUE(shownDuringClick);  // the handler ran before the dialog closed
}

TEST_F(WindowTest, EscapeWithoutACancelButtonLeavesTheFormAndTheCloseBoxCancels) {
  TForm dialog(nullptr);
  static TForm* target;
  target = &dialog;
  Fl::add_timeout(0.3, [](void*) {
    xdotool("windowfocus --sync " + std::to_string(xid(*target)) + " key Escape");
    Fl::add_timeout(0.5, [](void*) {
      // The close box.
      if (target->Visible()) Fl::handle(FL_CLOSE, detail::Access::window(*target));
    });
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  // Closed by the close box, not by the Escape key before it.
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
}

TEST_F(WindowTest, RunEndsWhenTheMainFormClosesAndOtherApplicationsKeepTheKeyHook) {
  {
    TApplication application;
    TForm* main = nullptr;
    application.CreateForm(main);
    static TForm* closing;
    closing = main;
    Fl::add_timeout(0.2, [](void*) { closing->Close(); });
    application.Run();
    EXPECT_FALSE(main->Visible());
    EXPECT_TRUE(application.Terminated());
  }
  // The layer's key dispatch outlives an application object other than its own.
  EXPECT_NE(Fl::event_dispatch(), nullptr);
}

TEST_F(WindowTest, ShiftJisTextsShowAsTheirGlyphs) {
  // Each row: the layer's label with the Shift-JIS bytes, then FLTK drawing the expected
  // UTF-8 in the same face, size and place; the two must match pixel for pixel.
  struct Row { const char* sjis; const char* utf8; };
  const Row rows[] = {
      {"\x81\x9F\x99\xEE\x81\xA1\x81\x8E", "\xE2\x97\x86\xE5\x92\x92\xE2\x96\xA0\xE2\x84\x83"},
      {"\x83\x5F\x83\x43\x83\x41\x83\x8D\x83\x4F",
       "\xE3\x83\x80\xE3\x82\xA4\xE3\x82\xA2\xE3\x83\xAD\xE3\x82\xB0"},
      {"\x87\x40\x81\x60", "\xE2\x91\xA0\xEF\xBD\x9E"},  // ①～ as code page 932 has them
  };
  class Reference : public Fl_Box {
   public:
    Reference(int y, const char* text, const TFont& font)
        : Fl_Box(130, y, 120, 26), text_(text), font_(font) {}
    void draw() override {
      fl_color(FL_WHITE);
      fl_rectf(x(), y(), w(), h());
      fl_font(detail::Access::toolkitFace(font_), font_.pixelSize());
      fl_color(FL_BLACK);
      fl_draw(text_, x(), y(), w(), h(), FL_ALIGN_TOP | FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr,
              0);
    }
   private:
    const char* text_;
    const TFont& font_;
  };
  TForm form(nullptr);
  form.setClientWidth(260);
  form.setClientHeight(100);
  form.Font()->setName(kPGothic);
  form.Font()->setHeight(-21);
  int y = 4;
  for (const Row& row : rows) {
    auto* label = new TLabel(&form);
    label->setBounds(4, y, 120, 26);
    label->setCaption(row.sjis);
    label->setColor(clWhite);
    label->Font()->setColor(clBlack);
    detail::Access::window(form)->add(new Reference(y, row.utf8, *form.Font()));
    y += 30;
  }
  form.Show();
  Shot shot = screenshot(form, "shift_jis_glyphs");
  ASSERT_EQ(shot.width, 260);
  for (int r = 0; r < 3; ++r) {
    int differ = 0, dark = 0;
    for (int yy = 4 + r * 30; yy < 30 + r * 30; ++yy) {
      for (int xx = 0; xx < 120; ++xx) {
        differ += shot.at(4 + xx, yy) != shot.at(130 + xx, yy);
        dark += (shot.at(4 + xx, yy) & 0xFF) < 0x80;
      }
    }
    EXPECT_EQ(differ, 0) << "row " << r;
    EXPECT_GT(dark, 40) << "row " << r;  // the glyphs are there, not blank
  }
  form.Hide();
}

TEST_F(WindowTest, GridPaintsItsCellsAndReportsClicksInsideItsFrame) {
  TForm form(nullptr);
  form.setClientWidth(120);
  form.setClientHeight(80);
  auto* grid = new TStringGrid(&form);
  grid->setBounds(0, 0, 5 * 9 + 12, 5 * 9 + 12);
  grid->setColCount(5);
  grid->setRowCount(5);
  grid->setFixedCols(0);
  grid->setFixedRows(0);
  grid->setDefaultColWidth(9);
  grid->setDefaultRowHeight(9);
  grid->setOptions(0);
  grid->setColor(clWhite);
  grid->setCol(4);
  grid->setRow(4);
  grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState) {
    if (col == 2 && row == 2) {
      grid->Canvas()->Brush()->Color = clRed;
      grid->Canvas()->FillRect(rect);
    } else if ((col + row) % 2 == 0) {
      grid->Canvas()->Brush()->Color = clNavy;
      grid->Canvas()->FillRect(rect);
    }
  };
  std::vector<int> clicks;
  grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    clicks = {x, y, grid->Col(), grid->Row()};
  };
  form.Show();
  Shot shot = screenshot(form, "grid");
  ASSERT_EQ(shot.width, 120);
  auto centre = [&](int col, int row) { return shot.at(1 + col * 9 + 4, 1 + row * 9 + 4); };
  EXPECT_EQ(centre(0, 0), 0x000080u);
  EXPECT_EQ(centre(1, 0), 0xFFFFFFu);
  EXPECT_EQ(centre(2, 2), 0xFF0000u);
  EXPECT_EQ(centre(3, 1), 0x000080u);
  EXPECT_EQ(shot.at(1 + 2 * 9, 1 + 2 * 9), 0xFF0000u);       // the cell's first pixel
  EXPECT_EQ(shot.at(1 + 2 * 9 - 1, 1 + 2 * 9), 0xFFFFFFu);   // and the one before it

  xdotool("mousemove --window " + std::to_string(xid(form)) + " 32 14 click 1");
  ASSERT_TRUE(pumpUntil([&] { return !clicks.empty(); }));
  EXPECT_EQ(clicks, (std::vector<int>{31, 13, 3, 1}));
  // Repainting one cell after the current cell moves.
  grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState) {
    if (col == 1 && row == 3) {
      grid->Canvas()->Brush()->Color = clGray;
      grid->Canvas()->FillRect(rect);
    }
  };
  grid->setCol(1);
  grid->setRow(3);
  shot = screenshot(form, "grid_repainted");
  ASSERT_EQ(shot.width, 120);
  EXPECT_EQ(centre(1, 3), 0x808080u);
  EXPECT_EQ(centre(2, 2), 0xFF0000u);  // cells not invalidated keep what they showed
  form.Hide();
}

TEST_F(WindowTest, FormsAreCentredWithTheirMenuInsideTheWindow) {
  KeyForm form;
  form.setPosition(poScreenCenter);
  form.setWidth(380);
  form.setHeight(438);
  form.Show();
  pumpFor(0.3);
  TPoint screen = screenSize();
  EXPECT_EQ(form.Left(), (screen.x - 380) / 2);
  EXPECT_EQ(form.Top(), (screen.y - 438) / 2);
  EXPECT_EQ(detail::Access::window(form)->x(), form.Left() + 4);
  EXPECT_EQ(detail::Access::window(form)->y(), form.Top() + 23);
  EXPECT_EQ(detail::Access::window(form)->w(), 372);
  EXPECT_EQ(detail::Access::window(form)->h(), 438 - 27);  // menu bar and client area
  EXPECT_EQ(detail::Access::widget(*form.edit)->y(), 19 + 10);
  TPoint mouse;
  xdotool("mousemove 300 200");
  ASSERT_TRUE(pumpUntil([&] { return getCursorPos(mouse) && mouse.x == 300; }, 2));
  EXPECT_EQ(mouse.y, 200);
  form.Hide();
}

// A menu bar too wide for its form wraps onto further rows: the outer height stays, the
// client area below the bar gives up the rows, and a menu of a lower row opens by Alt and
// its letter as well.
TEST_F(WindowTest, MenuBarWrapsAndKeepsTheOuterHeight) {
  KeyForm form;
  TMenuItem* root = form.Menu()->Items();
  std::vector<std::string> clicked;
  for (const char* caption : {"&Setting", "&Help", "&Window", "&Options"}) {
    auto* menu = new TMenuItem(root);
    menu->setCaption(caption);
    auto* item = new TMenuItem(menu);
    item->setCaption(std::string("&Open ") + caption);
    item->OnClick = [&clicked, caption](TObject*) { clicked.push_back(caption); };
  }
  form.setWidth(380);
  form.setHeight(300);
  EXPECT_EQ(form.MenuRows(), 1);
  form.setWidth(120);
  EXPECT_GT(form.MenuRows(), 1);
  EXPECT_EQ(form.Height(), 300);
  EXPECT_EQ(form.ClientHeight(), 300 - 27 - form.MenuRows() * TForm::kMenuHeight);
  form.Show();
  pumpFor(0.3);
  EXPECT_EQ(detail::Access::widget(*form.edit)->y(), form.MenuRows() * TForm::kMenuHeight + 10);
  EXPECT_EQ(detail::Access::window(form)->h(), 300 - 27);
  screenshot(form, "menu_bar_wrapped");
  focus(form);
  xdotool("key --delay 100 alt+o o");  // both at once: an open menu runs its own loop
  ASSERT_TRUE(pumpUntil([&] { return !clicked.empty(); }, 2));
  EXPECT_EQ(clicked, std::vector<std::string>{"&Options"});
  form.setWidth(380);  // room again: one row, the client area takes the rows back
  EXPECT_EQ(form.MenuRows(), 1);
  EXPECT_EQ(form.Height(), 300);
  form.Hide();
}

TEST_F(WindowTest, TimerTicksInTheLoopAndStopsWithItsForm) {
  auto* form = new TForm(nullptr);
  auto* timer = new TTimer(form);
  timer->setInterval(50);
  static int ticks;
  ticks = 0;
  timer->OnTimer = [](TObject*) { ++ticks; };
  EXPECT_TRUE(pumpUntil([] { return ticks >= 3; }, 3));
  timer->setEnabled(false);
  int stopped = ticks;
  pumpFor(0.2);
  EXPECT_EQ(ticks, stopped);
  timer->setEnabled(true);
  EXPECT_TRUE(pumpUntil([&] { return ticks > stopped; }, 3));
  delete form;  // a tick after this would use a freed timer
  stopped = ticks;
  pumpFor(0.2);
  EXPECT_EQ(ticks, stopped);
}

// Run first in its process (its own CTest entry): the copy comes before any window and
// before anything else connected to the display, as the Version dialog's constructor does.
TEST(Clipboard, CopyToClipboardConnectsAndOwnsTheDesktopClipboard) {
  if (displayOpen()) GTEST_SKIP() << "needs a process that has not connected yet";
  TForm form(nullptr);
  auto* rich = new TRichEdit(&form);
  rich->setText("\x81\x9F Version 1.12");
  rich->SelectAll();
  rich->CopyToClipboard();
  ASSERT_TRUE(displayOpen());
  pumpFor(0.1);
  Atom clipboard = XInternAtom(fl_display, "CLIPBOARD", False);
  EXPECT_NE(XGetSelectionOwner(fl_display, clipboard), static_cast<Window>(None));
  // Read back through the toolkit's paste, as another program would receive it.
  class Receiver : public Fl_Box {
   public:
    Receiver() : Fl_Box(0, 0, 10, 10) {}
    int handle(int event) override {
      if (event != FL_PASTE) return Fl_Box::handle(event);
      text.assign(Fl::event_text(), Fl::event_length());
      return 1;
    }
    std::string text;
  } receiver;
  Fl::paste(receiver, 1);
  ASSERT_TRUE(pumpUntil([&] { return !receiver.text.empty(); }, 3));
  EXPECT_EQ(receiver.text, "\xE2\x97\x86 Version 1.12");
}

}  // namespace
