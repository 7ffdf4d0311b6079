// What the picture editor's window needs of the layer, on a display (run under
// with_xvfb.sh): menu shortcuts and "&" accelerators whatever control has the focus, arrow
// keys on a grid and on a status line, the screen place of a grid's cells, handlers'
// exceptions, and timers around a modal form.
#include <gtest/gtest.h>

#include <FL/Fl.H>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/display.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/tests/caught_exceptions.h"
#include "platform/widgets/tests/window_support.h"
#include "platform/widgets/timer.h"

using namespace widgets;
using namespace widgets::testing_support;

namespace {

// Cells start one pitch apart, 10 pixels here: 9 of the cell and 1 for the line between cells.
// EditorForm leaves the grid's options at their defaults, so this sum depends on those drawing the
// line.
constexpr int kCell = 9, kCells = 10, kPitch = kCell + 1;

// The editor's window in small: a grid of cells, a flat status line under it and a menu
// whose items log their captions (one of them throws).
class EditorForm : public TForm {
 public:
  EditorForm() : TForm(nullptr) {
    setPosition(poScreenCenter);
    setBorderStyle(bsSingle);
    // 112 pixels wide and 132 high: the grid takes the upper 112, the status line the 20 below.
    setClientWidth(kCells * kPitch + 12);
    setClientHeight(kCells * kPitch + 12 + 20);
    grid = new TStringGrid(this);
    grid->setBounds(0, 0, kCells * kPitch + 12, kCells * kPitch + 12);
    grid->setColCount(kCells);
    grid->setRowCount(kCells);
    grid->setFixedCols(0);
    grid->setFixedRows(0);
    grid->setDefaultColWidth(kCell);
    grid->setDefaultRowHeight(kCell);
    // A painted cell is logged as one number, column 2 and row 1 as 201, which stays unique while
    // there are fewer than 100 rows.
    grid->OnDrawCell = [this](TObject*, int col, int row, TRect, TGridDrawState) {
      painted.push_back(col * 100 + row);
    };
    status = new TEdit(this);
    status->setBorderStyle(bsNone);
    // Reads the grid's height, so the grid's bounds have to be set before this.
    status->setBounds(0, grid->Height(), ClientWidth(), 20);
    status->setText("ab");
    auto* menu = new TMainMenu(this);
    auto* file = new TMenuItem(menu->Items());
    file->setCaption("&File");
    auto* xbm = new TMenuItem(file);
    xbm->setCaption("&XBM");
    xbm->OnClick = [this](TObject*) { log.push_back("XBM"); };
    auto* broken = new TMenuItem(file);
    broken->setCaption("&Broken");
    broken->OnClick = [](TObject*) { throw std::runtime_error("menu pick failed"); };
    auto* draw = new TMenuItem(menu->Items());
    draw->setCaption("&Draw");
    // "fail" shares its letter with the Ctrl+E item made below; only the Shift state tells the two
    // apart.
    std::vector<std::pair<std::string, TShortCut>> items = {
        {"Insert", ShortCut(VK_INSERT, 0)}, {"F1", ShortCut(VK_F1, 0)},
        {"fail", ShortCut('E', ssCtrl | ssShift)}};
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      items.emplace_back(std::string(1, letter), ShortCut(letter, ssCtrl));
    }
    for (const auto& [caption, shortCut] : items) {
      auto* item = new TMenuItem(draw);
      item->setCaption(caption);
      item->setShortCut(shortCut);
      // The handler needs a string of its own: the loop's caption refers into items, which is gone
      // once the constructor returns.
      item->OnClick = [this, caption = caption](TObject*) {
        if (caption == "fail") throw std::runtime_error("menu command failed");
        log.push_back(caption);
      };
    }
    setMenu(menu);
  }
  // Tests run the same keys once for each of these, to show that the focus makes no difference.
  std::vector<TControl*> focusables() const { return {grid, status}; }
  TStringGrid* grid;
  TEdit* status;
  std::vector<std::string> log;
  std::vector<int> painted;
};

// GoogleTest builds a new fixture for each test, so each one starts with a fresh form, grid cell
// and log. The form is shown only after the base class has done its own SetUp.
class EventsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form.Show();
  }
  void TearDown() override {
    form.Hide();
    // The option belongs to the whole process, so a test that turns it on would otherwise change
    // the ones after it.
    Fl::option(Fl::OPTION_ARROW_FOCUS, false);
  }
  EditorForm form;
};

