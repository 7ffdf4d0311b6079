#include "tarvo/forms/tests/main_window_double.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tarvo/forms/tarvoMain.h"

namespace {

// The dialogs' tests run without a display whatever the environment names, so the
// clipboard stays inside the process.
class NoDisplay : public testing::Environment {
 public:
  void SetUp() override { unsetenv("DISPLAY"); }
};

const testing::Environment* const kNoDisplay = testing::AddGlobalTestEnvironment(new NoDisplay);

}  // namespace

MainWindowCalls mainWindowCalls;
TForm1* Form1 = nullptr;

TForm1::TForm1(widgets::TComponent* owner) : TForm(owner) {}

void TForm1::setStatusText(const std::string& text) {
  ++mainWindowCalls.statusTexts;
  mainWindowCalls.statusText = text;
}

void TForm1::setFocusBounds(const std::string& text, int left, int top, int right,
                            int bottom) {
  ++mainWindowCalls.focusBounds;
  mainWindowCalls.statusText = text;
  mainWindowCalls.left = left;
  mainWindowCalls.top = top;
  mainWindowCalls.right = right;
  mainWindowCalls.bottom = bottom;
}
