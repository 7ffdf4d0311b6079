// What the window tests share (run under with_xvfb.sh): the event loop for a while, key
// presses and clicks through xdotool, screenshots kept in TARVO_ARTIFACT_DIR.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/widgets/form.h"
#include "platform/widgets/tests/window_shot.h"

namespace widgets::testing_support {

// Handles events until done() holds or the seconds are up; done() at the end.
bool pumpUntil(const std::function<bool()>& done, double seconds = 5);
void pumpFor(double seconds);

// The X window of a form.
unsigned long xid(TForm& form);
int xdotool(const std::string& args);
// Gives the form's window the keyboard focus.
void focus(TForm& form);

// A screenshot of the form's window (see window_shot.h).
Shot screenshot(TForm& form, const std::string& name);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace widgets::testing_support