TEST_F(EventsTest, ShortcutsReachTheMenuWhateverControlHasTheFocus) {
  // Ctrl+H, I, J and M are Backspace, Tab, line feed and Enter to a text widget, Ctrl+A,
  // C, V, X select, copy, paste and cut there; Insert toggles its mode: none of them may
  // reach the control first.
  std::vector<std::string> expected = {"H", "I", "J", "M", "Insert", "F1"};
  std::string keys = "key ctrl+h ctrl+i ctrl+j ctrl+m Insert F1";
  // Adds all 26 letters after the first six keys, so H, I, J and M come twice and 32 entries are
  // expected.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    expected.push_back(std::string(1, static_cast<char>(letter - 'a' + 'A')));
    keys += std::string(" ctrl+") + letter;
  }
  for (TControl* target : form.focusables()) {
    form.log.clear();
    target->SetFocus();
    focus(form);
    xdotool(keys);
    // Waits for the count only; the comparison after it also catches a wrong order or a command
    // that ran twice.
    EXPECT_TRUE(pumpUntil([&] { return form.log.size() >= expected.size(); }));
    EXPECT_EQ(form.log, expected);
    EXPECT_TRUE(target->Focused());
    // A key that got through to the edit as typing, cut or paste would have changed this text.
    EXPECT_EQ(form.status->Text(), "ab");
  }
}

TEST_F(EventsTest, AltOpensAMenuByItsAcceleratorAndTheLetterChoosesTheItem) {
  for (TControl* target : form.focusables()) {
    form.log.clear();
    target->SetFocus();
    focus(form);
    // The open menu runs a loop of its own: both keys go before the events are handled.
    xdotool("key alt+f sleep 0.2 key x");
    EXPECT_TRUE(pumpUntil([&] { return !form.log.empty(); }, 3));
    EXPECT_EQ(form.log, std::vector<std::string>{"XBM"});
    EXPECT_EQ(form.status->Text(), "ab");  // neither letter was typed
  }
}

TEST_F(EventsTest, ArrowKeysMoveTheGridsCellAndRepaintTheOldAndTheNew) {
  form.grid->setCol(1);
  form.grid->setRow(1);
  form.grid->SetFocus();
  focus(form);
  struct Step { const char* key; int col, row; };
  const Step steps[] = {{"Right", 2, 1}, {"Down", 2, 2}, {"Left", 1, 2}, {"Up", 1, 1},
                        {"Up", 1, 0}, {"Up", 1, 0}};  // not beyond the grid
  for (const Step& step : steps) {
    // The same coding as in painted, so the start at 1, 1 is 101 and can be looked up there.
    int before = form.grid->Col() * 100 + form.grid->Row();
    // Lets paintings still due from the step before finish, so that they are not counted for this
    // one.
    pumpFor(0.1);
    form.painted.clear();
    xdotool(std::string("key ") + step.key);
    // The cell can change before the repaint arrives, so a step that moves also waits for two
    // painted cells. A step against the edge has no repaint to wait for.
    EXPECT_TRUE(pumpUntil([&] {
      return form.grid->Col() == step.col && form.grid->Row() == step.row &&
             (before == step.col * 100 + step.row || form.painted.size() >= 2);
    }, 2)) << step.key;
    if (before == step.col * 100 + step.row) continue;
    EXPECT_NE(std::find(form.painted.begin(), form.painted.end(), before), form.painted.end());
    EXPECT_NE(std::find(form.painted.begin(), form.painted.end(), step.col * 100 + step.row),
              form.painted.end());
    // The old and the new cell make two, and one extra painting is tolerated; repainting the whole
    // grid would log 100.
    EXPECT_LE(form.painted.size(), 3u) << "only the cells that changed";
  }
  EXPECT_TRUE(form.grid->Focused());
}

TEST_F(EventsTest, ArrowKeysAtTheEndsOfTheStatusLineKeepItsFocus) {
  // As a desktop's FLTK settings may have it (FLTK 1.1's way): arrows beyond the text
  // move the focus to the next widget.
  Fl::option(Fl::OPTION_ARROW_FOCUS, true);
  form.status->SetFocus();
  focus(form);
  // Home and End first put the caret at an end of the text, so that the arrow after them points
  // beyond it. Up and Down have no other line to go to.
  for (const char* keys : {"Home Left", "End Right", "Up", "Down"}) {
    xdotool(std::string("key ") + keys);
    // The hoped-for result is that nothing happens, which gives no condition to wait for, hence a
    // fixed time.
    pumpFor(0.2);
    EXPECT_TRUE(form.status->Focused()) << keys;
  }
  EXPECT_EQ(form.status->Text(), "ab");
}

