// The pane's form logic, without a display: its design, its handlers and its modal showing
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

TEST_F(MessageFormTest, DesignAndConstruction) {
  TForm1 pane(nullptr, "pic1-23-45.txt");
  EXPECT_EQ(pane.Caption(), "Tarvo");
  EXPECT_EQ(pane.ClientWidth(), 266);
  EXPECT_EQ(pane.ClientHeight(), 255);
  EXPECT_EQ(pane.BorderStyle(), bsSingle);
  EXPECT_EQ(pane.BorderIcons(), unsigned{biSystemMenu | biMinimize});  // no maximise
  EXPECT_EQ(pane.Position(), poScreenCenter);
  EXPECT_EQ(pane.Color(), clBtnFace);

  struct Place { TControl* control; int left, top, width, height; };
  const Place places[] = {{pane.Label1, 97, 80, 80, 20}, {pane.BitBtn1, 0, 0, 72, 80},
                          {pane.Button1, 198, 0, 68, 30}, {pane.RichEdit1, 22, 101, 227, 61}};
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Left(), p.left);
    EXPECT_EQ(p.control->Top(), p.top);
    EXPECT_EQ(p.control->Width(), p.width);
    EXPECT_EQ(p.control->Height(), p.height);
    EXPECT_EQ(p.control->Font()->Name(), "System");
  }
  EXPECT_EQ(pane.Label1->Caption(), "Tarvo VCL");
  EXPECT_EQ(pane.Label1->Alignment(), taCenter);
  EXPECT_EQ(pane.BitBtn1->Caption(), "Help");
  EXPECT_EQ(pane.BitBtn1->Layout(), blGlyphTop);
  EXPECT_FALSE(pane.BitBtn1->Glyph().Empty());
  EXPECT_EQ(pane.Button1->Caption(), "Close");
  // The constructor's own settings replace the design text and font.
  EXPECT_EQ(pane.RichEdit1->Text(), "pic1-23-45.txt");
  EXPECT_EQ(pane.RichEdit1->Font()->Color(), clNavy);
  EXPECT_EQ(pane.RichEdit1->Font()->Size(), 14);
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
