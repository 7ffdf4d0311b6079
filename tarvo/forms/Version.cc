/*
 * Builds the Version dialog on top of the base form's controls and fills its text box with the
 * version text. The constructor lays out the controls first, then calls setVersionText, which
 * needs RichEdit1 to exist; "Close" calls it again. The two help buttons go separate ways, one to
 * a PDF file and the other to the application's help system.
 */
#include "tarvo/forms/Version.h"

#include <cstdio>

#include "common/file_helpers.h"
#include "platform/widgets/application.h"

using namespace widgets;

TOKHelpBottomDlg* OKHelpBottomDlg = nullptr;

namespace {

constexpr int kHelpContext = 103;
constexpr const char* kNotice = "(C) 2026 Tarvo project";

// The picture of "Help": an open book with a navy cover and white pages.
TPicture helpGlyph() {
  // Sixteen strings of sixteen characters, one character for each pixel; the letters are looked up
  // in the colour list at the end.
  return TPicture({"                ",
                   " nnnnnnn nnnnnnn",
                   " nwwwwwwnwwwwwwn",
                   " nwnnnnwnwnnnnwn",
                   " nwwwwwwnwwwwwwn",
                   " nwnnnnwnwnnnnwn",
                   " nwwwwwwnwwwwwwn",
                   " nwnnnwwnwnnnwwn",
                   " nwwwwwwnwwwwwwn",
                   " nwnnnnwnwnnnnwn",
                   " nwwwwwwnwwwwwwn",
                   " nwnnnnwnwnnnnwn",
                   " nwwwwwwnwwwwwwn",
                   " nnnnnnnnnnnnnnn",
                   "       nnn      ",
                   "                "},
                  {{'n', 0x000080}, {'w', 0xFFFFFF}});
}

}  // namespace

TOKHelpBottomDlg::TOKHelpBottomDlg(TComponent* owner) : TOKBottomDlg(owner) {
  designForm();
  // The outer size is set after designForm has set the client size of 266 by 255, so these values
  // decide the final size.
  setHeight(282);
  setWidth(274);
  setVersionText(*this, kTarvoVersion);
}

TOKHelpBottomDlg::~TOKHelpBottomDlg() {
  if (OKHelpBottomDlg == this) OKHelpBottomDlg = nullptr;
}

void TOKHelpBottomDlg::designForm() {
  setCaption("Version");
  setClientWidth(266);
  setClientHeight(255);

  Label1 = new TLabel(this);
  Label1->setCaption("Tarvo VCL");
  Label1->setBounds(97, 80, 80, 20);
  Label1->setAlignment(taCenter);
  Label1->setAutoSize(false);
  setSystemFont(Label1);

  RichEdit1 = new TRichEdit(this);
  RichEdit1->setBounds(21, 101, 227, 61);
  RichEdit1->setAlignment(taCenter);
  setSystemFont(RichEdit1);

  BitBtn1 = new TBitBtn(this);
  BitBtn1->setCaption("Help");
  BitBtn1->setBounds(0, 0, 72, 81);
  BitBtn1->setHelpContext(kHelpContext);
  setSystemFont(BitBtn1);
  BitBtn1->setGlyph(helpGlyph());
  BitBtn1->setLayout(blGlyphTop);
  BitBtn1->OnClick = [this](TObject* sender) { BitBtn1Click(sender); };

  HelpBtn = new TButton(this);
  HelpBtn->setCaption("Windows");
  HelpBtn->setBounds(72, 0, 68, 30);
  HelpBtn->setHelpContext(kHelpContext);
  setSystemFont(HelpBtn);
  HelpBtn->OnClick = [this](TObject* sender) { HelpBtnClick(sender); };

  // CancelBtn, OKBtn and Bevel1 come from the base constructor and are only changed here.
  // CancelBtn keeps its mrCancel result, so a click both runs the handler and ends a modal
  // showing.
  CancelBtn->setCaption("Close");
  CancelBtn->setBounds(198, 0, 68, 30);
  setSystemFont(CancelBtn);
  CancelBtn->OnClick = [this](TObject* sender) { CancelBtnClick(sender); };

  OKBtn->setCaption("O");
  // The base height of 25 is kept, so the button ends at 253, within the client height of 255.
  OKBtn->setBounds(6, 228, 19, OKBtn->Height());
  OKBtn->setVisible(false);
  Bevel1->setBounds(32, 232, 17, 17);
  Bevel1->setVisible(false);
}

void TOKHelpBottomDlg::BitBtn1Click(TObject*) { openHelpPdf(); }

void TOKHelpBottomDlg::HelpBtnClick(TObject*) { Application()->HelpContext(kHelpContext); }

// Refills the box before copying, so text changed or partly selected there does not alter what
// reaches the clipboard.
void TOKHelpBottomDlg::CancelBtnClick(TObject*) { setVersionText(*this, kTarvoVersion); }

std::string versionText(double version) {
  char number[32];
  // Fifteen significant digits print 1.12 as "1.12", where 17 would give "1.1200000000000001". The
  // longest result, with sign and exponent, fits well within 32 characters.
  std::snprintf(number, sizeof number, "%.15g", version);
  return std::string(kNotice) + "\r\nVersion " + number;
}

void setVersionText(TOKHelpBottomDlg& dialog, double version) {
  TRichEdit* edit = dialog.RichEdit1;
  edit->Font()->setColor(clNavy);
  edit->Font()->setName(kSystem);
  edit->Font()->setSize(14);
  edit->setText(versionText(version));
  edit->setVisible(true);
  // The copy takes the selection only, so the new text must be set and selected first.
  edit->SelectAll();
  edit->CopyToClipboard();
}

int openHelpPdf() { return shellOpen("tarvo.pdf", ""); }