TEST_F(EventsTest, ClientOriginIsWhereTheGridsCellsAreOnTheScreen) {
  std::vector<int> pressed;
  // Takes the grid's current cell from inside the handler, so the test also requires that the
  // click has moved it before OnMouseDown runs.
  form.grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
    pressed = {x, y, form.grid->Col(), form.grid->Row()};
  };
  // Gives the window time to reach its place, since the origin is read once and used for all the
  // clicks.
  pumpFor(0.3);
  TPoint origin = form.grid->ClientOrigin();
  for (auto [col, row] : {std::pair{3, 7}, std::pair{0, 0}, std::pair{9, 2}}) {
    // 4 pixels in is the middle of a 9 pixel cell: cell 3, 7 is aimed at 34, 74 from the origin.
    int x = origin.x + col * kPitch + 4, y = origin.y + row * kPitch + 4;
    xdotool("mousemove --sync " + std::to_string(x) + " " + std::to_string(y));
    TPoint pointer;
    ASSERT_TRUE(pumpUntil([&] { return getCursorPos(pointer) && pointer.x == x; }, 2));
    EXPECT_EQ((pointer.x - origin.x) / kPitch, col);
    EXPECT_EQ((pointer.y - origin.y) / kPitch, row);
    // Emptied so that the wait below cannot be satisfied by the click before.
    pressed.clear();
    xdotool("click 1");
    ASSERT_TRUE(pumpUntil([&] { return !pressed.empty(); }, 2));
    EXPECT_EQ(pressed, (std::vector<int>{x - origin.x, y - origin.y, col, row}));
  }
}

TEST_F(EventsTest, HandlersExceptionsGoToTheApplicationAndTheFormStaysUsable) {
  CaughtExceptions caught;
  form.grid->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
    throw std::runtime_error("click failed");
  };
  // With the preview on, the form's handler sees K although the status line has the focus.
  form.setKeyPreview(true);
  form.OnKeyDown = [](TObject*, WORD& key, TShiftState) {
    if (key == 'K') throw std::runtime_error("key failed");
  };
  auto* timer = new TTimer(&form);
  timer->setInterval(50);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) {
    // Only the first two ticks throw; reaching four shows that neither stopped the timer.
    if (++ticks <= 2) throw std::runtime_error("tick failed");
  };
  // A painting that fails at one cell: the cells after it are still painted, on the
  // screen and clipped as before.
  form.grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState) {
    // Cells 3, 3 and 5, 5, looked at in the screenshot, are on either side of the failing one.
    if (col == 4 && row == 4) throw std::runtime_error("painting failed");
    form.grid->Canvas()->Brush()->Color = clNavy;
    form.grid->Canvas()->FillRect(rect);
  };
  form.grid->Invalidate();
  form.status->SetFocus();
  focus(form);
  auto has = [&](const std::string& message) {
    return std::find(caught.messages.begin(), caught.messages.end(), message) !=
           caught.messages.end();
  };
  // In turn: the "fail" shortcut, K for the form's key handler, then the File menu and its Broken
  // item. They are sent together because the open menu runs its own event loop.
  xdotool("key ctrl+shift+e k alt+f sleep 0.2 key b");
  EXPECT_TRUE(pumpUntil([&] { return has("menu pick failed"); }, 3));
  // By the offsets used for the screenshot below, this point is in cell 1, 1: (15 - 1) / 10 and
  // (35 - 20) / 10.
  xdotool("mousemove --window " + std::to_string(xid(form)) + " 15 35 click 1");
  TForm other(nullptr);
  auto* button = new TButton(&other);
  button->OnClick = [](TObject*) { throw std::runtime_error("button failed"); };
  other.Show();
  pumpFor(0.3);
  xdotool("mousemove --window " + std::to_string(xid(other)) + " 20 10 click 1");
  EXPECT_TRUE(pumpUntil([&] {
    return has("menu command failed") && has("menu pick failed") && has("key failed") &&
           has("click failed") && has("button failed") && has("painting failed") && ticks >= 4;
  })) << testing::PrintToString(caught.messages) << " ticks " << ticks;
  EXPECT_TRUE(has("tick failed"));  // and the timer went on ticking after it
  Shot shot = screenshot(form, "exception_painting");
  // An empty shot has no pixels to look up, so the test must stop here.
  ASSERT_GT(shot.width, 0);
  // 1 is the grid's frame and 19 the menu's height, so cell 5, 5 is sampled at 55, 74.
  EXPECT_EQ(shot.at(1 + 5 * kPitch + 4, 19 + 1 + 5 * kPitch + 4), 0x000080u);  // cell 5, 5
  EXPECT_EQ(shot.at(1 + 3 * kPitch + 4, 19 + 1 + 3 * kPitch + 4), 0x000080u);
  other.Hide();
  // The form still takes keys and clicks.
  focus(form);
  // Drops the earlier entries, so that the single one awaited can only come from F1.
  form.log.clear();
  xdotool("key F1");
  EXPECT_TRUE(pumpUntil([&] { return form.log.size() == 1; }, 2));
  EXPECT_EQ(form.status->Text(), "ab");
}

