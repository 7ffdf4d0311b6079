// Speed and memory of the pick run and of the random-number file write. Each benchmark
// works in a fresh temporary folder. Run one at a time (--benchmark_filter) to read
// peak_rss_kb for that job alone: it is the process's high-water mark.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>

#include "common/testing/scratch_dir.h"
#include "picking/pick_run.h"
#include "picking/pickable.h"
#include "picking/random_number.h"
#include "platform/text_file.h"

namespace {

double peakRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  }
  return 0;
}

std::string weightsFile(long lines) {
  std::string text;
  for (int ball = 1; ball <= 37; ++ball) {
    text +=
        (ball < 10 ? "0" : "") + std::to_string(ball) + "," + std::to_string(ball % 7 + 1) + "\r\n";
  }
  return text + "From,400\r\nLog,TV.LOG\r\nRepeat," + std::to_string(400 + lines) +
         "\r\nSetting,123456\r\n";
}

// A pick run of a million lines with the default Weight chooser.
void BM_PickRunWeight(benchmark::State& state) {
  const long lines = state.range(0);
  ScratchDir dir;
  Options options;
  options.editCsv = false;
  fillManageMemo(options);
  for (auto _ : state) {
    putFile("tarvo.csv", weightsFile(lines));
    RunResult result = pickBalls("tarvo.csv", options);
    if (result.code != RunResult::PICKED) state.SkipWithError("pick run failed");
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["peak_rss_kb"] = peakRssKb();
}
BENCHMARK(BM_PickRunWeight)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chooser alone: seven draws a line from MT19937, the same work without the files.
void BM_WeightChooserDraws(benchmark::State& state) {
  Weight chooser;
  RandomNumber owner(768, 123456, 400, 1, 37, RandomNumber::kNoLineLimit, 1, false, false, true);
  owner.reseed();
  chooser.drawFromGenerator(owner);
  for (int ball = 1; ball <= 37; ++ball) {
    chooser.setWeight(ball, ball % 7 + 1);
    chooser.setSum(chooser.sum() + chooser.weight(ball));
  }
  chooser.setScale(chooser.sum() * 2.3283064365386962890625e-10);
  for (auto _ : state) benchmark::DoNotOptimize(chooser.pick(0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeightChooserDraws);

// The file output of a million-line run alone: each line to the pick text and the log.
void BM_PickLineOutput(benchmark::State& state) {
  const long lines = state.range(0);
  ScratchDir dir;
  const std::string line = "01 05 09 12 20 33 37 \n";
  for (auto _ : state) {
    platform::TextOut log("TV.LOG", true);
    platform::TextOut pickText("pic.txt");
    for (long i = 0; i < lines; ++i) {
      log << line;
      pickText << line;
    }
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_PickLineOutput)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// tarvo's random-number file: 768 KB of numbers 1 to 37.
void BM_RandomNumberFileWrite(benchmark::State& state) {
  ScratchDir dir;
  for (auto _ : state) {
    RandomNumber writer(768, 123456, 0, 1, 37, RandomNumber::kNoLineLimit, 1, false,
                        state.range(0) != 0, true);
    std::string path = "fenly.txt";
    if (writer.write(path) != 1) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(state.iterations() * 786437);
  state.counters["peak_rss_kb"] = peakRssKb();
}
BENCHMARK(BM_RandomNumberFileWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
