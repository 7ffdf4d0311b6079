#include "tarvo/forms/Version.h"

TOKHelpBottomDlg* OKHelpBottomDlg = nullptr;

TOKHelpBottomDlg::TOKHelpBottomDlg(widgets::TComponent* owner) : TOKBottomDlg(owner) {}

int openHelpPdf() { return 0; }
