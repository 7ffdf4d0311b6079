// Time per editing command in the editor's logic (no window), and the resident memory
// over 10,000 commands: the journal writes to disk, so memory must stay flat.
//   BM_FillRightLongImage: Fill "->" over a picture whose image (1689 bytes) needs a
//   snapshot record: an encode, a 384-byte and a 1705-byte record, a whole-grid repaint.
//   BM_GoRight: a cursor move, one 384-byte record.
#include <benchmark/benchmark.h>

#include <fstream>

#include "common/testing/scratch_dir.h"
#include "tarvo/forms/picture_editor.h"
#include "tarvo/forms/tests/null_view.h"

namespace {

// Resident set in kB (Linux /proc), 0 where it cannot be read.
long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

EditorSettings wholePicture() {
  EditorSettings settings;
  settings.pictureWidth = 40;
  settings.pictureHeight = 40;
  return settings;
}

void BM_FillRightLongImage(benchmark::State& state) {
  ScratchDir dir;
  NullView view;
  PictureEditor editor(view, wholePicture(), picture, changeMap);
  for (int row = 0; row < 40; ++row) {
    for (int col = 0; col < 40; ++col) picture.at(row, col) = col % 2;
  }
  editor.fillStart();  // on the anchor's row, "->" fills nothing: the image stays long
  long before = residentKb();
  for (auto _ : state) editor.fillRight();
  state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
  state.counters["snapshot_records"] =
      editor.journal().recordCount(UndoJournal::kSnapshotFile) - 1;
}
BENCHMARK(BM_FillRightLongImage)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_GoRight(benchmark::State& state) {
  ScratchDir dir;
  NullView view;
  PictureEditor editor(view, wholePicture(), picture, changeMap);
  long before = residentKb();
  for (auto _ : state) editor.goRight();
  state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
}
BENCHMARK(BM_GoRight)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
