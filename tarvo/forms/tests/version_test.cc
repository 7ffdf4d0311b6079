// The Version dialog without a display: its form, the version text on the clipboard at
// creation and at "Close", and the two help buttons with a stand-in opener.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/testing/scratch_dir.h"
#include "platform/widgets/application.h"
#include "platform/widgets/display.h"
#include "tarvo/forms/Version.h"

using namespace widgets;

namespace {

const char* const kVersionText = "(C) 2026 Tarvo project\r\nVersion 1.12";

class VersionTest : public testing::Test {
 protected:
  // The driver is shared by the forms of the whole program, and one test's driver holds references
  // to its local variables, so it must not outlast the test.
  void TearDown() override { TApplication::setModalDriver(nullptr); }
};

// A stand-in xdg-open first on PATH that records its arguments in opened.txt; the PATH
// comes back at the end.
class FakeOpener {
 public:
  explicit FakeOpener(const ScratchDir& dir) {
    // The script writes to an absolute path, quoted in case it contains blanks, so the result
    // lands in the scratch directory wherever the opener is started.
    putFile("xdg-open", "#!/bin/sh\necho \"$@\" > \"" + dir.path() + "/opened.txt\"\n");
    std::filesystem::permissions("xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer from getenv. An unset PATH gives
    // null, which a std::string cannot be built from.
    oldPath_ = path != nullptr ? path : "";
    setenv("PATH", (dir.path() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
  // What the opener was given, once it has run.
  static std::string opened() {
    // The opener runs as a process of its own, so poll for its output: 200 waits of 20 ms, about 4
    // seconds at most. After that the empty text is returned and the caller's comparison fails.
    for (int i = 0; i < 200 && fileBytes("opened.txt").empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fileBytes("opened.txt");
  }

 private:
  std::string oldPath_;
};

TEST_F(VersionTest, DesignAndVersionText) {
  // Different text beforehand, so that the later clipboard check proves the constructor's copy and
  // not a leftover from another test.
  setClipboardText("something else");
  TOKHelpBottomDlg dialog(nullptr);
  EXPECT_EQ(dialog.Caption(), "Version");
  // The outer size is the client area plus frame and title: 266 + 8 = 274 and 255 + 27 = 282.
  EXPECT_EQ(dialog.Width(), 274);
  EXPECT_EQ(dialog.Height(), 282);
  EXPECT_EQ(dialog.ClientWidth(), 266);
  EXPECT_EQ(dialog.ClientHeight(), 255);
  EXPECT_EQ(dialog.BorderStyle(), bsDialog);
  EXPECT_EQ(dialog.Label1->Caption(), "Tarvo VCL");
  EXPECT_EQ(dialog.Label1->Alignment(), taCenter);
  EXPECT_EQ(dialog.RichEdit1->Text(), kVersionText);
  EXPECT_EQ(dialog.RichEdit1->Alignment(), taCenter);
  EXPECT_EQ(dialog.RichEdit1->Font()->Color(), clNavy);
  EXPECT_EQ(dialog.RichEdit1->Font()->Name(), "System");
  EXPECT_EQ(dialog.RichEdit1->Font()->Size(), 14);
  EXPECT_TRUE(dialog.RichEdit1->Visible());
  EXPECT_EQ(clipboardText(), kVersionText);
  EXPECT_EQ(dialog.BitBtn1->Caption(), "Help");
  EXPECT_EQ(dialog.BitBtn1->Layout(), blGlyphTop);
  EXPECT_FALSE(dialog.BitBtn1->Glyph().Empty());
  EXPECT_EQ(dialog.BitBtn1->HelpContext(), 103);
  EXPECT_EQ(dialog.HelpBtn->Caption(), "Windows");
  EXPECT_EQ(dialog.HelpBtn->Left(), 72);
  EXPECT_EQ(dialog.CancelBtn->Caption(), "Close");
  EXPECT_EQ(dialog.CancelBtn->Left(), 198);
  EXPECT_TRUE(dialog.CancelBtn->Cancel());
  EXPECT_FALSE(dialog.OKBtn->Visible());
  EXPECT_FALSE(dialog.Bevel1->Visible());
  // The number is written without padding: 2.5 stays 2.5, while the dialog's own version shows two
  // decimals.
  EXPECT_EQ(versionText(2.5), "(C) 2026 Tarvo project\r\nVersion 2.5");
}

TEST_F(VersionTest, CloseCopiesTheTextAgain) {
  TOKHelpBottomDlg dialog(nullptr);
  // The driver stands in for the user while ShowModal runs. It overwrites the clipboard before the
  // click, so the copy made at creation cannot satisfy the check.
  TApplication::setModalDriver([](TForm& form) {
    setClipboardText("pasted meanwhile");
    static_cast<TOKHelpBottomDlg&>(form).CancelBtn->Click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(clipboardText(), kVersionText);
  // Escape is the Cancel button.
  setClipboardText("again");
  TApplication::setModalDriver([](TForm& form) { form.dispatchKey(VK_ESCAPE, 0); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(clipboardText(), kVersionText);
}

TEST_F(VersionTest, HelpOpensTheManualAndKeepsTheDialogOpen) {
  ScratchDir dir;
  // Declared after the directory and therefore destroyed first: PATH is restored before the
  // scratch directory goes.
  FakeOpener opener(dir);
  TOKHelpBottomDlg dialog(nullptr);
  TModalResult during = -1;
  TApplication::setModalDriver([&](TForm& form) {
    static_cast<TOKHelpBottomDlg&>(form).BitBtn1->Click();
    // Read between the two clicks, since Close sets a result of its own and would hide one set by
    // Help.
    during = form.ModalResult();
    static_cast<TOKHelpBottomDlg&>(form).CancelBtn->Click();
  });
  dialog.ShowModal();
  EXPECT_EQ(during, mrNone);
  EXPECT_EQ(FakeOpener::opened(), "tarvo.pdf\n");
}

TEST_F(VersionTest, WindowsOpensTheHelpFile) {
  ScratchDir dir;
  FakeOpener opener(dir);
  // The help file belongs to the application object that the tests share, so it is put back right
  // after the click, before a check can fail.
  std::string oldHelp = Application()->HelpFile();
  Application()->setHelpFile(dir.path() + "/TARVO.HLP");
  TOKHelpBottomDlg dialog(nullptr);
  dialog.HelpBtn->Click();
  Application()->setHelpFile(oldHelp);
  EXPECT_EQ(FakeOpener::opened(), dir.path() + "/TARVO.HLP\n");
}

}  // namespace
