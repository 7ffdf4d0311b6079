// The pane's form logic, without a display: its text, its handlers and its modal showing
// driven through the application's modal driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "MessageForm.h"
#include "common/testing/scratch_dir.h"

using namespace widgets;

namespace {

class MessageFormTest : public testing::Test {
 protected:
  void TearDown() override { TApplication::setModalDriver(nullptr); }
};

TEST_F(MessageFormTest, TheTextBoxHoldsTheTextItIsGiven) {
  // Where and how the pane shows it: message_form_window_test.
  EXPECT_EQ(TForm1(nullptr, "pic1-23-45.txt").RichEdit1->Text(), "pic1-23-45.txt");
  EXPECT_EQ(TForm1(nullptr, "").RichEdit1->Text(), "");
}

TEST_F(MessageFormTest, CloseEndsTheModalShowing) {
  TForm1 pane(nullptr, "x");
  int drives = 0;
  TApplication::setModalDriver([&](TForm& form) {
    ++drives;
    static_cast<TForm1&>(form).Button1->Click();
  });
  EXPECT_EQ(pane.ShowModal(), mrCancel);
  EXPECT_EQ(drives, 1);
  EXPECT_FALSE(pane.Modal());
}

TEST_F(MessageFormTest, HelpOpensTheManualAndKeepsThePaneOpen) {
  ScratchDir dir;  // a stand-in opener first on PATH records what it was asked to open
  putFile("xdg-open", "#!/bin/sh\necho \"$@\" > \"" + dir.path() + "/opened.txt\"\n");
  std::filesystem::permissions("xdg-open", std::filesystem::perms::owner_all);
  std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  setenv("PATH", (dir.path() + ":" + oldPath).c_str(), 1);

  TForm1 pane(nullptr, "x");
  TModalResult during = -1;
  TApplication::setModalDriver([&](TForm& form) {
    static_cast<TForm1&>(form).BitBtn1->Click();
    during = form.ModalResult();
    static_cast<TForm1&>(form).Button1->Click();
  });
  pane.ShowModal();
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_EQ(during, mrNone);  // Help did not end the showing
  for (int i = 0; i < 100 && fileBytes("opened.txt").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(fileBytes("opened.txt"), "tarvo.pdf\n");
}

}  // namespace
