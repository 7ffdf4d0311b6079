// The dialog base form of the Version dialog: a captioned dialog with a frame and the
// "OK" and "キャンセル" buttons. It is never created by itself.
#pragma once

#include "platform/widgets/form.h"

class TOKBottomDlg : public widgets::TForm {
 public:
  explicit TOKBottomDlg(widgets::TComponent* owner);
};

// Stays null: the base form is never created by itself.
extern TOKBottomDlg* OKBottomDlg;
