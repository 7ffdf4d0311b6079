#include "picking/prepare_picking.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "picking/pick_run.h"
#include "picking/run_steps.h"

namespace {

// The table start of a clock-seeded preparation: From shifted by the remainder of the
// generator's next output (as a signed int) over Repeat. Repeat 0 and -1 give no shift:
// the remainder is undefined for 0 and overflows for -1, where it is 0 anyway.
int shiftedStart(int from, int repeat, RandomNumber& generatorOwner) {
  auto v = static_cast<std::int32_t>(generatorOwner.generator->next());
  int shift = repeat == 0 || repeat == -1 ? 0 : v % repeat;
  return static_cast<int>(
      std::clamp<long long>(static_cast<long long>(from) + shift, INT_MIN, INT_MAX));
}

}  // namespace

RunResult preparePicking(const std::string& fileName, const Options& options) {
  fillManageMemo(options);
  return preparePickingSteps(fileName, options);
}

RunResult preparePickingSteps(const std::string& fileName, const Options& options,
                              const std::function<void(const PreparedPick&)>& ready) {
  RunResult result;
  RunStart run = startRun(fileName, options, result);
  if (!run.chooser) return result;
  Pickable& chooser = *run.chooser;
  int from = chooser.from();
  int start =
      chooser.setting() != 0 ? from : shiftedStart(from, chooser.repeat(), *run.generatorOwner);
  int count = 0;
  // A table that cannot be set up is reported in "error.txt"; the window still opens.
  setUpTable(run, start, options.useFenly, count);
  if (ready) ready(PreparedPick{chooser, start, run.settings.sixBits});
  result.code = RunResult::UNPICKED;
  return result;
}
