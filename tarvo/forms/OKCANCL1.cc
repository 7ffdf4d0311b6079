#include "tarvo/forms/OKCANCL1.h"

TOKBottomDlg* OKBottomDlg = nullptr;

TOKBottomDlg::TOKBottomDlg(widgets::TComponent* owner) : TForm(owner) {}
