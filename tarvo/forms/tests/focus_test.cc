// The Focus dialog alone without a display: its form, the clamps of "Save" as the main
// window receives them, and "Close".
#include <gtest/gtest.h>

#include "platform/widgets/application.h"
#include "tarvo/forms/Focus.h"
#include "tarvo/forms/focus_bounds.h"
#include "tarvo/forms/tests/dialog_fixture.h"
#include "tarvo/win_main.h"

using namespace widgets;

namespace {

// Each test builds a TOKRightDlg over options_ and reads the outcome from the dialog's own fields
// and from window_, which receives the clamped bounds on Save. A test that needs another size than
// 40 x 40 sets it before the dialog is made, because the dialog takes its limits at that moment.
class FocusTest : public DialogTest {
 protected:
  void SetUp() override {
    options_.pictureWidth = 40;
    options_.pictureHeight = 40;
  }
  // "Save" on a new dialog with the four texts typed.
  void save(const char* left, const char* top, const char* right, const char* bottom) {
    // A new dialog for each call keeps typed texts from leaking between cases. Click needs no
    // ShowModal, and the result is in window_ before the dialog goes out of scope.
    TOKRightDlg dialog(nullptr, window_);
    dialog.Edit1->setText(left);
    dialog.Edit2->setText(top);
    dialog.Edit3->setText(right);
    dialog.Edit4->setText(bottom);
    dialog.OKBtn->Click();
  }
};

TEST_F(FocusTest, Design) {
  // Sides other than 40 tell the fixed edit texts "40" apart from the bounds that follow the
  // options.
  options_.pictureWidth = 12;
  options_.pictureHeight = 7;
  TOKRightDlg dialog(nullptr, window_);
  EXPECT_EQ(dialog.Caption(), "Focus");
  EXPECT_EQ(dialog.ClientWidth(), 128);
  EXPECT_EQ(dialog.ClientHeight(), 189);
  EXPECT_EQ(dialog.BorderStyle(), bsDialog);
  EXPECT_EQ(dialog.HelpContext(), 110);
  // The design's table, written out: each control's place (left, top, width, height).
  struct Place { TControl* control; int left, top, width, height; };
  const Place places[] = {
      {dialog.Label1, 7, 38, 56, 20},  {dialog.Label2, 7, 66, 56, 20},
      {dialog.Label3, 7, 94, 56, 20},  {dialog.Label4, 7, 122, 56, 20},
      {dialog.Edit1, 71, 38, 56, 20},  {dialog.Edit2, 71, 66, 56, 20},
      {dialog.Edit3, 71, 94, 56, 20},  {dialog.Edit4, 71, 122, 56, 20},
      {dialog.OKBtn, 57, 150, 68, 30}, {dialog.CancelBtn, 57, 0, 68, 30},
      {dialog.Bevel1, 8, 152, 17, 17}};
  for (const Place& p : places) {
    // Left and top packed into one number name the failing control: Edit2 at 71, 66 shows as
    // 71066.
    SCOPED_TRACE(p.left * 1000 + p.top);
    EXPECT_EQ(p.control->Left(), p.left);
    EXPECT_EQ(p.control->Top(), p.top);
    EXPECT_EQ(p.control->Width(), p.width);
    EXPECT_EQ(p.control->Height(), p.height);
  }
  struct Row { TLabel* label; TEdit* edit; const char* caption; const char* text; };
  const Row rows[] = {{dialog.Label1, dialog.Edit1, "Left", "0"},
                      {dialog.Label2, dialog.Edit2, "Top", "0"},
                      {dialog.Label3, dialog.Edit3, "Right", "40"},
                      {dialog.Label4, dialog.Edit4, "Bottom", "40"}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.label->Caption(), r.caption);
    EXPECT_EQ(r.label->Alignment(), taRightJustify);
    EXPECT_FALSE(r.label->AutoSize());
    EXPECT_EQ(r.label->Font()->Height(), -19);
    EXPECT_EQ(r.edit->Text(), r.text);  // whatever the picture's size
    EXPECT_EQ(r.edit->HelpContext(), 110);
  }
  EXPECT_EQ(dialog.OKBtn->Caption(), "Save");
  EXPECT_TRUE(dialog.OKBtn->Default());
  EXPECT_EQ(dialog.OKBtn->ModalResult(), mrOk);
  EXPECT_EQ(dialog.OKBtn->HelpContext(), 110);
  EXPECT_EQ(dialog.CancelBtn->Caption(), "Close");
  EXPECT_TRUE(dialog.CancelBtn->Cancel());
  EXPECT_EQ(dialog.CancelBtn->ModalResult(), mrCancel);
  EXPECT_FALSE(dialog.Bevel1->Visible());
  EXPECT_EQ(dialog.separator, ",");
  EXPECT_EQ(dialog.pairSeparator, " / ");
  EXPECT_EQ(dialog.pictureWidth, 12);
  EXPECT_EQ(dialog.pictureHeight, 7);
  // Until a Save the bounds are the whole picture, 12 x 7, while the Right and Bottom edits read
  // 40.
  EXPECT_EQ(dialog.right, 12);
  EXPECT_EQ(dialog.bottom, 7);
}

