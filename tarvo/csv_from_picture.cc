// Kun::writeCsv: the weights file from the picture. Ball r + 1 weighs the length of row r's
// first clear run, less the decrement, not below 0.
#include <algorithm>

#include "common/error_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"
#include "tarvo/kun.h"

namespace {

constexpr int kBalls = 37;

// A tarvo.csv that cannot be created or written whole: the old file stays, and the
// report names the write as the Weight dialog's does.
int failedCsv() {
  writeErrorText("ofstream csv_file(TARVO_CSV)");
  return -1;
}

}  // namespace

int Kun::writeCsv(const std::string& trailer, const Picture& source, int width, int height,
                  bool useFrom) {
  encodeRuns(source, width, height, true);
  platform::TextOut csv(kTarvoCsv, platform::TextOut::Mode::kReplaceSynced);
  if (!csv.isOpen()) return failedCsv();
  // Rows past the picture's height weigh 0, so a short picture still gives every ball
  // its own line and line 38 its From value.
  std::size_t at = 1;  // behind the opening marker
  for (int row = 0; row < kBalls; ++row) {
    long long clearRun = 0;
    if (row < clampSide(height)) {
      std::size_t end =
          std::find(runs.begin() + static_cast<long>(at), runs.end(), kRowMarker) - runs.begin();
      if (end - at >= 2) clearRun = runs[at + 1];
      at = end + 1;
    }
    long long weight = std::max(0LL, clearRun - decrement);
    csv << csvKeys[static_cast<std::size_t>(row)] << std::to_string(weight) << texts[kLineEnd];
  }
  csv << (useFrom ? "From," : "38,") << trailer;
  if (!csv.close()) return failedCsv();
  stampCsvFile();
  return runCount;
}
