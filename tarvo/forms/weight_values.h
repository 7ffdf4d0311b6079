// The numbers of the Weight dialog, apart from its controls: the 41 values of the weights
// file's lines as the edits show them and as "Pick" reads and writes them, the option
// indicator and the generator label.
#pragma once

#include <array>
#include <string>

#include "picking/pickable.h"
#include "picking/weights_file.h"

// Indexed by the weights file's line: [1]..[37] the weights, [38] From, [39] always 0 (the
// log name is text), [40] Repeat, [41] Setting (kFromLine .. kSettingLine); [0] always 0.
using WeightValues = std::array<int, 42>;

// The decimal text of value as stream insertion writes it ("-" for negatives, "0").
std::string intToText(int value);

// A weight as an edit shows it: its floor, saturated at the signed 32-bit bounds (infinite
// weights too); 0 for a weight that is not a number.
int weightToInt(double weight);

// The values that a loaded chooser shows: the floors of its weights, From, Repeat and
// Setting as read.
WeightValues valuesOfChooser(const Pickable& chooser);

// The values that a picking preparation shows from its chooser and the table start it
// used: From is that start (0 for a start below 0, where the table is read from its first
// entry), and Repeat moves with it, so that Repeat - From stays the line count.
WeightValues valuesOfPreparation(const Pickable& chooser, int tableStart);

// What "Pick" takes from the edits' texts (texts[n] of Edit<n>; texts[39] is not read):
// each read as strtol in base 10 (0 without digits, saturating at the 32-bit bounds),
// then a negative weight becomes 0, and a negative From, Repeat or Setting its default.
WeightValues parseWeightEdits(const std::array<std::string, 42>& texts);

// The 41 lines "01,<w>" .. "37,<w>", "From,", "Log,<log>", "Repeat,", "Setting," each ended
// by "\n". The log text is written as typed up to its first line end (CR or LF), so a log
// name can never split the weights file into more lines.
std::string weightsFileText(const WeightValues& values, const std::string& logText);

// Edit42's text for the chooser flags: "-m", else "-g", else "-w-" when the balls are not
// weighted; the empty text (Edit42 hidden) for the plain Weight chooser.
std::string optionIndicator(bool manyOne, bool sixBits, bool weightBalls);

// The generator label after click number clicks (1, 2, ...): "xorshift" with kind 6, the
// empty caption with kind 1, "MT" with kind 1, over and over.
struct GeneratorLabel {
  std::string caption;
  int kind;
};
GeneratorLabel generatorLabel(int clicks);
