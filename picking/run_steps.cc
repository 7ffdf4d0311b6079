/*
 * Opens a run in two stages. startRun copies the settings, loads the chooser and seeds the
 * generator; setUpTable then connects the chooser to its source of numbers. setUpTable
 * dereferences the chooser, so callers must first check that startRun gave one.
 */
#include "picking/run_steps.h"

#include "common/error_text.h"
#include "common/prng.h"
#include "picking/load_weights.h"
#include "picking/random_table.h"
#include "picking/weights_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"

RunSettings copyRunSettings() {
  RunSettings s;
  s.csv = manageMemo.csv;
  s.sixBits = manageMemo.sixBits;
  s.toFile = manageMemo.toFile;
  s.low = manageMemo.low;
  s.high = manageMemo.high;
  s.lineLimit = manageMemo.lineLimit;
  s.generatorKind = manageMemo.generatorKind;
  s.sizeKB = manageMemo.sizeKB;
  return s;
}

std::unique_ptr<Pickable> loadChooser(const std::string& fileName, const Options& options,
                                      RunResult& result) {
  if (options.editCsv && !editWeights(fileName, options)) {
    result.code = RunResult::NOT_REPAIRED;
    return nullptr;
  }
  // Has to come before loadWeights, which reads the same "tarvo.csv": the run then draws with the
  // rescaled weights.
  if (options.fullSwing) writeFullSwing(kTarvoCsv);
  std::unique_ptr<Pickable> chooser = makePickable(options);
  if (!loadWeights(*chooser)) {
    result.code = RunResult::NOT_LOADED;
    return nullptr;
  }
  return chooser;
}

int runSeed(std::uint32_t setting) {
  // Settings above the int range wrap: 0xFFFFFFFF becomes the seed -1.
  if (setting != 0) return static_cast<int>(setting);
  // A bit mask, not a remainder: 0 to 999999.
  return static_cast<int>(static_cast<std::uint32_t>(platform::now()) & Xorshift::kClockMask);
}

std::unique_ptr<RandomNumber> makeRandomNumber(const RunSettings& s, int seed, int skip,
                                               bool sixBits) {
  return std::make_unique<RandomNumber>(s.sizeKB, seed, skip, s.low, s.high, s.lineLimit,
                                        s.generatorKind, s.csv, sixBits, s.toFile);
}

RunStart startRun(const std::string& fileName, const Options& options, RunResult& result) {
  RunStart start;
  result.inputName = fileName;
  start.settings = copyRunSettings();
  start.chooser = loadChooser(fileName, options, result);
  if (!start.chooser) return start;
  start.seed = runSeed(start.chooser->setting());
  start.generatorOwner =
      makeRandomNumber(start.settings, start.seed, start.chooser->from(), start.settings.sixBits);
  // The constructor starts with an MT and drops no skip outputs; this call brings in the chosen
  // kind and the skip.
  start.generatorOwner->reseed();
  manageMemo.seed = start.seed;
  return start;
}

bool setUpTable(RunStart& run, int start, bool useFenly, int& count) {
  Pickable& chooser = *run.chooser;
  // Released first, so a failure below leaves an empty table and not the one of an earlier run.
  releaseRandomTable();
  if (!chooser.drawsFromTable()) {
    chooser.drawFromGenerator(*run.generatorOwner);
    randomTable.assign(kZeroTableSize, 0);
    count = kZeroTableSize;
    return true;
  }
  // The temporary reader is closed before the write starts. Building a second RandomNumber reseeds
  // the MT19937 state that the run's own generator may share, so outputs needed from that
  // generator must be drawn before this call.
  if (!platform::TextIn(kRandomNumberText).isOpen()) {
    // Its result is not needed: the read below reports a file that is still missing.
    makeRandomNumber(run.settings, run.seed, start, useFenly)->write(manageMemo.path);
  }
  // A failed read does not set count, so it is zeroed here.
  count = 0;
  if (!readRandomNumberText(count)) return false;
  chooser.drawFromTable(start, count);
  if (count > 0) return true;
  writeErrorText("fenly.txt holds no numbers");
  return false;
}
