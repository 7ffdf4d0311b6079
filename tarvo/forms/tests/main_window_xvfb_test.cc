// The real program on the window road, on a display of its own (run under with_xvfb.sh):
// the window's size, the editing commands driven by their shortcut keys through xdotool,
// the export through the File menu's accelerators, a screenshot of an open region (kept in
// TARVO_ARTIFACT_DIR), Ctrl+Q, and the watch ending the program when tarvo.csv goes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/scratch_dir.h"
#include "platform/widgets/tests/window_shot.h"
#include "tarvo/forms/editor_view.h"
#include "tarvo/forms/picture_editor.h"
#include "tarvo/forms/tests/null_view.h"
#include "tarvo/forms/tests/picture_files.h"
#include "tarvo/picture.h"

namespace fs = std::filesystem;
using widgets::testing_support::screenshotOfWindow;
using widgets::testing_support::Shot;

namespace {

constexpr int kCell = 9;         // the default cell size
constexpr int kGridOrigin = 1;   // the grid's frame
constexpr int kMenuHeight = 19;  // the menu bar above the grid in the window
constexpr int kFrameWidth = 8, kFrameHeight = 27;  // the frame that the outer size adds

std::string output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
  pclose(pipe);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

void pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The file's bytes once they are expected (a loaded machine may take a while to take the
// keys that write it), or as they are after five seconds.
std::string fileOnceItHolds(const std::string& name, const std::string& expected) {
  std::string bytes = fileBytes(name);
  for (int i = 0; i < 250 && bytes != expected; ++i) {
    pause(0.02);
    bytes = fileBytes(name);
  }
  return bytes;
}

// A weights file the preparation accepts and a blank 40 x 40 picture.
void prepareFolder() {
  std::string csv;
  for (int ball = 1; ball <= 37; ++ball) {
    csv += (ball < 10 ? "0" : "") + std::to_string(ball) + ",5\r\n";
  }
  putFile("tarvo.csv", csv + "From,0\r\nLog,TV.LOG\r\nRepeat,20\r\nSetting,123456\r\n");
  putFile("tarvo.xbm", expectedXbm(40, 40, {}));
}

// tarvo started in the current folder; killed at the end if it is still running.
class Tarvo {
 public:
  explicit Tarvo(const std::vector<std::string>& arguments) {
    pid_ = fork();
    if (pid_ == 0) {
      std::vector<std::string> argv = {TARVO_BIN_DIR "/tarvo"};
      argv.insert(argv.end(), arguments.begin(), arguments.end());
      std::vector<char*> pointers;
      for (std::string& a : argv) pointers.push_back(a.data());
      pointers.push_back(nullptr);
      execv(pointers[0], pointers.data());
      _exit(127);
    }
    window_ = output("timeout 10 xdotool search --sync --onlyvisible --name '^Tarvo$' | head -1");
    if (!window_.empty()) {
      runCommand("xdotool windowfocus --sync " + window_);
      pause(0.3);
    }
  }
  ~Tarvo() {
    if (pid_ > 0 && exitCode(0) == kRunning) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  static constexpr int kRunning = -1000;
  const std::string& window() const { return window_; }

  // The exit code once the program ends within seconds, else kRunning.
  int exitCode(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      pause(0.02);
    } while (std::chrono::steady_clock::now() < end);
    return kRunning;
  }

  void keys(const std::string& keys) {
    runCommand("xdotool key --delay 40 " + keys);
    pause(0.3);
  }

  // The window's size as the X server has it (the client area and the menu bar).
  std::pair<int, int> size() const {
    std::string info = output("xwininfo -id " + window_ + " | grep -E 'Width|Height' | tr -dc '0-9 \\n'");
    int width = 0, height = 0;
    std::sscanf(info.c_str(), "%d %d", &width, &height);
    return {width, height};
  }

