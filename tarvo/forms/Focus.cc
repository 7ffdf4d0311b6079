/*
 * Builds the Focus dialog in code and turns its four edits into bounds for the focus area. The
 * constructor creates the controls and takes the picture's size; a click on "Save" reads the
 * edits, clamps the numbers to that size, keeps them in the dialog's fields and passes them on
 * with a text.
 */
#include "tarvo/forms/Focus.h"

#include "picking/number_text.h"
#include "tarvo/forms/focus_bounds.h"
#include "tarvo/win_main.h"

using namespace widgets;

TOKRightDlg* OKRightDlg = nullptr;

namespace {

constexpr int kHelpContext = 110;

TButton* newButton(TForm* form, const char* caption, int left, int top,
                      TModalResult result) {
  auto* button = new TButton(form);
  button->setCaption(caption);
  button->setBounds(left, top, 68, 30);
  button->setModalResult(result);
  setSystemFont(button);
  return button;
}

}  // namespace

TOKRightDlg::TOKRightDlg(TComponent* owner, FocusArea& focusArea)
    : TForm(owner), focusArea_(focusArea) {
  // The control pointers have no initial value in the class, so designForm has to run before
  // anything uses them.
  designForm();
  separator = ",";
  pairSeparator = " / ";
  pictureHeight = currentOptions->pictureHeight;
  pictureWidth = currentOptions->pictureWidth;
  // Until the first "Save" the bounds span the whole picture. With a width of 30, right starts at
  // 30 while Edit3 still shows its design text "40".
  right = pictureWidth;
  bottom = pictureHeight;
}

TOKRightDlg::~TOKRightDlg() {
  // Destroying another instance leaves the pointer alone.
  if (OKRightDlg == this) OKRightDlg = nullptr;
}

void TOKRightDlg::designForm() {
  setCaption("Focus");
  setBorderStyle(bsDialog);
  setColor(clBtnFace);
  Font()->setName(kPGothic);
  Font()->setHeight(-12);
  setPosition(poScreenCenter);
  setHelpContext(kHelpContext);
  setClientWidth(128);
  setClientHeight(189);

  // The four tables share one order, left, top, right, bottom, and OKBtnClick relies on it when it
  // reads Edit1 to Edit4.
  TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
  TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
  const char* captions[] = {"Left", "Top", "Right", "Bottom"};
  const char* texts[] = {"0", "0", "40", "40"};
  for (int row = 0; row < 4; ++row) {
    // The rows start at 38, 66, 94 and 122; the last ends at 142, 8 above the "Save" button.
    int rowTop = 38 + 28 * row;
    TLabel* label = *labels[row] = new TLabel(this);
    label->setBounds(7, rowTop, 56, 20);
    label->setCaption(captions[row]);
    label->setAlignment(taRightJustify);
    label->setAutoSize(false);
    setSystemFont(label);
    TEdit* edit = *edits[row] = new TEdit(this);
    edit->setAutoSize(false);
    edit->setBounds(71, rowTop, 56, 20);
    edit->setText(texts[row]);
    edit->setHelpContext(kHelpContext);
  }

  OKBtn = newButton(this, "Save", 57, 150, mrOk);
  OKBtn->setDefault(true);
  OKBtn->setHelpContext(kHelpContext);
  OKBtn->OnClick = [this](TObject* sender) { OKBtnClick(sender); };
  CancelBtn = newButton(this, "Close", 57, 0, mrCancel);
  CancelBtn->setCancel(true);

  Bevel1 = new TBevel(this);
  Bevel1->setBounds(8, 152, 17, 17);
  Bevel1->setVisible(false);
}

void TOKRightDlg::OKBtnClick(TObject*) {
  FocusBounds bounds = clampFocusBounds(
      leadingIntOrZero(Edit1->Text()), leadingIntOrZero(Edit2->Text()),
      leadingIntOrZero(Edit3->Text()), leadingIntOrZero(Edit4->Text()), pictureWidth,
      pictureHeight);
  left = bounds.left;
  top = bounds.top;
  right = bounds.right;
  bottom = bounds.bottom;
  focusArea_.setFocusBounds(focusBoundsText(bounds, separator, pairSeparator), left, top,
                            right, bottom);
}