TEST_F(EventsTest, TheExceptionBoxShowsTheTitleAndClosesWithEnter) {
  // The application object is shared with the other tests, so its title is put back at the end.
  std::string title = Application()->Title();
  Application()->setTitle("Box title");
  bool shown = false;
  auto* timer = new TTimer(&form);
  timer->setInterval(300);
  // HandleException returns only when the box is closed, so shown also tells that it went away.
  // Disabling the timer first keeps it from opening a second box.
  timer->OnTimer = [&](TObject*) {
    timer->setEnabled(false);
    Application()->HandleException(std::runtime_error("shown in a box"));
    shown = true;
  };
  auto* closer = new TTimer(&form);
  // Later than the 300 ms of the first timer, so the box is up when it is searched for. This timer
  // has to tick inside the box's own event loop.
  closer->setInterval(800);
  // -1 means the closer never ran, 0 that xdotool failed, 1 that it found the box and sent Enter.
  int boxes = -1;
  closer->OnTimer = [&](TObject*) {
    closer->setEnabled(false);
    boxes = xdotool("search --name '^Box title$' windowfocus --sync %1 key Return") == 0;
  };
  EXPECT_TRUE(pumpUntil([&] { return shown; }, 5));
  EXPECT_EQ(boxes, 1);  // the box was up, found by its title, until Enter closed it
  Application()->setTitle(title);
}

TEST_F(EventsTest, ATimerSkipsItsOwnTicksWhileItsHandlerShowsAModalFormButOthersTick) {
  TForm dialog(nullptr);
  auto* watch = new TTimer(&form);
  auto* other = new TTimer(&form);
  watch->setInterval(40);
  other->setInterval(40);
  int depth = 0, deepest = 0, watchTicks = 0, otherTicksDuringModal = 0;
  bool modalShown = false;
  watch->OnTimer = [&](TObject*) {
    // A tick that came while the handler was still in ShowModal would raise depth to 2, and
    // deepest keeps that.
    deepest = std::max(deepest, ++depth);
    if (++watchTicks == 1) {
      modalShown = true;
      dialog.ShowModal();
      modalShown = false;
    }
    --depth;
  };
  other->OnTimer = [&](TObject*) {
    if (!modalShown) return;
    // The fifth tick ends the modal form from outside the handler that waits in it. The count then
    // stays at 5, because modalShown is false again afterwards.
    if (++otherTicksDuringModal == 5) dialog.setModalResult(mrOk);
  };
  // Three ticks prove that the timer resumes after the dialog, not merely that it paused.
  EXPECT_TRUE(pumpUntil([&] { return watchTicks >= 3; }, 5));
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(otherTicksDuringModal, 5);
}

TEST_F(EventsTest, ATimerMayFreeItselfInItsHandler) {
  auto* timer = new TTimer(&form);
  timer->setInterval(20);
  bool freed = false;
  timer->OnTimer = [&](TObject* sender) {
    delete static_cast<TTimer*>(sender);
    freed = true;
  };
  EXPECT_TRUE(pumpUntil([&] { return freed; }, 2));
  // Goes on for five intervals of the freed timer, so that a tick still pending for it would have
  // time to fire.
  pumpFor(0.1);
}

}  // namespace
