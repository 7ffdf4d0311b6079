#include "tarvo/csv_trailer.h"

#include <array>

#include "common/error_text.h"
#include "platform/text_file.h"

namespace {

constexpr std::size_t kMaxLine = 383;

}  // namespace

std::string defaultCsvTrailer() { return "0\nLog,TV.LOG\nRepeat,420\nSetting,123456\n"; }

std::string readCsvTrailer() {
  platform::TextIn csv("tarvo.csv");
  if (!csv.isOpen()) {
    writeErrorText("ifstream csv_file(TARVO_CSV)");
    return defaultCsvTrailer();
  }
  static const std::array<std::string, 3> kSettings = {"Log,", "Repeat,", "Setting,"};
  const std::string from = "From,";
  std::string trailer;
  bool fromSeen = false;
  std::string line;
  while (csv.readLine(kMaxLine, line)) {
    if (std::size_t at = line.find(from); at != std::string::npos) {
      fromSeen = true;
      trailer += line.substr(at + from.size()) + "\n";
      continue;
    }
    for (const std::string& key : kSettings) {
      if (std::size_t at = line.find(key); at != std::string::npos) {
        trailer += key + line.substr(at + key.size()) + "\n";
        break;
      }
    }
  }
  return fromSeen ? trailer : "0\n" + trailer;
}