 private:
  pid_t pid_ = 0;
  std::string window_;
};

// The colour at the middle of the grid cell.
unsigned cellColour(const Shot& shot, int col, int row) {
  return shot.at(kGridOrigin + col * kCell + kCell / 2,
                 kMenuHeight + kGridOrigin + row * kCell + kCell / 2);
}

struct SizeCase {
  std::vector<std::string> arguments;
  int width, height;  // outer
};

TEST(MainWindowOnDisplay, OpensAtTheTableSizeAndEndsWithCtrlQ) {
  // The table's size where it holds the grid, the status line and the menu bar, else just
  // large enough: -s7-7 -d- gives the menu bar two rows at 292 pixels, one pixel more than
  // its table leaves; -s4-4 -d- three.
  const SizeCase cases[] = {{{}, 380, 438},
                            {{"-d-"}, 380, 438},
                            {{"-s12-12", "-d-"}, 500, 558},
                            {{"-s12-12"}, 500, 558},
                            {{"-s10-10"}, 420, 478},
                            {{"-s6-8"}, 380, 438},
                            {{"-s8-8", "-d-"}, 340, 398},
                            {{"-s7-7", "-d-"}, 300, 377},
                            {{"-s4-4", "-d-"}, 180, 276},
                            {{"-s2-2", "-d-"}, 180, 216}};
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments[0]);
    ScratchDir dir;
    prepareFolder();
    Tarvo tarvo(c.arguments);
    ASSERT_FALSE(tarvo.window().empty());
    auto [width, height] = tarvo.size();
    EXPECT_EQ(width + kFrameWidth, c.width);
    EXPECT_EQ(height + kFrameHeight, c.height);
    tarvo.keys("ctrl+q");
    EXPECT_EQ(tarvo.exitCode(3), 0);
  }
}

// True once a window of this name shows (within 5 seconds).
bool windowNamed(const std::string& name) {
  return !output("timeout 5 xdotool search --sync --onlyvisible --name '^" + name +
                 "$' | head -1")
              .empty();
}

// File's item of this accelerator, with the menu opened by the mouse: keys typed into an
// open menu are no grid keys, so the next tick leaves the status line as the item left it.
void fileItem(const Tarvo& tarvo, const std::string& key) {
  runCommand("xdotool mousemove --window " + tarvo.window() + " 20 9 click 1");
  pause(0.3);
  runCommand("xdotool key " + key);
  pause(0.3);
}

// The text of the status line, copied through the clipboard (a click gives it the focus).
std::string statusText(const Tarvo& tarvo, int statusY) {
  runCommand("xdotool mousemove --window " + tarvo.window() + " 30 " + std::to_string(statusY) +
             " click 1");
  pause(0.2);
  runCommand("xdotool key ctrl+a ctrl+c");
  pause(0.2);
  return output("xclip -o -selection clipboard 2>/dev/null");
}

// At -s2-2 -d- the menu bar wraps onto three rows (File Go Draw Line / Clear Fill Setting /
// Help); the grid and the whole status line lie below it, and every menu opens by the
// mouse at its title.
TEST(MainWindowOnDisplay, NarrowWindowWrapsItsMenuBar) {
  ScratchDir dir;
  prepareFolder();
  Tarvo tarvo({"-s2-2", "-d-"});
  ASSERT_FALSE(tarvo.window().empty());
  Shot shot = screenshotOfWindow(tarvo.window(), "main_window_menu_wrapped");
  ASSERT_EQ(shot.width, 172);
  ASSERT_EQ(shot.height, 189);
  const int menuRows = 3, gridTop = menuRows * kMenuHeight, gridSide = 2 * 40 + 12;
  auto darkIn = [&](int x0, int y0, int w, int h) {
    int dark = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) dark += (shot.at(x, y) & 0xFF) < 0x60;
    }
    return dark;
  };
  for (int row = 0; row < menuRows; ++row) {
    EXPECT_GT(darkIn(6, row * kMenuHeight + 3, 40, 13), 10) << "no title on menu row " << row;
  }
  EXPECT_EQ(shot.at(gridSide / 2, gridTop - 1), 0xD4D0C8u);  // the bar ends where the grid starts
  int red = 0;  // the cursor at 0,0, right below the bar
  for (int y = gridTop; y < gridTop + 4; ++y) {
    for (int x = 0; x < 4; ++x) red += shot.at(x, y) == 0xFF0000u;
  }
  EXPECT_GT(red, 0);
  EXPECT_EQ(shot.at(gridSide - 2, gridTop + gridSide - 2), 0xFFFFFFu);  // the grid's last pixels
  // The status line, white with "0,0" in it, whole inside the client area.
  const int statusTop = gridTop + gridSide;
  EXPECT_EQ(shot.at(gridSide - 2, statusTop + 19), 0xFFFFFFu);
  EXPECT_GT(darkIn(0, statusTop, 40, 20), 10);
  EXPECT_EQ(statusText(tarvo, statusTop + 10), "0,0");

  // Setting on the second row, Help on the third: each title opens its menu.
  runCommand("xdotool mousemove --window " + tarvo.window() + " 110 " +
             std::to_string(kMenuHeight + 9) + " click 1");
  pause(0.3);
  runCommand("xdotool key w");
  EXPECT_TRUE(windowNamed("Weight"));
  runCommand("xdotool key Escape");
  pause(0.5);
  runCommand("xdotool mousemove --window " + tarvo.window() + " 24 " +
             std::to_string(2 * kMenuHeight + 9) + " click 1");
  pause(0.3);
  runCommand("xdotool key v");
  EXPECT_TRUE(windowNamed("Version"));
  runCommand("xdotool key Escape");
  pause(0.5);
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);
}

