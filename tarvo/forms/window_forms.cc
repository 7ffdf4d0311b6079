/*
 * Creates the main form first, because two of the dialogs are constructed from it, and hands it
 * the dialogs once all exist.
 */
#include "tarvo/forms/window_forms.h"

#include "tarvo/forms/Focus.h"
#include "tarvo/forms/Version.h"
#include "tarvo/forms/Weight.h"
#include "tarvo/forms/tarvoMain.h"

void createWindowForms(widgets::TApplication& application) {
  application.CreateForm(Form1);
  application.CreateForm(OKRightDlg, *Form1);
  application.CreateForm(OKHelpBottomDlg);
  application.CreateForm(OKRightDlg1, *Form1);
  Form1->setDialogs({OKRightDlg, OKRightDlg1, OKHelpBottomDlg, OKRightDlg1});
}
