// How long each dialog takes to show over the main window (from ShowModal to the first
// turn of its event loop after the window was mapped and drawn, closed there by a 1 ms
// timer), and Weight's "Pick" of 20 lines (tarvo.csv written, the pick run, the status
// line). Run on a display (with_xvfb.sh); goal: each under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "common/testing/scratch_dir.h"
#include "picking/pick_run.h"
#include "platform/widgets/application.h"
#include "platform/widgets/display.h"
#include "platform/widgets/timer.h"
#include "tarvo/forms/Focus.h"
#include "tarvo/forms/Version.h"
#include "tarvo/forms/Weight.h"
#include "tarvo/forms/tarvoMain.h"
#include "tarvo/forms/window_forms.h"
#include "tarvo/win_main.h"

using namespace widgets;

namespace {

// Shows form modally until its event loop first runs a 1 ms timer.
void showOnce(TForm& form, TTimer& closer) {
  closer.OnTimer = [&](TObject*) {
    closer.setEnabled(false);
    form.setModalResult(mrCancel);
  };
  closer.setEnabled(true);
  form.ShowModal();
}

template <class Dialog>
void openDialog(benchmark::State& state, Dialog* dialog) {
  TTimer closer(dialog);
  closer.setInterval(1);
  for (auto _ : state) showOnce(*dialog, closer);
}

void BM_OpenFocus(benchmark::State& state) { openDialog(state, OKRightDlg); }
void BM_OpenWeight(benchmark::State& state) { openDialog(state, OKRightDlg1); }
void BM_OpenVersion(benchmark::State& state) { openDialog(state, OKHelpBottomDlg); }

void BM_Pick20Lines(benchmark::State& state) {
  OKRightDlg1->Edits[38]->setText("400");
  OKRightDlg1->Edits[40]->setText("420");
  for (auto _ : state) OKRightDlg1->OKBtnClick(nullptr);
}

BENCHMARK(BM_OpenFocus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWeight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenVersion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pick20Lines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!openDisplay()) return 1;
  ScratchDir dir;
  putFile("tarvo.csv", "01,10\r\n02,20\r\n03,30\r\n04,40\r\n05,50\r\n06,60\r\n07,70\r\n"
                       "08,80\r\n09,90\r\nFrom,400\r\nLog,TV.LOG\r\nRepeat,420\r\n"
                       "Setting,123456\r\n");
  Options options;
  options.pictureWidth = options.pictureHeight = 40;
  currentOptions = &options;
  fillManageMemo(options);
  TApplication* application = Application();
  createWindowForms(*application);
  Form1->Show();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
