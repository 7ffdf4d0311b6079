// The Weight dialog without a display, in a scratch directory: its grid, what "Pick"
// writes to tarvo.csv and hands to the main window, the refills, the option indicator and
// the generator label.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include "common/file_helpers.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "platform/widgets/application.h"
#include "picking/pick_run.h"
#include "picking/random_number.h"
#include "picking/weights_file.h"
#include "tarvo/forms/Weight.h"
#include "tarvo/forms/tests/dialog_fixture.h"
#include "tarvo/forms/weight_values.h"
#include "tarvo/win_main.h"

using namespace widgets;

namespace {

// A canonical weights file: ball i weighs weight(i), then the four settings.
std::string csvBytes(int (*weight)(int), const std::string& from, const std::string& log,
                     const std::string& repeat, const std::string& setting) {
  // Weights are numbers, but the settings are passed as text and written as given. Balls below 10
  // get a leading zero, as in "01,11".
  std::string bytes;
  for (int i = 1; i <= 37; ++i) {
    bytes += (i < 10 ? "0" : "") + std::to_string(i) + "," + std::to_string(weight(i)) + "\r\n";
  }
  return bytes + "From," + from + "\r\nLog," + log + "\r\nRepeat," + repeat + "\r\nSetting," +
         setting + "\r\n";
}

// Gives each ball a weight of its own, 11 for ball 1 up to 47 for ball 37, so a value shown in the
// wrong edit is noticed.
int tens(int ball) { return 10 + ball; }

// Gives each test a scratch directory with a valid weights file; a test that needs other contents
// replaces or removes the file before it creates the dialog.
class WeightTest : public DialogTest {
 protected:
  // Runs after dir_ is built, so the relative name lands in the scratch directory, and before the
  // test body, since the dialog reads tarvo.csv while it is created.
  void SetUp() override {
    putFile("tarvo.csv", csvBytes(tens, "400", "TV.LOG", "420", "123456"));
    fillManageMemo(options_);
  }
  // The names of the pick texts in the scratch directory.
  static int pickTexts() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      // rfind with position 0 can match only at the start of the name, so this asks whether it
      // begins with "pic".
      if (entry.path().filename().string().rfind("pic", 0) == 0) ++count;
    }
    return count;
  }

  ScratchDir dir_;
};

