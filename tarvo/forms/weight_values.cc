/*
 * Converts between the dialog's texts, the chooser's numbers and the lines of the weights file.
 * All directions share one array indexed by file line, so slot 0 is unused and the log line's slot
 * stays 0.
 */
#include "tarvo/forms/weight_values.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "picking/number_text.h"
#include "picking/weights_file.h"

std::string intToText(int value) { return std::to_string(value); }

int weightToInt(double weight) {
  if (std::isnan(weight)) return 0;
  double floored = std::floor(weight);
  // The bounds are tested before the cast because converting an out-of-range double to int is
  // undefined. In range, -2.5 becomes -3.
  if (floored >= 2147483648.0) return INT_MAX;
  if (floored <= -2147483648.0) return INT_MIN;
  return static_cast<int>(floored);
}

WeightValues valuesOfChooser(const Pickable& chooser) {
  WeightValues values{};
  for (int ball = 1; ball <= 37; ++ball) values[ball] = weightToInt(chooser.weight(ball));
  values[kFromLine] = chooser.from();
  values[kRepeatLine] = chooser.repeat();
  values[kSettingLine] = static_cast<int>(chooser.setting());
  return values;
}

WeightValues valuesOfPreparation(const Pickable& chooser, int tableStart) {
  WeightValues values = valuesOfChooser(chooser);
  int start = std::max(tableStart, 0);
  values[kFromLine] = start;
  // Added in 64 bits so that a large start cannot overflow: 10 lines from start 5 give 15, and a
  // start of -3 gives 10.
  values[kRepeatLine] = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(chooser.lineCount()) + start, INT_MIN, INT_MAX));
  return values;
}

WeightValues parseWeightEdits(const std::array<std::string, 42>& texts) {
  WeightValues values{};
  for (int line = 1; line <= kSettingLine; ++line) {
    if (line == kLogLine) continue;
    values[line] = leadingIntOrZero(texts[line]);
  }
  for (int ball = 1; ball <= 37; ++ball) {
    if (values[ball] < 0) values[ball] = 0;
  }
  // Only negative values take the defaults; an empty edit reads as 0 and stays 0.
  if (values[kFromLine] < 0) values[kFromLine] = kDefaultFrom;
  if (values[kRepeatLine] < 0) values[kRepeatLine] = kDefaultRepeat;
  if (values[kSettingLine] < 0) values[kSettingLine] = kDefaultSetting;
  return values;
}

std::string weightsFileText(const WeightValues& values, const std::string& logText) {
  std::string text;
  for (int line = 1; line <= kCsvLines; ++line) {
    text += csvKeys[line - 1];
    if (line == kLogLine) {
      // Without a line end the search gives npos, and substr then keeps the whole text.
      text += logText.substr(0, logText.find_first_of("\r\n"));
    } else {
      text += intToText(values[line]);
    }
    text += '\n';
  }
  return text;
}

std::string optionIndicator(bool manyOne, bool sixBits, bool weightBalls) {
  if (manyOne) return "-m";
  if (sixBits) return "-g";
  if (!weightBalls) return "-w-";
  return "";
}

GeneratorLabel generatorLabel(int clicks) {
  // Click 4 leaves 1 and shows the same label as click 1; the default case takes multiples of 3,
  // including 0.
  switch (clicks % 3) {
    case 1:
      return {"xorshift", 6};
    case 2:
      return {"", 1};
    default:
      return {"MT", 1};
  }
}
