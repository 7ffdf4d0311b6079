#include "tarvo/forms/Focus.h"

TOKRightDlg* OKRightDlg = nullptr;

TOKRightDlg::TOKRightDlg(widgets::TComponent* owner) : TForm(owner) {}
