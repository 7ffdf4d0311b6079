/*
 * Builds the pane in two passes: designForm creates the controls with their places and captions,
 * then the constructor replaces some of those settings and puts in the caller's text. The order
 * matters, since RichEdit1 does not exist until designForm has run. After that the pane only
 * reacts to clicks, which lambdas forward to the two handler methods.
 */
#include "MessageForm.h"

#include "common/file_helpers.h"

using namespace widgets;

namespace {

// The pictures of the pane, left to this system: a question mark on a navy disc for
// "Help", and a "T" for the window's icon.
TPicture helpGlyph() {
  // One letter per pixel, 15 rows of 16; the widest rows fill all 16 columns.
  return TPicture({"     nnnnnn     ",
                   "   nnnnnnnnnn   ",
                   "  nnnnwwwwnnnn  ",
                   " nnnnwwwwwwnnnn ",
                   " nnnwwwnnwwwnnn ",
                   "nnnnnnnnnwwwnnnn",
                   "nnnnnnnnwwwnnnnn",
                   "nnnnnnnwwwnnnnnn",
                   "nnnnnnwwwnnnnnnn",
                   "nnnnnnwwwnnnnnnn",
                   " nnnnnnnnnnnnnn ",
                   " nnnnnwwwnnnnnn ",
                   "  nnnnwwwnnnnn  ",
                   "   nnnnnnnnnn   ",
                   "     nnnnnn     "},
                  {{'n', 0x000080}, {'w', 0xFFFFFF}});
}

TPicture paneIcon() {
  return TPicture({"nnnnnnnnnnnnnnnn",
                   "nwwwwwwwwwwwwwwn",
                   "nwwwwwwwwwwwwwwn",
                   "nwwnnnnnnnnnnwwn",
                   "nwwnnnnnnnnnnwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwnnwwwwwwn",
                   "nwwwwwwwwwwwwwwn",
                   "nwwwwwwwwwwwwwwn",
                   "nnnnnnnnnnnnnnnn"},
                  {{'n', 0x000080}, {'w', 0xFFFFFF}});
}

}  // namespace

TForm1::TForm1(TComponent* owner, const std::string& text) : TForm(owner) {
  designForm();
  // Drops only the maximize bit from the set designForm chose; the system menu and minimize stay.
  setBorderIcons(BorderIcons() & ~biMaximize);
  RichEdit1->Font()->setColor(clNavy);
  RichEdit1->Font()->setName(kSystem);
  RichEdit1->Font()->setSize(14);
  // Replaces the sample name set by designForm, so an empty text leaves the box empty.
  RichEdit1->setText(text);
}

void TForm1::designForm() {
  setCaption("Tarvo");
  // Button1 ends exactly at this width: 198 + 68 = 266.
  setClientWidth(266);
  setClientHeight(255);
  setBorderStyle(bsSingle);
  setBorderIcons(biSystemMenu | biMinimize | biMaximize);
  setColor(clBtnFace);
  setPosition(poScreenCenter);
  Font()->setName(kPGothic);
  Font()->setHeight(-12);
  setIcon(paneIcon());

  Label1 = new TLabel(this);
  Label1->setCaption("Tarvo VCL");
  Label1->setBounds(97, 80, 80, 20);
  Label1->setAlignment(taCenter);
  // Keeps the 80 x 20 box, which gives taCenter room to centre the caption in.
  Label1->setAutoSize(false);
  setSystemFont(Label1);

  BitBtn1 = new TBitBtn(this);
  BitBtn1->setCaption("Help");
  BitBtn1->setBounds(0, 0, 72, 80);
  setSystemFont(BitBtn1);
  BitBtn1->setGlyph(helpGlyph());
  BitBtn1->setLayout(blGlyphTop);
  BitBtn1->OnClick = [this](TObject* sender) { BitBtn1Click(sender); };

  Button1 = new TButton(this);
  Button1->setCaption("Close");
  Button1->setBounds(198, 0, 68, 30);
  setSystemFont(Button1);
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  RichEdit1 = new TRichEdit(this);
  RichEdit1->setBounds(22, 101, 227, 61);
  setSystemFont(RichEdit1);
  RichEdit1->setText("pic1-23-45.txt");
}

// During a modal showing this ends ShowModal, which then returns mrCancel.
void TForm1::Button1Click(TObject*) { Close(); }

// Sets no modal result, so a modal showing goes on.
void TForm1::BitBtn1Click(TObject*) { shellOpen("tarvo.pdf", "", 255); }
