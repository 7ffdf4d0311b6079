// The Version dialog: the product line and the two-line version text, which it puts on
// the clipboard when it is created and again at each "Close", with the manual ("Help",
// the dialog stays open) and the application's help file ("Windows").
#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rich_edit.h"
#include "tarvo/forms/OKCANCL1.h"

class TOKHelpBottomDlg : public TOKBottomDlg {
 public:
  widgets::TLabel* Label1;
  widgets::TRichEdit* RichEdit1;
  widgets::TBitBtn* BitBtn1;
  widgets::TButton* HelpBtn;

  explicit TOKHelpBottomDlg(widgets::TComponent* owner);
  ~TOKHelpBottomDlg() override;

  void BitBtn1Click(widgets::TObject* sender);     // "Help": the manual
  void HelpBtnClick(widgets::TObject* sender);     // "Windows": help context 103
  void CancelBtnClick(widgets::TObject* sender);   // "Close": the clipboard again

 private:
  void designForm();
};

// The program's one Version dialog; null when there is none.
extern TOKHelpBottomDlg* OKHelpBottomDlg;

inline constexpr double kTarvoVersion = 1.12;
// The notice line, then "Version <version>" after CR LF.
std::string versionText(double version);
// Fills RichEdit1 of dialog with versionText in navy "System" 14 points, shows it and
// copies all of it to the clipboard.
void setVersionText(TOKHelpBottomDlg& dialog, double version);

// Opens the manual tarvo.pdf of the current directory with its program; the result of
// shellOpen (non-zero when the request was taken).
int openHelpPdf();