TEST_F(FocusTest, SaveClampsToThePicture) {
  struct Case {
    int width, height;
    const char *left, *top, *right, *bottom, *text;
  };
  // After blanks and a sign, reading stops at the first character that is no digit and gives 0
  // without digits: " 7x" is 7, "abc" is 0. Left and top are held to 0..side-1, right and bottom
  // to 1..side. An axis whose end is not beyond its start falls back to its full length: left 5
  // with right 3 gives 0 and 40. 4294967297 is 2^32 + 1; cut to 32 bits it would be 1, but right
  // must come out as 40.
  const Case cases[] = {
      {40, 40, "0", "0", "40", "40", "0,0 / 40,40"},
      {40, 40, "39", "39", "40", "40", "39,39 / 40,40"},
      {40, 40, "5", "5", "3", "50", "0,5 / 40,40"},
      {40, 40, "-3", "abc", "0", "20", "0,0 / 1,20"},
      {40, 40, "45", "12", "45", "12", "39,0 / 40,40"},
      {40, 40, " 7x", "+2", "10", "9", "7,2 / 10,9"},
      // Beyond 32 bits: saturated, then clamped.
      {40, 40, "99999999999", "-99999999999", "4294967297", "-4294967297", "39,0 / 40,1"},
      {40, 40, "", "\xff\xfe", "3\xe3\x80\x80", "  -0", "0,0 / 3,1"},
      {12, 7, "0", "0", "40", "40", "0,0 / 12,7"},
      // A picture side of 0: the one cell 0..1 on that axis, never -1.
      {0, 40, "5", "5", "10", "10", "0,5 / 1,10"},
      {40, 0, "5", "5", "10", "10", "5,0 / 10,1"},
      {0, 0, "-1", "-1", "0", "0", "0,0 / 1,1"},
  };
  for (const Case& c : cases) {
    options_.pictureWidth = c.width;
    options_.pictureHeight = c.height;
    // Reset so that a Save that reports nothing fails instead of passing on the previous case's
    // text.
    window_.status = "untouched";
    save(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(statusText(), c.text) << c.left << " " << c.top;
    const FocusBounds& e = window_.focus;
    EXPECT_EQ(focusBoundsText(e, ",", " / "), c.text);
    // Inside the picture's cells and never empty.
    EXPECT_GE(e.left, 0);
    EXPECT_GE(e.top, 0);
    EXPECT_LE(e.right, 40);
    EXPECT_LE(e.bottom, 40);
    EXPECT_LT(e.left, e.right);
    EXPECT_LT(e.top, e.bottom);
  }
}

TEST_F(FocusTest, SaveClosesAndKeepsTheTypedTexts) {
  TOKRightDlg dialog(nullptr, window_);
  // The driver plays the user inside ShowModal. Top and right keep their initial 0 and 40, so the
  // result shows the clamp of left and the parse of bottom.
  TApplication::setModalDriver([](TForm& form) {
    auto& focus = static_cast<TOKRightDlg&>(form);
    focus.Edit1->setText("45");
    focus.Edit4->setText("9x");
    focus.OKBtn->Click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(statusText(), "39,0 / 40,9");
  EXPECT_EQ(dialog.Edit1->Text(), "45");
  EXPECT_EQ(dialog.Edit4->Text(), "9x");
  // The clamped 39 and the parsed 9 are kept in fields, apart from the edits' texts.
  EXPECT_EQ(dialog.left, 39);
  EXPECT_EQ(dialog.bottom, 9);
}

TEST_F(FocusTest, CloseChangesNothing) {
  TOKRightDlg dialog(nullptr, window_);
  TApplication::setModalDriver([](TForm& form) {
    auto& focus = static_cast<TOKRightDlg&>(form);
    focus.Edit1->setText("3");
    focus.CancelBtn->Click();
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(statusText(), "untouched");
  EXPECT_EQ(window_.focusCalls, 0);
  // The typed 3 stays a mere text: Save reads the edits, typing alone moves no bound.
  EXPECT_EQ(dialog.left, 0);
  EXPECT_EQ(dialog.Edit1->Text(), "3");
}

}  // namespace
