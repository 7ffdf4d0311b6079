#include "tarvo/win_main.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "common/error_text.h"
#include "common/split.h"
#include "picking/load_weights.h"
#include "picking/pick_run.h"
#include "picking/prepare_picking.h"
#include "picking/random_table.h"
#include "picking/weights_file.h"
#include "platform/library.h"
#include "platform/process.h"
#include "tarvo/input_file.h"
#include "tarvo/modes.h"
#include "tarvo/parse_options.h"

Options* currentOptions = nullptr;

std::string helpFilePath() {
  const char* setting = std::getenv("TARVO_HELP_FILE");
  if (setting != nullptr && *setting != '\0') return setting;
  return "C:\\tarvoVCL\\TARVO.HLP";
}

namespace {

bool stoppedEarly(int value) {
  return value == mode::kDefaultPicture || value == mode::kVersion ||
         value == mode::kVersionComments;
}

void clampCellSize(Options& options) {
  options.cellHeight = std::clamp(options.cellHeight, Options::kMinCellSide, Options::kMaxCellSide);
  options.cellWidth = std::clamp(options.cellWidth, Options::kMinCellSide, Options::kMaxCellSide);
}

RunResult commandLinePick(const std::string& name, const Options& options) {
  fillManageMemo(options);
  return pickBalls(name, options);
}

// The "-n" pass: the input step once more on the record the first pass left. After a
// text drawing it reads the tarvo.xbm that the drawing made, as "file_name.txt -n"
// promises, rather than converting the drawing a second time.
void secondPass(Options& options) {
  if (options.mode == mode::kDrawingConverted) options.fileName = "tarvo.xbm";
  options = convertInputFile(options);
  clampCellSize(options);
  if (options.mode == mode::kWindow) commandLinePick(kTarvoCsv, options);
}

}  // namespace

RunResult runFullSwing(const std::string& name, Options& options) {
  RunResult result;
  if (options.editCsv && !editWeights(name, options)) {
    result.code = RunResult::NOT_REPAIRED;
    return result;
  }
  result.code = RunResult::UNPICKED;
  if (options.fullSwing) {
    writeFullSwing(kTarvoCsv);
    result.code = RunResult::FULL_SWUNG;
  }
  return result;
}

int showMessagePane(const std::string& text) {
  platform::Library library;
  if (!library.open("libMessage.so")) return 0;
  using ShowForm = int (*)(const char*);
  auto showForm = reinterpret_cast<ShowForm>(library.symbol("showForm"));
  if (showForm == nullptr) return 0;
  showForm(text.c_str());
  // Closing waits until showForm has returned, since its code lives in the library.
  library.close();
  return 0;
}

void reportOutOfMemory() {
  // What the failed step held is given back as the exception leaves it; the random table
  // may outlive a step, so it goes too, leaving room for the report.
  releaseRandomTable();
  try {
    writeErrorText(kOutOfMemory);
  } catch (const std::bad_alloc&) {
    // Not even the report fits: the run ends without it.
  }
}

bool reportedOutOfMemory(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) == nullptr) return false;
  reportOutOfMemory();
  return true;
}

namespace {

int runRoads(ApplicationRunner runApplication) {
  Split split(platform::commandLine(), " ", true);
  Options options = parseOptions(split);
  if (stoppedEarly(options.mode)) return 0;
  options = convertInputFile(options);
  clampCellSize(options);

  if (options.mode == mode::kPick) {
    showMessagePane(commandLinePick(options.fileName, options).outputName);
    return 0;
  }
  bool windowRoad = options.mode == mode::kWindow && !options.fullSwing;
  if (options.mode == mode::kWindow && options.fullSwing) runFullSwing(kTarvoCsv, options);
  if (!windowRoad && !options.newXbm) return 0;
  if (options.newXbm) secondPass(options);

  currentOptions = &options;
  if (preparePicking(kTarvoCsv, options).code != RunResult::UNPICKED) return 0;
  runApplication();
  return 0;
}

}  // namespace

int WinMain(ApplicationRunner runApplication) {
  try {
    return runRoads(runApplication);
  } catch (const std::bad_alloc&) {
    reportOutOfMemory();
    return 0;
  }
}