TEST_F(WeightTest, GridOfTheConstructor) {
  TOKRightDlg1 dialog(nullptr, window_);
  EXPECT_EQ(dialog.Caption(), "Weight");
  EXPECT_EQ(dialog.ClientWidth(), 280);
  EXPECT_EQ(dialog.ClientHeight(), 669);
  EXPECT_EQ(dialog.BorderStyle(), bsDialog);
  // The design's grid, written out: line n of the weights file (42: the generator label and
  // the option indicator) with its label's left, its edit's left, their top and the caption.
  // Every label and edit is 56 x 20.
  struct Place { int n, labelLeft, editLeft, top; const char* caption; };
  const Place places[] = {
      {1, 24, 88, 38, "01"}, {2, 24, 88, 66, "02"}, {3, 24, 88, 94, "03"},
      {4, 24, 88, 122, "04"}, {5, 24, 88, 150, "05"}, {6, 24, 88, 178, "06"},
      {7, 24, 88, 206, "07"}, {8, 24, 88, 234, "08"}, {9, 24, 88, 262, "09"},
      {10, 24, 88, 290, "10"}, {11, 24, 88, 318, "11"}, {12, 24, 88, 346, "12"},
      {13, 24, 88, 374, "13"}, {14, 24, 88, 402, "14"}, {15, 24, 88, 430, "15"},
      {16, 24, 88, 458, "16"}, {17, 24, 88, 486, "17"}, {18, 24, 88, 514, "18"},
      {19, 24, 88, 542, "19"}, {20, 24, 88, 570, "20"}, {21, 158, 222, 38, "21"},
      {22, 158, 222, 66, "22"}, {23, 158, 222, 94, "23"}, {24, 158, 222, 122, "24"},
      {25, 158, 222, 150, "25"}, {26, 158, 222, 178, "26"}, {27, 158, 222, 206, "27"},
      {28, 158, 222, 234, "28"}, {29, 158, 222, 262, "29"}, {30, 158, 222, 290, "30"},
      {31, 158, 222, 318, "31"}, {32, 158, 222, 346, "32"}, {33, 158, 222, 374, "33"},
      {34, 158, 222, 402, "34"}, {35, 158, 222, 430, "35"}, {36, 158, 222, 458, "36"},
      {37, 158, 222, 486, "37"}, {38, 158, 222, 514, "From"}, {39, 158, 222, 542, "Log"},
      {40, 158, 222, 570, "Repeat"}, {41, 158, 222, 598, "Setting"}, {42, 24, 88, 598, ""}};
  // The edits that the design sizes by their font, and those that do not select their
  // text when they gain the focus.
  const std::set<int> autoSized = {19, 20, 23, 24, 25, 26, 27};
  // The auto-sized edits and, in addition, 21.
  const std::set<int> notSelecting = {19, 20, 21, 23, 24, 25, 26, 27};
  for (const Place& p : places) {
    SCOPED_TRACE(p.n);
    TLabel* label = dialog.Labels[p.n];
    TEdit* edit = dialog.Edits[p.n];
    EXPECT_EQ(label->Left(), p.labelLeft);
    EXPECT_EQ(label->Top(), p.top);
    EXPECT_EQ(label->Width(), 56);
    EXPECT_EQ(label->Height(), 20);
    EXPECT_EQ(label->Caption(), p.caption);
    EXPECT_EQ(label->Alignment(), taRightJustify);
    EXPECT_FALSE(label->AutoSize());
    // Label 26 has the smaller font that the edits use; the other labels have the larger one.
    EXPECT_EQ(label->Font()->Height(), p.n == 26 ? -13 : -19);
    EXPECT_EQ(edit->Left(), p.editLeft);
    EXPECT_EQ(edit->Top(), p.top);
    EXPECT_EQ(edit->Width(), 56);
    EXPECT_EQ(edit->Height(), 20);
    EXPECT_EQ(edit->Font()->Height(), -13);
    EXPECT_EQ(edit->AutoSize(), autoSized.count(p.n) != 0);
    EXPECT_EQ(edit->AutoSelect(), notSelecting.count(p.n) == 0);
  }
  // The named member and the array entry must be the same object, as the tests below use both.
  EXPECT_EQ(dialog.Label42, dialog.Labels[42]);
  EXPECT_FALSE(dialog.Edit42->Visible());
  struct Button { TButton* button; const char* caption; int left; };
  for (auto [button, caption, left] : {Button{dialog.OKBtn, "Pick", 0},
                                       Button{dialog.CancelBtn, "Close", 208}}) {
    EXPECT_EQ(button->Caption(), caption);
    EXPECT_EQ(button->Left(), left);
    EXPECT_EQ(button->Top(), 0);
    EXPECT_EQ(button->Width(), 68);
    EXPECT_EQ(button->Height(), 30);
  }
  EXPECT_TRUE(dialog.OKBtn->Default());
  EXPECT_TRUE(dialog.CancelBtn->Cancel());
  EXPECT_EQ(dialog.Bevel1->Left(), 152);
  EXPECT_EQ(dialog.Bevel1->Width(), 10);
  EXPECT_FALSE(dialog.Bevel1->Visible());
  EXPECT_EQ(dialog.clickCount, 0);
}

TEST_F(WeightTest, CreationShowsTheNormalisedFile) {
  // The lines stand out of order, with a comment among them and most balls missing. Values must
  // reach their edits by key and not by position, and 12.7 is cut to 12.
  putFile("tarvo.csv", "03,12.7\r\n,# a comment\r\nLog,ME.LOG\r\n01,5\r\nSetting,77\r\n");
  TOKRightDlg1 dialog(nullptr, window_);
  EXPECT_EQ(dialog.Edits[1]->Text(), "5");
  EXPECT_EQ(dialog.Edits[3]->Text(), "12");
  EXPECT_EQ(dialog.Edits[39]->Text(), "ME.LOG");
  EXPECT_EQ(dialog.Edits[41]->Text(), "77");
  EXPECT_EQ(dialog.values[3], 12);
  // The log line holds a file name, so its number stays 0.
  EXPECT_EQ(dialog.values[kLogLine], 0);
  EXPECT_EQ(fileBytes("error.txt"), "");
}

