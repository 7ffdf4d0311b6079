// The dialog base form of the Version dialog: a captioned dialog with a frame and the
// "OK" and "キャンセル" buttons. It is never created by itself; a derived dialog changes
// what it needs of this design.
#pragma once

#include "platform/widgets/bevel.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form.h"

class TOKBottomDlg : public widgets::TForm {
 public:
  widgets::TButton* OKBtn;
  widgets::TButton* CancelBtn;
  widgets::TBevel* Bevel1;

  explicit TOKBottomDlg(widgets::TComponent* owner);
};