// "tarvo tarvo.kun -n": the editor holds the expanded 40 x 40 picture, so its steps move
// the cursor and its exports write that picture.
TEST(MainWindowOnDisplay, KunArgumentEditsTheExpandedPicture) {
  ScratchDir dir;
  prepareFolder();
  const CellSet cells = {{0, 0}, {5, 7}, {39, 39}};
  putFile("tarvo.xbm", expectedXbm(40, 40, cells));
  ASSERT_EQ(runCommand(TARVO_BIN_DIR "/tarvo -k -r- >/dev/null 2>&1"), 0);
  const std::string kun = fileBytes("tarvo.kun");
  ASSERT_EQ(kun.substr(0, 6), ".KUN\x28\x28");
  putFile("tarvo.xbm", "good");
  Tarvo tarvo({"tarvo.kun", "-n"});
  ASSERT_FALSE(tarvo.window().empty());
  tarvo.keys("ctrl+d ctrl+d ctrl+d");  // Go -> three times: column 3
  tarvo.keys("alt+f");
  tarvo.keys("k");
  EXPECT_EQ(fileBytes("tarvo.kun"), kun);  // the same picture, the same bytes
  tarvo.keys("ctrl+y Insert ctrl+r");      // Draw: the cell at 3,0 set
  tarvo.keys("alt+f");
  tarvo.keys("x");
  const std::string xbm = expectedXbm(40, 40, {{0, 0}, {0, 3}, {5, 7}, {39, 39}});
  EXPECT_EQ(fileOnceItHolds("tarvo.xbm", xbm), xbm);
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);
}

// "tarvo missing.xbm -n" opens on a picture without cells: File > XBM keeps the user's
// tarvo.xbm and says why, in error.txt and on the status line. A KUN export that cannot
// be written says so too.
TEST(MainWindowOnDisplay, ExportsOfNoPictureWriteNothing) {
  ScratchDir dir;
  prepareFolder();
  const std::string good = fileBytes("tarvo.xbm");
  Tarvo tarvo({"missing.xbm", "-n"});
  ASSERT_FALSE(tarvo.window().empty());
  fileItem(tarvo, "x");
  EXPECT_EQ(fileBytes("tarvo.xbm"), good);
  EXPECT_EQ(fileBytes("error.txt"), "picture has no cells: tarvo.xbm\r\n");
  const int statusY = kMenuHeight + 40 * kCell + 12 + 10;
  EXPECT_EQ(statusText(tarvo, statusY), "picture has no cells: tarvo.xbm");
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);

  fs::create_directory("tarvo.kun");
  Tarvo again({});
  ASSERT_FALSE(again.window().empty());
  fileItem(again, "k");
  EXPECT_EQ(fileBytes("error.txt"), "ofstream kun_file(TARVO_KUN, ios::binary)\r\n");
  EXPECT_EQ(statusText(again, statusY), "ofstream kun_file(TARVO_KUN, ios::binary)");
  EXPECT_TRUE(fs::is_directory("tarvo.kun"));
  again.keys("ctrl+q");
  EXPECT_EQ(again.exitCode(3), 0);
}

