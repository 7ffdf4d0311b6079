// The Weight dialog: the 37 ball weights and the four run settings of tarvo.csv in 41
// edits; "Pick" writes them back and runs one pick, whose pick text's name the main
// window's status line then shows.
#pragma once

#include <string>

#include "picking/options.h"
#include "picking/run_result.h"
#include "platform/widgets/form.h"

class TOKRightDlg1 : public widgets::TForm {
 public:
  explicit TOKRightDlg1(widgets::TComponent* owner);

  // Refills the edits from tarvo.csv: code 7, or 0 when the weights cannot be loaded.
  RunResult loadCsv();
  // The picking preparation again (without filling manageMemo), refilling the edits on
  // code 7; codes 7, 2 or 0.
  RunResult preparePick(const std::string& fileName, Options& options);
};

extern TOKRightDlg1* OKRightDlg1;
