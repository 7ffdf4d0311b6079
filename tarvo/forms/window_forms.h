// The program's wiring of the window road's forms: the main window and the three dialogs
// made in their order (Form1, OKRightDlg, OKHelpBottomDlg, OKRightDlg1), owned by the
// application object, and linked one way: the Focus dialog reports to the main window's
// focus area, the Weight dialog to its status line, and the main window shows the dialogs
// and asks the Weight dialog for its refills. Each global goes back to null when its form
// is destroyed. Call it once currentOptions is set.
#pragma once

#include "platform/widgets/application.h"

void createWindowForms(widgets::TApplication& application);
