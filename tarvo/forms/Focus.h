// The Focus dialog: four edits for the focus area of the picture editor; "Save" clamps
// them to the picture and hands them to the focus area it was made with (the main window),
// with a text for its status line. "Close" changes nothing. The edits keep what was typed.
// Create it after currentOptions is set (it takes the picture's size from there) and show
// it modally.
#pragma once

#include <string>

#include "platform/widgets/bevel.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "tarvo/forms/form_links.h"

class TOKRightDlg : public widgets::TForm {
 public:
  widgets::TLabel *Label1, *Label2, *Label3, *Label4;
  widgets::TEdit *Edit1, *Edit2, *Edit3, *Edit4;  // left, top, right, bottom
  widgets::TButton* OKBtn;
  widgets::TButton* CancelBtn;
  widgets::TBevel* Bevel1;

  std::string separator, pairSeparator;
  int pictureHeight = 0, pictureWidth = 0;
  // The bounds of the last "Save"; right and bottom exclusive.
  int left = 0, top = 0, right = 0, bottom = 0;

  // focusArea outlives the dialog.
  TOKRightDlg(widgets::TComponent* owner, FocusArea& focusArea);
  ~TOKRightDlg() override;

  // "Save": the clamped bounds and their text to the focus area.
  void OKBtnClick(widgets::TObject* sender);

 private:
  void designForm();

  FocusArea& focusArea_;
};

// The program's one Focus dialog; null when there is none.
extern TOKRightDlg* OKRightDlg;
