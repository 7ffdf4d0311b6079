/*
 * Moves the 41 lines of a weights file into a run, in two separate ways. loadWeights reads
 * kTarvoCsv into a Pickable: 37 weights, then start, log name, repeat and setting, from which it
 * derives the line count and the draw scale. writeFullSwing reads a named file instead, stretches
 * its weights so that the largest becomes 39, and writes the result to kTarvoCsv, where a later
 * loadWeights finds it, and as a picture to kFullSwingText. Both stop at the first failure, after
 * writing an error text.
 */
#include "picking/load_weights.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/error_text.h"
#include "picking/number_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"

namespace {

constexpr double kScale = 2.3283064365386962890625e-10;  // 2^-32, exact
constexpr int kPictureWidth = 40;

// The text between the first and the second comma; after a single comma, all of the rest.
std::string loadedValue(const std::string& line) {
  std::size_t first = line.find(',');
  if (first == std::string::npos) return std::string();
  std::size_t second = line.find(',', first + 1);
  return line.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

// A weight outside 0 to 39, such as a negative one, is marked in column 0.
std::string fullSwingRow(int w) {
  std::string row(kPictureWidth, ' ');
  row[w >= 0 && w < kPictureWidth ? w : 0] = '#';
  return row;
}

}  // namespace

// Fills the chooser while reading, so after false it can hold part of the file. Weights are added
// to the sum already there, which must start at 0 to match them.
bool loadWeights(Pickable& chooser) {
  platform::TextIn in(kTarvoCsv);
  if (!in.isOpen()) {
    writeErrorText("ifstream csv_file(TARVO_CSV)");
    return false;
  }
  in.skipByteOrderMark();
  std::string line;
  for (int n = 1; n <= kCsvLines; ++n) {
    if (!in.readLine(kCsvLineChars, line)) {
      writeErrorText("csv_file.getline(buffer, BUFFER_SIZE): line = " + std::to_string(n));
      return false;
    }
    std::string value = loadedValue(line);
    switch (n) {
      case 38:
        chooser.setFrom(leadingIntOrZero(value));
        break;
      case 39:
        chooser.setLogFileName(value);
        break;
      case 40:
        chooser.setRepeat(leadingIntOrZero(value));
        break;
      case 41:
        chooser.setSetting(static_cast<std::uint32_t>(leadingIntOrZero(value)));
        break;
      default:
        chooser.setWeight(n, std::strtod(value.c_str(), nullptr));
        chooser.setSum(chooser.sum() + chooser.weight(n));
    }
  }
  // Negated so that a NaN sum, which fails every comparison, is refused too.
  if (!(chooser.sum() >= EPSILON)) {
    writeErrorText("sum < EPSILON");
    return false;
  }
  // An infinite sum leaves a weighted search that only ever finds the first infinite
  // weight, so no line of seven distinct balls could be drawn.
  if (std::isinf(chooser.sum())) {
    writeErrorText("sum is not finite");
    return false;
  }
  // Widened before subtracting, so extreme values cannot overflow; the clamp then brings the
  // difference back into int range.
  long long lines = static_cast<long long>(chooser.repeat()) - chooser.from();
  chooser.setLineCount(static_cast<int>(std::clamp<long long>(lines, INT_MIN, INT_MAX)));
  // A 32-bit number times this lands in proportion within the sum: 2^31 with a sum of 148 gives
  // 74.
  chooser.setScale(chooser.sum() * kScale);
  return true;
}

// Unlike loadedValue, keeps everything after the first comma. A value with a dot replaces logName,
// whichever line it is on, and counts as 0.
int csvValue(const std::string& line, std::string& logName) {
  std::size_t comma = line.find(',');
  std::string value = comma == std::string::npos ? std::string() : line.substr(comma + 1);
  if (value.find('.') != std::string::npos) {
    logName = value;
    return 0;
  }
  return leadingIntOrZero(value);
}

int writeFullSwing(const std::string& fileName) {
  platform::TextIn in(fileName);
  if (!in.isOpen()) {
    writeErrorText(fileName);
    return 0;
  }
  in.skipByteOrderMark();
  std::string logName = kDefaultLog;
  std::array<int, kCsvLines + 1> v{};
  int max = 0;
  std::string line;
  for (int n = 1; n <= kCsvLines; ++n) {
    if (!in.readLine(kCsvLineChars, line)) {
      writeErrorText("ifstream file(TARVO_CSV)\nline = " + std::to_string(n));
      return 0;
    }
    v[n] = csvValue(line, logName);
    if (n <= 37 && v[n] > max) max = v[n];
  }
  in.close();
  // Also keeps the division below from dividing by zero.
  if (max <= 0) {
    writeErrorText("full swing: no weight is above 0");
    return 0;
  }
  fillCsvLineKeys();
  std::array<int, 38> w{};
  platform::TextOut csv(kTarvoCsv, platform::TextOut::Mode::kReplaceSynced);
  // With a max of 7, a 3 becomes floor(16.7) = 16 and a -1 becomes floor(-5.6) = -6.
  for (int n = 1; n <= 37; ++n) {
    // A large negative weight over a small max leaves the int range; the clamp keeps the
    // conversion defined.
    w[n] = static_cast<int>(std::fmax(double(INT_MIN), std::floor(39.0 * v[n] / max)));
    csv << csvLineKeys[n] << w[n] << "\n";
  }
  csv << csvLineKeys[38] << v[38] << "\n" << csvLineKeys[39] << logName << "\n";
  csv << csvLineKeys[40] << v[40] << "\n" << csvLineKeys[41] << v[41] << "\n";
  if (!csv.close()) {
    writeErrorText(kCsvNotWritten);
    return 0;
  }
  stampCsvFile();
  // The csv is already replaced here, so a failed picture returns 0 with the new weights in place.
  platform::TextOut picture(kFullSwingText, platform::TextOut::Mode::kReplaceSynced);
  for (int n = 1; n <= 37; ++n) picture << fullSwingRow(w[n]) << "\n";
  if (picture.close()) return 1;
  writeErrorText("ofstream text(TARVO_TEXT)");
  return 0;
}
