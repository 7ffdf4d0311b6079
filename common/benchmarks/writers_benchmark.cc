// Bytes per second of the text writers, to a file in the temporary folder: TextOut taking
// a pick-text line in pieces and a whole line at once, an append log, and the line writer
// (Feedable) writing the random-number file with its flush at each line end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/feedable.h"
#include "platform/text_file.h"

namespace {

constexpr int kLines = 20000;

std::string scratchName(const char* name) { return "/tmp/tarvo-bench-" + std::string(name); }

// A pick-text line as the pick run writes it: seven two-digit balls, one at a time.
void BM_TextOutPiecewiseLines(benchmark::State& state) {
  const std::string path = scratchName("piecewise.txt");
  const char* balls[] = {"01", "05", "12", "19", "23", "30", "37"};
  for (auto _ : state) {
    platform::TextOut out(path);
    for (int i = 0; i < kLines; ++i) {
      for (const char* ball : balls) out << ball << " ";
      out << "\n";
    }
    out.close();
  }
  state.SetBytesProcessed(state.iterations() * kLines * 23);
  std::remove(path.c_str());
}
BENCHMARK(BM_TextOutPiecewiseLines);

// Whole lines of 60 characters handed over in one call each.
void BM_TextOutWholeLines(benchmark::State& state) {
  const std::string path = scratchName("whole.txt");
  const std::string line = std::string(60, 'x') + "\n";
  for (auto _ : state) {
    platform::TextOut out(path);
    for (int i = 0; i < kLines; ++i) out << line;
    out.close();
  }
  state.SetBytesProcessed(state.iterations() * kLines * 62);
  std::remove(path.c_str());
}
BENCHMARK(BM_TextOutWholeLines);

// The pick log: opened for appending, one header and lines.
void BM_TextOutAppendLog(benchmark::State& state) {
  const std::string path = scratchName("TV.LOG");
  const std::string line = "01 05 12 19 23 30 37 \n";
  for (auto _ : state) {
    std::remove(path.c_str());
    platform::TextOut out(path, true);
    for (int i = 0; i < kLines; ++i) out << line;
    out.close();
  }
  state.SetBytesProcessed(state.iterations() * kLines * 23);
  std::remove(path.c_str());
}
BENCHMARK(BM_TextOutAppendLog);

// The random-number file: 20 two-digit items a line, flushed at each line end.
void BM_FeedableRandomNumberFile(benchmark::State& state) {
  const std::string path = scratchName("fenly.txt");
  const std::string item = "42";
  for (auto _ : state) {
    FileOutputNewLine writer(path, LineLayout{20, 2, 2, " "});
    writer.open();
    for (int i = 0; i < kLines * 20; ++i) writer.feed(item);
    writer.finish(false);
  }
  state.SetBytesProcessed(state.iterations() * kLines * 62);
  std::remove(path.c_str());
}
BENCHMARK(BM_FeedableRandomNumberFile);

}  // namespace

BENCHMARK_MAIN();
