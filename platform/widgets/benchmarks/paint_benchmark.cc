// How long the picture editor's window takes from a key press to the repainted window,
// when the key's command repaints the whole 40 x 40 grid: once by Invalidate, once by
// moving the current cell over all 1,600 cells (the editor's "repaint the whole grid").
// Also counts the grid's painting passes per press (one is the goal, not 1,600).
// Run on a display: with_xvfb.sh build/benchmarks/widgets_paint_benchmark [presses]
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/display.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/string_grid.h"

using namespace widgets;

namespace {

using Clock = std::chrono::steady_clock;

// The main window's layout at the default cell size: 9 x 9 cells, status line, menu.
class EditorWindow : public TForm {
 public:
  EditorWindow() : TForm(nullptr) {
    setBorderStyle(bsSingle);
    setPosition(poScreenCenter);
    setKeyPreview(true);
    setWidth(380);
    setHeight(438);
    grid = new TStringGrid(this);
    grid->setColCount(40);
    grid->setRowCount(40);
    grid->setFixedCols(0);
    grid->setFixedRows(0);
    grid->setDefaultColWidth(9);
    grid->setDefaultRowHeight(9);
    grid->setOptions(0);
    grid->setColor(clWhite);
    grid->setBounds(0, 0, 372, 372);
    grid->Font()->setHeight(-21);
    grid->Font()->setBold(true);
    grid->Font()->setColor(clGreen);
    grid->setCells(5, 5, "\x81\x8E");  // the anchor mark
    grid->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState) {
      if (col == 0 && row == 0) ++passes;
      bool set = ((col * 7 + row * 3 + flips) % 5) < 2;
      if (set) {
        grid->Canvas()->Brush()->Color = clNavy;
        grid->Canvas()->FillRect(rect);
      }
    };
    auto* status = new TEdit(this);
    status->setAutoSize(false);
    status->setBorderStyle(bsNone);
    status->setBounds(0, 372, 372, 20);
    auto* menu = new TMainMenu(this);
    auto* draw = new TMenuItem(menu->Items());
    draw->setCaption("&Draw");
    auto* invert = new TMenuItem(draw);
    invert->setCaption("Invert");
    invert->setShortCut(ShortCut(VK_INSERT, 0));
    invert->OnClick = [this](TObject*) {
      ++flips;
      command();
    };
    setMenu(menu);
  }
  TStringGrid* grid;
  std::function<void()> command;
  int passes = 0, flips = 0;
};

void sendKey(Window window, KeySym symbol) {
  XKeyEvent key{};
  key.display = fl_display;
  key.window = window;
  key.root = RootWindow(fl_display, fl_screen);
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(fl_display, symbol);
  key.type = KeyPress;
  XSendEvent(fl_display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  key.type = KeyRelease;
  XSendEvent(fl_display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
  XFlush(fl_display);
}

// Milliseconds from each key press to the repainted window (the server has drawn it).
void measure(EditorWindow& window, const char* name, int presses) {
  Window xid = fl_xid(detail::Access::window(window));
  std::vector<double> times;
  int passes = 0;
  for (int i = 0; i < presses; ++i) {
    int before = window.passes;
    Clock::time_point start = Clock::now();
    sendKey(xid, XK_Insert);
    while (window.passes == before) Fl::wait(0.001);
    XSync(fl_display, False);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    Fl::wait(0.005);  // let a late second pass show itself in the count
    passes += window.passes - before;
  }
  std::sort(times.begin(), times.end());
  std::printf("%-36s median %.2f ms, 90%% %.2f ms, max %.2f ms, %.2f painting passes a press\n",
              name, times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
              static_cast<double>(passes) / presses);
}

}  // namespace

int main(int argc, char** argv) {
  int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  if (!openDisplay()) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  EditorWindow window;
  window.Show();
  window.grid->SetFocus();
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
  XSetInputFocus(fl_display, fl_xid(detail::Access::window(window)), RevertToParent,
                 CurrentTime);
  for (int i = 0; i < 20; ++i) Fl::wait(0.01);
  TStringGrid* grid = window.grid;
  window.command = [grid] { grid->Invalidate(); };
  measure(window, "Invalidate:", presses);
  window.command = [grid] {
    for (int row = 0; row < 40; ++row) {
      for (int col = 0; col < 40; ++col) {
        grid->setCol(col);
        grid->setRow(row);
      }
    }
    grid->setCol(3);
    grid->setRow(3);
  };
  measure(window, "current cell over all 1,600 cells:", presses);
  return 0;
}
