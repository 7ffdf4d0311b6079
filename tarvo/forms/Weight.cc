#include "tarvo/forms/Weight.h"

TOKRightDlg1* OKRightDlg1 = nullptr;

TOKRightDlg1::TOKRightDlg1(widgets::TComponent* owner) : TForm(owner) {}

RunResult TOKRightDlg1::loadCsv() { return RunResult{}; }

RunResult TOKRightDlg1::preparePick(const std::string& fileName, Options&) {
  RunResult result;
  result.inputName = fileName;
  return result;
}
