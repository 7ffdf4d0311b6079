/*
 * Lets a test drive its own forms as a user would, through the xdotool program, while FLTK's event
 * loop runs in the same thread. Forms react only while pumpUntil runs, so the helpers pump around
 * each outside action.
 */
#include "platform/widgets/tests/window_support.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <chrono>
#include <cstdlib>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/display.h"

namespace widgets::testing_support {

bool pumpUntil(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) Fl::wait(0.02);
  // Asked again, so a condition met during the last wait still counts.
  return done();
}

void pumpFor(double seconds) {
  pumpUntil([] { return false; }, seconds);
}

unsigned long xid(TForm& form) { return fl_xid(detail::Access::window(form)); }

int xdotool(const std::string& args) { return std::system(("xdotool " + args).c_str()); }

void focus(TForm& form) {
  // std::system blocks the loop, so the window gets its pending events handled before xdotool
  // waits for it.
  pumpFor(0.2);
  xdotool("windowfocus --sync " + std::to_string(xid(form)));
  pumpFor(0.2);
}

Shot screenshot(TForm& form, const std::string& name) {
  pumpFor(0.3);
  return screenshotOfWindow(std::to_string(xid(form)), name);
}

void WindowTest::SetUp() { ASSERT_TRUE(openDisplay()) << "no display"; }

}  // namespace widgets::testing_support
