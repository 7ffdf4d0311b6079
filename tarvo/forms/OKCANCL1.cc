/*
 * Sets up the caption, frame and two buttons that a derived dialog inherits; as this constructor
 * runs first, the derived one finds the controls made and can restyle them.
 */
#include "tarvo/forms/OKCANCL1.h"

using namespace widgets;

TOKBottomDlg::TOKBottomDlg(TComponent* owner) : TForm(owner) {
  // Written as byte escapes, the caption does not depend on the source file's encoding.
  setCaption("\x83\x5F\x83\x43\x83\x41\x83\x8D\x83\x4F");  // "ダイアログ"
  setClientWidth(313);
  setClientHeight(214);
  setBorderStyle(bsDialog);
  setColor(clBtnFace);
  setPosition(poScreenCenter);
  Font()->setName(kPGothic);
  Font()->setHeight(-12);

  Bevel1 = new TBevel(this);
  Bevel1->setBounds(8, 8, 297, 161);

  OKBtn = new TButton(this);
  OKBtn->setCaption("OK");
  OKBtn->setBounds(79, 180, 75, 25);
  OKBtn->setDefault(true);
  OKBtn->setModalResult(mrOk);

  CancelBtn = new TButton(this);
  CancelBtn->setCaption("\x83\x4C\x83\x83\x83\x93\x83\x5A\x83\x8B");  // "キャンセル"
  CancelBtn->setBounds(159, 180, 75, 25);
  CancelBtn->setCancel(true);
  CancelBtn->setModalResult(mrCancel);
}
