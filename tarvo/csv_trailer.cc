#include "tarvo/csv_trailer.h"

#include <array>
#include <optional>

#include "common/error_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"

std::string defaultCsvTrailer() {
  std::string trailer = "0\n";
  for (int line = kLogLine; line <= kSettingLine; ++line) {
    trailer += defaultCsvLine(csvKeys[line - 1], line) + "\n";
  }
  return trailer;
}

std::string readCsvTrailer() {
  platform::TextIn csv(kTarvoCsv);
  if (!csv.isOpen()) {
    writeErrorText("ifstream csv_file(TARVO_CSV)");
    return defaultCsvTrailer();
  }
  static const std::array<std::string, 3> kSettings = {"Log,", "Repeat,", "Setting,"};
  const std::string from = "From,";
  // The first From value leads whatever its place in the file, so that it lands on line 38
  // and no settings line is lost behind the "38," key.
  std::optional<std::string> fromValue;
  std::string rest;
  std::string line;
  bool tooLong = false;
  // A line too long to read (a hand-written comment) is skipped, as the repair skips it,
  // and the settings behind it still count.
  for (std::size_t number = 1; csv.readLine(kCsvLineChars, line, tooLong); ++number) {
    if (tooLong) {
      writeErrorText(longCsvLineMessage(kTarvoCsv, number));
      continue;
    }
    if (std::size_t at = line.find(from); at != std::string::npos) {
      std::string value = line.substr(at + from.size());
      if (fromValue) {
        rest += value + "\n";
      } else {
        fromValue = value;
      }
      continue;
    }
    for (const std::string& key : kSettings) {
      if (std::size_t at = line.find(key); at != std::string::npos) {
        rest += key + line.substr(at + key.size()) + "\n";
        break;
      }
    }
  }
  return fromValue.value_or("0") + "\n" + rest;
}