// The undo files of the current folder, in the order of their names.
std::vector<std::string> undoFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (name.rfind("und", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".bin") {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  std::vector<std::string> contents;
  for (const std::string& name : names) contents.push_back(fileBytes(name));
  return contents;
}

TEST(MainWindowOnDisplay, ShortcutsDriveTheEditor) {
  ScratchDir dir;
  prepareFolder();
  Tarvo tarvo({});
  ASSERT_FALSE(tarvo.window().empty());

  // Draw: Start, Down, ->, <-, Up, Invert (clears 0,0 again), End.
  tarvo.keys("ctrl+y ctrl+n ctrl+j ctrl+h ctrl+u Insert ctrl+r");
  // Go to column 5, row 5 (Up, Down, ->, <-), a Line from there to itself (nudged to 6,6).
  tarvo.keys("ctrl+e ctrl+x ctrl+x ctrl+x ctrl+x ctrl+x ctrl+d ctrl+d ctrl+d ctrl+d ctrl+d "
             "ctrl+s ctrl+d ctrl+p ctrl+i ctrl+f");
  // Fill from column 10, row 10 to column 12, row 11.
  tarvo.keys("ctrl+d ctrl+d ctrl+d ctrl+d ctrl+d ctrl+x ctrl+x ctrl+x ctrl+x ctrl+x "
             "ctrl+l ctrl+o ctrl+k ctrl+o");

  Shot shot = screenshotOfWindow(tarvo.window(), "main_window_region_open");
  ASSERT_GT(shot.width, 0);
  EXPECT_EQ(cellColour(shot, 0, 1), 0x808080u);   // a set cell, gray while the region is open
  EXPECT_EQ(cellColour(shot, 5, 5), 0x808080u);
  EXPECT_EQ(cellColour(shot, 11, 10), 0x808080u);  // filled by the step
  EXPECT_EQ(cellColour(shot, 12, 11), 0xFF0000u);  // the cursor
  EXPECT_EQ(cellColour(shot, 20, 20), 0xFFFFFFu);
  // The anchor shows the mark in green on white.
  int green = 0, white = 0;
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      unsigned pixel = shot.pixels[(kMenuHeight + 1 + 10 * kCell + 4 + dy) * shot.width +
                                   (1 + 10 * kCell + 4 + dx)];
      green += pixel == 0x008000u;
      white += pixel == 0xFFFFFFu;
    }
  }
  EXPECT_GT(green, 0);
  EXPECT_GT(white, 0);

  // Fill End; Clear (11,10)..(12,11): Start, ->, Down, End; a Draw step taken back by Undo.
  tarvo.keys("ctrl+m ctrl+s ctrl+e ctrl+b ctrl+g ctrl+v ctrl+w ctrl+y ctrl+n ctrl+t ctrl+r");
  // Jump to the cell under the pointer: column 20, row 30.
  int windowX = 0, windowY = 0;
  std::sscanf(output("xwininfo -id " + tarvo.window() +
                     " | grep Absolute | tr -dc '0-9 \\n'").c_str(),
              "%d %d", &windowX, &windowY);
  int pointerX = windowX + kGridOrigin + 20 * kCell + 4;
  int pointerY = windowY + kMenuHeight + kGridOrigin + 30 * kCell + 4;
  runCommand("xdotool mousemove " + std::to_string(pointerX) + " " + std::to_string(pointerY));
  tarvo.keys("ctrl+z ctrl+y ctrl+n ctrl+r");  // Jump, then one Draw step there
  // File > XBM through the accelerators.
  tarvo.keys("alt+f");
  tarvo.keys("x");

  const CellSet expected = {{1, 0}, {1, 1}, {5, 5}, {10, 10}, {30, 20}};
  EXPECT_EQ(fileOnceItHolds("tarvo.xbm", expectedXbm(40, 40, expected)),
            expectedXbm(40, 40, expected));
  std::vector<std::string> journal = undoFiles();
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);

  // The same commands in the editor itself, in a folder of its own: the same journal.
  ScratchDir twin;
  prepareFolder();
  xbmBytes.fill(0);
  initHexTable();
  Picture changes;
  NullView view;
  EditorSettings settings;
  settings.pictureWidth = settings.pictureHeight = 40;
  PictureEditor editor(view, settings, picture, changes);
  using E = PictureEditor;
  const std::vector<void (E::*)()> commands = {
      &E::drawStart, &E::drawDown, &E::drawRight, &E::drawLeft, &E::drawUp, &E::invertCell,
      &E::drawEnd, &E::goUp, &E::goDown, &E::goDown, &E::goDown, &E::goDown, &E::goDown,
      &E::goRight, &E::goRight, &E::goRight, &E::goRight, &E::goRight, &E::goLeft,
      &E::goRight, &E::lineStart, &E::lineTo, &E::endLineRegion, &E::goRight, &E::goRight,
      &E::goRight, &E::goRight, &E::goRight, &E::goDown, &E::goDown, &E::goDown, &E::goDown,
      &E::goDown, &E::fillStart, &E::fillRight, &E::fillDown, &E::fillRight, &E::endFillRegion,
      &E::goLeft, &E::goUp, &E::startClearRegion, &E::clearRight, &E::clearDown,
      &E::endClearRegion, &E::drawStart, &E::drawDown};
  for (auto command : commands) (editor.*command)();
  editor.undo();
  editor.drawEnd();
  editor.jumpToMouse(20 * kCell + 4, 30 * kCell + 4);
  editor.drawStart();
  editor.drawDown();
  editor.drawEnd();
  EXPECT_FALSE(journal.empty());
  EXPECT_EQ(undoFiles(), journal);
}

