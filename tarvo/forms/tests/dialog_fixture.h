// The ground of the dialog tests without a display: the main window the dialogs hand their
// results to, made over the fixture's options, its status line marked "untouched". A test
// sets its options (and files) up first, then calls openMainWindow().
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/widgets/application.h"
#include "tarvo/forms/tarvoMain.h"
#include "tarvo/win_main.h"

class DialogTest : public testing::Test {
 protected:
  void openMainWindow() {
    currentOptions = &options_;
    window_ = std::make_unique<TForm1>(nullptr);
    Form1 = window_.get();
    Form1->setStatusText("untouched");
  }
  void TearDown() override {
    widgets::TApplication::setModalDriver(nullptr);
    Form1 = nullptr;
    currentOptions = nullptr;
    window_.reset();
  }
  // What the main window shows and bounds its cursor moves by.
  static std::string statusText() { return Form1->Edit1->Text(); }

  Options options_;
  std::unique_ptr<TForm1> window_;
};
