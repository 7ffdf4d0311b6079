// The Version dialog: the product line and the version, put on the clipboard, with the
// manual ("Help") and the help file ("Windows").
#pragma once

#include "tarvo/forms/OKCANCL1.h"

class TOKHelpBottomDlg : public TOKBottomDlg {
 public:
  explicit TOKHelpBottomDlg(widgets::TComponent* owner);
};

extern TOKHelpBottomDlg* OKHelpBottomDlg;

// Opens the manual tarvo.pdf of the current directory with its program; the result of
// shellOpen (non-zero when the request was taken).
int openHelpPdf();