// Ctrl+H, Ctrl+I, Ctrl+J and Ctrl+M are Backspace, Tab, line feed and Enter to a text box:
// with the status line focused they still reach their menu items and nothing else.
TEST(MainWindowOnDisplay, ShortcutsReachTheMenuFromTheStatusLine) {
  ScratchDir dir;
  prepareFolder();
  Tarvo tarvo({});
  ASSERT_FALSE(tarvo.window().empty());
  int statusY = kMenuHeight + 40 * kCell + 12 + 10;
  runCommand("xdotool mousemove --window " + tarvo.window() + " 30 " + std::to_string(statusY) +
             " click 1");
  pause(0.3);
  // Draw: Start, ->, ->, <- (cells 0,0 0,1 0,2); Line To and Fill End do nothing in Draw.
  tarvo.keys("ctrl+y ctrl+j ctrl+j ctrl+i ctrl+m ctrl+h ctrl+r");
  tarvo.keys("alt+f");
  tarvo.keys("x");
  const std::string xbm = expectedXbm(40, 40, {{0, 0}, {0, 1}, {0, 2}});
  EXPECT_EQ(fileOnceItHolds("tarvo.xbm", xbm), xbm);
  Shot shot = screenshotOfWindow(tarvo.window(), "main_window_status_line_focused");
  EXPECT_EQ(cellColour(shot, 1, 0), 0xFF0000u);  // the cursor after "<-"
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);
}

// Pixels of the cell that are not the grid's white.
int marked(const Shot& shot, int col, int row) {
  int count = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      int px = kGridOrigin + col * kCell + x, py = kMenuHeight + kGridOrigin + row * kCell + y;
      count += shot.pixels[py * shot.width + px] != 0xFFFFFFu;
    }
  }
  return count;
}

// Arrow keys move the grid's current cell away from the cursor; the next tick brings it back.
TEST(MainWindowOnDisplay, ArrowKeysMoveTheGridCellUntilTheNextTick) {
  ScratchDir dir;
  prepareFolder();
  Tarvo tarvo({});
  ASSERT_FALSE(tarvo.window().empty());
  runCommand("xdotool mousemove --window " + tarvo.window() + " " +
             std::to_string(kGridOrigin + 2 * kCell + 4) + " " +
             std::to_string(kMenuHeight + kGridOrigin + 2 * kCell + 4) + " click 1");
  pause(1.2);  // the click's tick has passed: the cursor and the current cell at 2,2
  tarvo.keys("Down Down Right");
  Shot moved = screenshotOfWindow(tarvo.window(), "main_window_arrows");
  EXPECT_EQ(cellColour(moved, 2, 2), 0xFF0000u);  // the cursor stays
  EXPECT_GT(marked(moved, 3, 4), 0);        // the grid's focus frame
  pause(1.2);
  Shot back = screenshotOfWindow(tarvo.window(), "main_window_arrows_tick");
  EXPECT_EQ(cellColour(back, 2, 2), 0xFF0000u);
  EXPECT_EQ(marked(back, 3, 4), 0);
  tarvo.keys("ctrl+q");
  EXPECT_EQ(tarvo.exitCode(3), 0);
}

TEST(MainWindowOnDisplay, DeletedWeightsFileEndsTheProgram) {
  ScratchDir dir;
  prepareFolder();
  Tarvo tarvo({});
  ASSERT_FALSE(tarvo.window().empty());
  tarvo.keys("F1");  // the Version dialog: the watch goes on while it is modal
  fs::remove("tarvo.csv");
  EXPECT_EQ(tarvo.exitCode(2.5), 0);
  EXPECT_EQ(fileBytes("error.txt"), "tarvoCsvTouched(): pc.code != UNPICKED\r\n");
}

}  // namespace
