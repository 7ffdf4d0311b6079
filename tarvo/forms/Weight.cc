#include "tarvo/forms/Weight.h"

#include "common/error_text.h"
#include "picking/load_weights.h"
#include "picking/pick_run.h"
#include "picking/pickable.h"
#include "picking/prepare_picking.h"
#include "picking/random_number.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"
#include "tarvo/win_main.h"

using namespace widgets;

TOKRightDlg1* OKRightDlg1 = nullptr;

namespace {

constexpr int kRows = 21;
constexpr int kFirstTop = 38, kRowStep = 28;
constexpr int kColumnLabelLeft[] = {24, 158}, kColumnEditLeft[] = {88, 222};

// Line n of the weights file (42: the generator label and the option indicator) in the
// 21-row grid: column 1 holds lines 1 to 20 and the indicator, column 2 lines 21 to 41.
int rowOf(int n) { return n <= 20 ? n - 1 : n == 42 ? 20 : n - 21; }
int columnOf(int n) { return n <= 20 || n == 42 ? 0 : 1; }

std::string labelCaption(int n) {
  static const char* const kSettings[] = {"From", "Log", "Repeat", "Setting"};
  if (n <= 37) return (n < 10 ? "0" : "") + std::to_string(n);
  if (n <= 41) return kSettings[n - kFromLine];
  return "";
}

std::string designText(int n) {
  if (n <= 37) return "14";
  return n <= kSettingLine ? defaultCsvLine("", n) : "-w-";
}

// The edits that the class library sizes by their font, and those that do not select
// their text when they gain the focus.
bool autoSized(int n) { return n == 19 || n == 20 || (n >= 23 && n <= 27); }
bool autoSelected(int n) { return !(n >= 19 && n <= 21) && !(n >= 23 && n <= 27); }

TButton* newButton(TForm* form, const char* caption, int left, TModalResult result) {
  auto* button = new TButton(form);
  button->setCaption(caption);
  button->setBounds(left, 0, 68, 30);
  button->setModalResult(result);
  setSystemFont(button);
  return button;
}

}  // namespace

TOKRightDlg1::TOKRightDlg1(TComponent* owner, StatusLine& statusLine)
    : TForm(owner), statusLine_(statusLine) {
  designForm();
  useFenly = currentOptions->useFenly;
  manyOne = currentOptions->manyOne;
  weightBalls = currentOptions->weightBalls;
  clickCount = 0;
  if (!editWeights(kTarvoCsv, *currentOptions)) writeErrorText("Weight: NO_CSV");
  loadCsv();
}

TOKRightDlg1::~TOKRightDlg1() {
  if (OKRightDlg1 == this) OKRightDlg1 = nullptr;
}

void TOKRightDlg1::designForm() {
  setCaption("Weight");
  setClientWidth(280);
  setClientHeight(669);
  setBorderStyle(bsDialog);
  setColor(clBtnFace);
  setPosition(poScreenCenter);
  Font()->setName(kPGothic);
  Font()->setHeight(-12);

  // Created line by line, so the tab order runs through the edits in the file's order.
  for (int n = 1; n <= 42; ++n) {
    int top = kFirstTop + kRowStep * rowOf(n);
    TLabel* label = Labels[n] = new TLabel(this);
    label->setAlignment(taRightJustify);
    label->setAutoSize(false);
    label->Font()->setName(kSystem);
    label->Font()->setHeight(n == 26 ? -13 : -19);
    label->setCaption(labelCaption(n));
    label->setBounds(kColumnLabelLeft[columnOf(n)], top, 56, 20);

    TEdit* edit = Edits[n] = new TEdit(this);
    edit->Font()->setName(kPGothic);
    edit->Font()->setHeight(-13);
    edit->setAutoSize(autoSized(n));
    edit->setAutoSelect(autoSelected(n));
    edit->setText(designText(n));
    edit->setBounds(kColumnEditLeft[columnOf(n)], top, 56, 20);
  }
  Label42 = Labels[42];
  Label42->OnClick = [this](TObject* sender) { Label42Click(sender); };
  Edit42 = Edits[42];
  Edit42->setVisible(false);

  OKBtn = newButton(this, "Pick", 0, mrOk);
  OKBtn->setDefault(true);
  OKBtn->OnClick = [this](TObject* sender) { OKBtnClick(sender); };
  CancelBtn = newButton(this, "Close", 208, mrCancel);
  CancelBtn->setCancel(true);

  Bevel1 = new TBevel(this);
  Bevel1->setBounds(152, 0, 10, 30);
  Bevel1->setVisible(false);
}

void TOKRightDlg1::showValues(const std::string& logName, bool sixBits) {
  for (int n = 1; n <= kSettingLine; ++n) {
    Edits[n]->setText(n == kLogLine ? logName : intToText(values[n]));
  }
  Edit42->setVisible(false);
  std::string indicator = optionIndicator(manyOne, sixBits, weightBalls);
  if (indicator.empty()) return;
  Edit42->setText(indicator);
  Edit42->setVisible(true);
}

RunResult TOKRightDlg1::loadCsv() {
  RunResult result;
  Weight chooser;
  if (!loadWeights(chooser)) {
    result.code = RunResult::NOT_LOADED;
    return result;
  }
  values = valuesOfChooser(chooser);
  showValues(chooser.logFileName(), useFenly);
  result.code = RunResult::UNPICKED;
  return result;
}

RunResult TOKRightDlg1::preparePick(const std::string& fileName, Options& options) {
  manyOne = options.manyOne;
  weightBalls = options.weightBalls;
  return preparePickingSteps(fileName, options, [this](const PreparedPick& prepared) {
    values = valuesOfPreparation(prepared.chooser, prepared.tableStart);
    showValues(prepared.chooser.logFileName(), prepared.sixBits);
  });
}

void TOKRightDlg1::OKBtnClick(TObject*) {
  std::array<std::string, 42> texts;
  for (int n = 1; n <= kSettingLine; ++n) texts[n] = Edits[n]->Text();
  values = parseWeightEdits(texts);
  // Replaced whole, so a pick run or the watch never reads half a file, and a failed
  // write keeps the old one.
  platform::TextOut csv(kTarvoCsv, platform::TextOut::Mode::kReplaceSynced);
  csv << weightsFileText(values, texts[kLogLine]);
  if (!csv.close()) {
    writeErrorText("ofstream csv_file(TARVO_CSV)");
    return;
  }
  stampCsvFile();

  // With editCsv off the pick run reads only these five fields; the rest keep their
  // defaults.
  Options options;
  options.editCsv = false;
  options.fullSwing = false;
  options.useFenly = useFenly;
  options.manyOne = manyOne;
  options.weightBalls = weightBalls;
  statusLine_.setStatusText(pickBalls(kTarvoCsv, options).outputName);
}

void TOKRightDlg1::Label42Click(TObject*) {
  ++clickCount;
  GeneratorLabel next = generatorLabel(clickCount);
  Label42->setCaption(next.caption);
  manageMemo.generatorKind = next.kind;
}
