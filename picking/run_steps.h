// The steps that the pick run and the picking preparation share: the copy of the run
// settings, the seed, the generator and the random table that the chooser draws from.
#pragma once

#include <memory>
#include <string>

#include "picking/options.h"
#include "picking/pickable.h"
#include "picking/random_number.h"
#include "picking/run_result.h"

// What a run copies from manageMemo at its start; the path is used in place.
struct RunSettings {
  bool csv = false, sixBits = false, toFile = false;
  int low = 0, high = 0, lineLimit = 0, generatorKind = 0, sizeKB = 0;
};

RunSettings copyRunSettings();

// The weights-file steps of a run: editWeights on fileName (unless the options clear
// editCsv), the full swing on request, then the chooser the options select, loaded from
// "tarvo.csv". Null, with result.code 2 or 0, when the check or the load fails.
std::unique_ptr<Pickable> loadChooser(const std::string& fileName, const Options& options,
                                      RunResult& result);

// setting, or the clock's seconds AND Xorshift::kClockMask when it is 0.
int runSeed(std::uint32_t setting);

// A RandomNumber on the run's settings, seed and skip.
std::unique_ptr<RandomNumber> makeRandomNumber(const RunSettings& settings, int seed, int skip,
                                               bool sixBits);

// What a pick run and a preparation open with, in this order: the settings copied from
// manageMemo, the chooser checked and loaded (loadChooser), its seed (also put in
// manageMemo.seed) and a generator on that seed, reseeded, that has skipped From outputs.
struct RunStart {
  RunSettings settings;
  std::unique_ptr<Pickable> chooser;  // null when the check or the load failed
  int seed = 0;
  std::unique_ptr<RandomNumber> generatorOwner;
};

// The opening steps on fileName; result gets the input name, and the code of a failed
// check or load (the chooser then null, nothing else done).
RunStart startRun(const std::string& fileName, const Options& options, RunResult& result);

inline constexpr int kZeroTableSize = 4224;

// Replaces randomTable with what the started run's chooser draws from. Weight: 4224 zero
// entries, and the chooser draws from the run's generator. The table-based choosers:
// "fenly.txt", written first when missing (on the run's settings and seed, skipping start
// outputs); the chooser reads from start, and a Tint gets its first refill. False, with
// the reason in "error.txt", when a table-based chooser finds no entries. count is the
// table's entry count.
bool setUpTable(RunStart& run, int start, bool useFenly, int& count);
