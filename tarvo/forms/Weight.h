// The Weight dialog: the 37 ball weights and the four run settings of tarvo.csv in 41
// edits; "Pick" writes them back and runs one pick, whose pick text's name the status line
// it was made with (the main window's) then shows. Edit42 shows the table-based chooser
// option of the command line, and a click on Label42 switches the generator of later runs between
// xorshift128 and MT19937. Create it after the picking preparation left code 7 and
// currentOptions is set; the main window's watch calls preparePick on outside changes.
#pragma once

#include <array>
#include <string>

#include "picking/options.h"
#include "picking/run_result.h"
#include "platform/widgets/bevel.h"
#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "tarvo/forms/form_links.h"
#include "tarvo/forms/weight_values.h"

class TOKRightDlg1 : public widgets::TForm, public WeightRefill {
 public:
  // Labels[n] and Edits[n] are the form's Label<n> and Edit<n>, n = 1 to 42: line n of the
  // weights file for n up to 41; element 0 is unused.
  std::array<widgets::TLabel*, 43> Labels{};
  std::array<widgets::TEdit*, 43> Edits{};
  widgets::TLabel* Label42 = nullptr;  // the generator label
  widgets::TEdit* Edit42 = nullptr;    // the chooser option indicator
  widgets::TButton* OKBtn;
  widgets::TButton* CancelBtn;
  widgets::TBevel* Bevel1;

  bool useFenly = false, manyOne = false, weightBalls = true;
  int clickCount = 0;
  WeightValues values{};

  // statusLine outlives the dialog.
  TOKRightDlg1(widgets::TComponent* owner, StatusLine& statusLine);
  ~TOKRightDlg1() override;

  // Refills the edits from tarvo.csv: code 7, or 0 when the weights cannot be loaded.
  RunResult loadCsv() override;
  // The picking preparation again (without filling manageMemo), refilling the edits on
  // code 7; codes 7, 2 or 0.
  RunResult preparePick(const std::string& fileName, Options& options) override;

  // "Pick": the edits to tarvo.csv, then one pick run on it.
  void OKBtnClick(widgets::TObject* sender);
  // The generator label: the next caption and generator kind of the cycle.
  void Label42Click(widgets::TObject* sender);

 private:
  void designForm();
  // The edits from values (the Log edit from logName) and Edit42 from the flags.
  void showValues(const std::string& logName, bool sixBits);

  StatusLine& statusLine_;
};

// The program's one Weight dialog; null when there is none.
extern TOKRightDlg1* OKRightDlg1;
