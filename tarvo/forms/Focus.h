// The Focus dialog: four edits for the focus area of the picture editor; "Save" clamps
// them to the picture and hands them to the main window with a text for its status line.
#pragma once

#include "platform/widgets/form.h"

class TOKRightDlg : public widgets::TForm {
 public:
  explicit TOKRightDlg(widgets::TComponent* owner);
};

extern TOKRightDlg* OKRightDlg;