TEST_F(WeightTest, CreationWithoutAWeightsFileKeepsTheDesign) {
  std::filesystem::remove("tarvo.csv");
  TOKRightDlg1 dialog(nullptr, window_);
  EXPECT_EQ(dialog.Edits[1]->Text(), "14");
  EXPECT_EQ(dialog.Edits[38]->Text(), "400");
  EXPECT_EQ(dialog.Edits[39]->Text(), "TV.LOG");
  EXPECT_EQ(dialog.Edits[40]->Text(), "420");
  EXPECT_EQ(dialog.Edits[41]->Text(), "123456");
  EXPECT_EQ(dialog.Edits[42]->Text(), "-w-");
  // "Weight: NO_CSV" first, then the failed load's own message over it.
  EXPECT_EQ(fileBytes("error.txt"), "ifstream csv_file(TARVO_CSV)\r\n");
  // Loading again by hand reports the failure through its result, while the constructor carried on
  // with the design's texts.
  EXPECT_EQ(dialog.loadCsv().code, RunResult::NOT_LOADED);
}

TEST_F(WeightTest, PickWritesTheEditsAndShowsThePickText) {
  struct Case {
    std::vector<std::pair<int, std::string>> typed;  // edit, text
    std::vector<std::pair<int, std::string>> lines;  // line of tarvo.csv, its value
  };
  const std::string longText(300, '7');
  // Weights are read as far as they are numeric: "12abc" gives 12, " +0009x" gives 9, and text
  // without a leading number or a negative one gives 0. Values too large stop at 2147483647. A
  // negative From, Repeat or Setting falls back to 400, 420 or 123456, while 0 is kept. The log
  // ends at its first line break, so the "01,39" typed behind it must not become a line of its
  // own.
  const Case cases[] = {
      {{{1, "abc"}, {2, "-5"}, {3, "12abc"}, {4, ""}, {5, "99999999999"}, {6, "\x82\x50"},
        {7, " +0009x"}, {8, longText}, {38, "-1"}, {40, "-1"}, {41, "-7"}},
       {{1, "0"}, {2, "0"}, {3, "12"}, {4, "0"}, {5, "2147483647"}, {6, "0"}, {7, "9"},
        {8, "2147483647"}, {38, "400"}, {40, "420"}, {41, "123456"}}},
      {{{38, "0"}, {40, "20"}, {41, "0"}, {39, "OTHER.LOG"}},
       {{38, "0"}, {40, "20"}, {41, "0"}, {39, "OTHER.LOG"}}},
      {{{41, "99999999999"}, {39, "A.LOG\r\n01,39"}}, {{41, "2147483647"}, {39, "A.LOG"}}},
      {{{41, "-99999999999"}, {39, "B\nC"}}, {{41, "123456"}, {39, "B"}}},
  };
  for (const Case& c : cases) {
    // Each dialog loads the file that the case before it wrote, so the cases build on each other
    // and their order matters.
    TOKRightDlg1 dialog(nullptr, window_);
    std::array<std::string, 42> expected;
    // Read before anything is typed: lines that a case does not name must be written just as the
    // dialog loaded them. Index 0 stays unused, so that n matches the edit numbers.
    for (int n = 1; n <= 41; ++n) expected[n] = dialog.Edits[n]->Text();
    for (const auto& [n, text] : c.typed) dialog.Edits[n]->setText(text);
    for (const auto& [n, text] : c.lines) expected[n] = text;
    std::string bytes;
    // The entries of csvKeys count from 0, the edits from 1, and each key brings its own comma.
    for (int n = 1; n <= 41; ++n) bytes += csvKeys[n - 1] + expected[n] + "\r\n";

    int before = pickTexts();
    // ShowModal would otherwise wait for a user. The driver gets the open form and clicks "Pick"
    // in the user's place, which closes the dialog with mrOk.
    TApplication::setModalDriver([](TForm& form) {
      static_cast<TOKRightDlg1&>(form).OKBtn->Click();
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(fileBytes("tarvo.csv"), bytes);
    // The remembered age must be that of the file just written, not of the one loaded at creation.
    EXPECT_EQ(csvFileAge, fileAgeOf("tarvo.csv"));
    EXPECT_EQ(pickTexts(), before + 1);
    // The status line holds the name of the new pick text, and the next check opens the way to
    // that very file.
    EXPECT_EQ(statusText().rfind("pic", 0), 0u) << statusText();
    EXPECT_TRUE(std::filesystem::exists(statusText()));
    // The edits keep what was typed.
    for (const auto& [n, text] : c.typed) EXPECT_EQ(dialog.Edits[n]->Text(), text);
  }
}

TEST_F(WeightTest, PickWithAnEmptyLogFailsAndEmptiesTheStatusLine) {
  TOKRightDlg1 dialog(nullptr, window_);
  // A name left over from an earlier pick, so that the emptying can be seen.
  window_.status = "pic1-2-3.txt";
  dialog.Edits[39]->setText("");
  dialog.OKBtn->Click();
  // The weights file is written before the pick runs, so the empty log is already in it when the
  // pick fails.
  EXPECT_NE(fileBytes("tarvo.csv").find("\r\nLog,\r\nRepeat,"), std::string::npos);
  EXPECT_EQ(statusText(), "");
}

TEST_F(WeightTest, AWeightsFileThatCannotBeWrittenRunsNoPick) {
  TOKRightDlg1 dialog(nullptr, window_);
  std::filesystem::remove("tarvo.csv");
  // A directory of that name cannot be opened as an output file. The dialog is created first,
  // while the weights file can still be read.
  std::filesystem::create_directory("tarvo.csv");
  dialog.OKBtn->Click();
  EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
  EXPECT_EQ(pickTexts(), 0);
  // The status keeps the text it had before the click, unlike a pick that ran and failed, which
  // empties it.
  EXPECT_EQ(statusText(), "untouched");
}

TEST_F(WeightTest, AFailedWriteKeepsTheOldWeightsFileAndRunsNoPick) {
  TOKRightDlg1 dialog(nullptr, window_);
  const std::string before = fileBytes("tarvo.csv");
  {
    // The 37 weight lines alone take 37 * 7 = 259 bytes, so the write breaks off, while the 30
    // bytes of the error message fit. The limit ends with this block.
    FileSizeLimit limit(64);  // room for error.txt, not for tarvo.csv
    dialog.OKBtn->Click();
  }
  // The old contents must survive whole: a write that breaks off may not leave a shortened weights
  // file behind.
  EXPECT_EQ(fileBytes("tarvo.csv"), before);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream csv_file(TARVO_CSV)\r\n");
  EXPECT_EQ(pickTexts(), 0);
  EXPECT_EQ(statusText(), "untouched");
}

TEST_F(WeightTest, GeneratorLabelCycles) {
  TOKRightDlg1 dialog(nullptr, window_);
  EXPECT_EQ(dialog.Label42->Caption(), "");
  EXPECT_EQ(manageMemo.generatorKind, 1);
  struct Step { const char* caption; int kind; };
  // The captions repeat after three clicks, so the fourth shows the first one again. The empty
  // caption and "MT" both stand for kind 1; only "xorshift" changes it to 6.
  const Step steps[] = {{"xorshift", 6}, {"", 1}, {"MT", 1}, {"xorshift", 6}};
  for (const Step& s : steps) {
    dialog.Label42->Click();
    EXPECT_EQ(dialog.Label42->Caption(), s.caption);
    EXPECT_EQ(manageMemo.generatorKind, s.kind);
  }
  EXPECT_EQ(dialog.clickCount, 4);
  // A refill keeps the count and the kind.
  dialog.loadCsv();
  EXPECT_EQ(dialog.clickCount, 4);
  EXPECT_EQ(manageMemo.generatorKind, 6);
}

TEST_F(WeightTest, OptionIndicator) {
  struct Case { bool manyOne, useFenly, weightBalls; const char* text; bool shown; };
  // The rules are tried in order: manyOne wins over useFenly, and both win over the weightBalls
  // rule, which shows "-w-" when that option is off. The second case sets all three to prove the
  // order.
  const Case cases[] = {{true, false, false, "-m", true},   {true, true, true, "-m", true},
                        {false, true, false, "-g", true},   {false, false, false, "-w-", true},
                        {false, false, true, "-w-", false}};
  for (const Case& c : cases) {
    options_.manyOne = c.manyOne;
    options_.useFenly = c.useFenly;
    options_.weightBalls = c.weightBalls;
    // Created after the options are set, because the constructor already decides about the
    // indicator.
    TOKRightDlg1 dialog(nullptr, window_);
    EXPECT_EQ(dialog.Edit42->Visible(), c.shown) << c.text;
    EXPECT_EQ(dialog.Edit42->Text(), c.text);
  }
  // The last case gives an empty indicator, which hides the edit; the "-w-" seen there is the text
  // the design put into it.
  EXPECT_EQ(optionIndicator(false, false, true), "");
}

TEST_F(WeightTest, PreparePickWithASettingShowsTheFile) {
  TOKRightDlg1 dialog(nullptr, window_);
  // Something no file would give, to show that the refill replaces what was typed.
  dialog.Edits[38]->setText("typed");
  RunResult result = dialog.preparePick("tarvo.csv", options_);
  // Preparing stops before the pick itself, so there is an input name but no output name yet.
  EXPECT_EQ(result.code, RunResult::UNPICKED);
  EXPECT_EQ(result.inputName, "tarvo.csv");
  EXPECT_EQ(result.outputName, "");
  EXPECT_EQ(dialog.Edits[1]->Text(), "11");
  EXPECT_EQ(dialog.Edits[38]->Text(), "400");
  EXPECT_EQ(dialog.Edits[40]->Text(), "420");
  EXPECT_EQ(dialog.Edits[41]->Text(), "123456");
  EXPECT_FALSE(dialog.Edit42->Visible());
  // The "-g" rule reads the six-bit flag of manageMemo, and the chooser flags come anew.
  manageMemo.sixBits = true;
  dialog.preparePick("tarvo.csv", options_);
  EXPECT_TRUE(dialog.Edit42->Visible());
  EXPECT_EQ(dialog.Edit42->Text(), "-g");
  // The six-bit flag is still set here, so "-m" also shows that manyOne goes before the "-g" rule.
  options_.manyOne = true;
  dialog.preparePick("tarvo.csv", options_);
  EXPECT_EQ(dialog.Edit42->Text(), "-m");
  EXPECT_TRUE(dialog.manyOne);
}

// With Setting 0 the start is drawn at random, so only its range and its distance to Repeat can be
// checked. For From 400 and Repeat 420 the start lies between 400 - 419 and 400 + 419; what falls
// below 0 shows as 0, leaving 0 to 819.
TEST_F(WeightTest, PreparePickWithoutASettingMovesFromAndRepeatTogether) {
  struct Case { const char *from, *repeat; int lines; };
  const Case cases[] = {{"400", "420", 20}, {"0", "20", 20}, {"3", "420", 417}};
  for (const Case& c : cases) {
    putFile("tarvo.csv", csvBytes(tens, c.from, "TV.LOG", c.repeat, "0"));
    TOKRightDlg1 dialog(nullptr, window_);
    ASSERT_EQ(dialog.preparePick("tarvo.csv", options_).code, RunResult::UNPICKED);
    int from = std::stoi(dialog.Edits[38]->Text());
    int repeat = std::stoi(dialog.Edits[40]->Text());
    int fileFrom = std::stoi(c.from), fileRepeat = std::stoi(c.repeat);
    EXPECT_GE(from, 0) << c.from;
    EXPECT_GE(from, fileFrom - (fileRepeat - 1));
    EXPECT_LE(from, fileFrom + (fileRepeat - 1));
    // Repeat moves along with From, so the number of lines stays Repeat minus From as in the file:
    // 420 - 3 = 417 in the last case.
    EXPECT_EQ(repeat - from, c.lines) << c.from;
    EXPECT_EQ(dialog.Edits[41]->Text(), "0");
    // The dialog's numbers must follow the shown text, or the two would disagree after the shift.
    EXPECT_EQ(dialog.values[kFromLine], from);
  }
}

// Two failures at different stages: a file that does not exist, and one whose 37 weights are all
// 0. Neither may refill the edits, so the typed text has to be there still.
TEST_F(WeightTest, PreparePickFailuresChangeNothing) {
  TOKRightDlg1 dialog(nullptr, window_);
  dialog.Edits[1]->setText("typed");
  EXPECT_EQ(dialog.preparePick("missing.csv", options_).code, RunResult::NOT_REPAIRED);
  putFile("tarvo.csv", csvBytes([](int) { return 0; }, "400", "TV.LOG", "420", "1"));
  options_.editCsv = false;
  EXPECT_EQ(dialog.preparePick("tarvo.csv", options_).code, RunResult::NOT_LOADED);
  EXPECT_EQ(dialog.Edits[1]->Text(), "typed");
}

TEST(WeightValues, NumbersAsTheEditsShowThem) {
  struct IntCase { int value; const char* text; };
  const IntCase ints[] = {{0, "0"}, {-1, "-1"}, {420, "420"}, {INT_MAX, "2147483647"},
                          {INT_MIN, "-2147483648"}};
  for (const IntCase& c : ints) EXPECT_EQ(intToText(c.value), c.text);

  const double inf = std::numeric_limits<double>::infinity();
  struct WeightCase { double weight; int value; };
  // Weights are rounded down, so -0.5 becomes -1 and 2147483647.9 still gives INT_MAX. From
  // 2147483648.0 up the result stays at that limit, infinity included; large negative values stay
  // at INT_MIN, and a NaN becomes 0.
  const WeightCase weights[] = {{12.7, 12},          {0.0, 0},           {-0.5, -1},
                                {2147483647.9, INT_MAX}, {2147483648.0, INT_MAX},
                                {1e300, INT_MAX},    {inf, INT_MAX},     {-inf, INT_MIN},
                                {-3e10, INT_MIN},    {std::nan(""), 0}};
  for (const WeightCase& c : weights) EXPECT_EQ(weightToInt(c.weight), c.value) << c.weight;
}

TEST(WeightValues, PreparationStartNeverBelowZero) {
  struct Case { int from, repeat, lineCount, start, shownFrom, shownRepeat; };
  // From is shown as the start, or 0 if that is negative, and Repeat as the shown From plus the
  // line count: 17 + 20 = 37. In the last case 100 + INT_MAX would overflow, so Repeat stops at
  // INT_MAX.
  const Case cases[] = {
      {400, 420, 20, 400, 400, 420},  // Setting not 0: the start is From
      {400, 420, 20, 17, 17, 37},     // shifted down
      {0, 20, 20, -17, 0, 20},        // a start below 0 reads from entry 0
      {5, 420, 415, INT_MIN, 0, 415},
      {5, 25, 20, 19, 19, 39},
      {0, INT_MAX, INT_MAX, 100, 100, INT_MAX},
  };
  for (const Case& c : cases) {
    Weight chooser;
    chooser.setWeight(1, 12.7);
    chooser.setFrom(c.from);
    chooser.setRepeat(c.repeat);
    chooser.setLineCount(c.lineCount);
    chooser.setSetting(0);
    // The start is passed in, so the result can be checked without a random number. The chooser's
    // own From and Repeat do not show through: in the second case 400 and 420 come out as 17 and
    // 37.
    WeightValues values = valuesOfPreparation(chooser, c.start);
    EXPECT_EQ(values[kFromLine], c.shownFrom) << c.start;
    EXPECT_EQ(values[kRepeatLine], c.shownRepeat) << c.start;
    EXPECT_EQ(values[1], 12);
    EXPECT_EQ(values[kSettingLine], 0);
  }
}

}  // namespace
