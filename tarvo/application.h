// The windowed application of the window road: the application object titled "Tarvo" with
// its help file, the main window and the three dialogs created in their order (Form1,
// OKRightDlg, OKHelpBottomDlg, OKRightDlg1), and the event loop until the main window
// closes or the application is terminated. An exception on the way is shown in the
// application's exception box; so is a missing display, before any form is made (the
// box then goes to standard error: "Tarvo: no display to open the window on"). An
// exhausted memory is not shown: it ends the application with its message in "error.txt"
// (reportOutOfMemory). WinMain calls it once, after currentOptions is set.
#pragma once

void runApplication();
