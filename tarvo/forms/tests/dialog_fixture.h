// The ground of the dialog tests without a display: each dialog made alone over the
// fixture's options, reporting to a stand-in for the main window that keeps what it is
// told (its status line starts "untouched"). A test sets its options (and files) up before
// it makes a dialog.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/application.h"
#include "tarvo/forms/focus_bounds.h"
#include "tarvo/forms/form_links.h"
#include "tarvo/win_main.h"

class MainWindowStandIn : public StatusLine, public FocusArea {
 public:
  void setStatusText(const std::string& text) override { status = text; }
  void setFocusBounds(const std::string& text, int left, int top, int right,
                      int bottom) override {
    status = text;
    focus = {left, top, right, bottom};
    ++focusCalls;
  }

  std::string status = "untouched";
  FocusBounds focus;
  int focusCalls = 0;
};

class DialogTest : public testing::Test {
 protected:
  DialogTest() { currentOptions = &options_; }
  void TearDown() override {
    widgets::TApplication::setModalDriver(nullptr);
    currentOptions = nullptr;
  }
  // What the main window's status line would show.
  std::string statusText() const { return window_.status; }

  Options options_;
  MainWindowStandIn window_;
};
