#include "picking/weights_file.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "common/error_text.h"
#include "common/file_helpers.h"
#include "picking/number_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

const std::array<std::string, kCsvLines> csvKeys = [] {
  std::array<std::string, kCsvLines> keys;
  for (int ball = 1; ball <= 37; ++ball) {
    keys[ball - 1] = (ball < 10 ? "0" : "") + std::to_string(ball) + ",";
  }
  keys[37] = "From,";
  keys[38] = "Log,";
  keys[39] = "Repeat,";
  keys[40] = "Setting,";
  return keys;
}();

std::array<std::string, kCsvLines + 1> csvLineKeys;
int csvFileAge = 0;

namespace {

platform::FileStamp& csvFileStamp() {
  static platform::FileStamp stamp;
  return stamp;
}

}  // namespace

void stampCsvFile() {
  csvFileAge = fileAgeOf(kTarvoCsv);
  csvFileStamp() = platform::fileStamp(kTarvoCsv);
}

bool restampCsvFile() {
  int age = fileAgeOf(kTarvoCsv);
  platform::FileStamp stamp = platform::fileStamp(kTarvoCsv);
  if (age == csvFileAge && stamp == csvFileStamp()) return false;
  csvFileAge = age;
  csvFileStamp() = stamp;
  return true;
}

namespace {

// Hands each line of the file, as a text-mode reader sees it, to take(line, tooLong). Of a
// line longer than kCsvLineChars only the start is kept (tooLong then set), so the memory
// used stays the same whatever the file's size. False when it cannot be opened.
template <class Take>
bool forEachLine(const std::string& name, Take take) {
  platform::TextIn in(name);
  if (!in.isOpen()) return false;
  in.skipByteOrderMark();
  constexpr std::size_t kKept = kCsvLineChars + 1;
  std::string line;
  line.reserve(kKept);
  bool pending = false;  // characters after the last line end
  char buffer[65536];
  std::size_t n;
  while ((n = in.read(buffer, sizeof buffer)) > 0) {
    for (std::size_t at = 0; at < n;) {
      const void* found = std::memchr(buffer + at, '\n', n - at);
      std::size_t stop = found == nullptr ? n : static_cast<std::size_t>(
                                                    static_cast<const char*>(found) - buffer);
      line.append(buffer + at, std::min(stop - at, kKept - line.size()));
      pending = pending || stop > at;
      if (found == nullptr) break;
      take(line, line.size() > kCsvLineChars);
      line.clear();
      pending = false;
      at = stop + 1;
    }
  }
  if (pending) take(line, line.size() > kCsvLineChars);
  return true;
}

int clampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The text after the first comma of a working line.
std::string valueOf(const std::string& line) {
  std::size_t comma = line.find(',');
  return comma == std::string::npos ? std::string() : line.substr(comma + 1);
}

struct Settings {
  std::string repeatText = std::to_string(kDefaultRepeat);
  bool fromSeen = false, repeatSeen = false;
};

// Applies one input line to the working table.
void applyLine(std::string line, std::array<std::string, kCsvLines + 1>& lines,
               Settings& settings) {
  std::size_t comment = line.find(",#");
  if (comment != std::string::npos) line.erase(comment);
  std::size_t comma = line.find(',');
  if (comma == std::string::npos) return;
  int n = 0;
  std::string key = canonicalKey(trimSpaces(line.substr(0, comma)), n);
  if (key.empty()) return;
  std::string value = trimSpaces(line.substr(comma + 1));
  switch (n) {
    case kFromLine:
      settings.fromSeen = true;
      break;
    case kLogLine:
      if (value.find('.') == std::string::npos) value = kDefaultLog;
      break;
    case kRepeatLine:
      settings.repeatSeen = true;
      settings.repeatText = value;
      break;
  }
  lines[n] = key + value;
}

// Writes From and Repeat back as plain integers; the Log and Setting lines that the file
// did not give hold their defaults already. A From or Repeat text that does not begin
// with an integer counts as absent: Repeat is then the default and From is derived from
// Repeat, as for a missing From line.
void completeSettings(std::array<std::string, kCsvLines + 1>& lines, const Settings& seen, int k) {
  int repeat = kDefaultRepeat;
  if (seen.repeatSeen && !leadingInt(seen.repeatText, repeat)) repeat = kDefaultRepeat;
  int from = 0;
  if (!seen.repeatSeen || !seen.fromSeen || !leadingInt(valueOf(lines[kFromLine]), from)) {
    from = clampToInt(static_cast<long long>(repeat) - k);
  }
  if (from < 0) {
    from = kDefaultFrom;
    repeat = clampToInt(static_cast<long long>(kDefaultFrom) + k);
  }
  lines[kFromLine] = "From," + std::to_string(from);
  lines[kRepeatLine] = "Repeat," + std::to_string(repeat);
}

}  // namespace

void fillCsvLineKeys() {
  for (int i = 1; i <= kCsvLines; ++i) csvLineKeys[i] = csvKeys[i - 1];
}

std::string trimSpaces(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string canonicalKey(const std::string& key, int& line) {
  struct Name {
    const char* text;
    int line;
  };
  static const Name kNames[] = {{"From,", kFromLine},
                                {"Log,", kLogLine},
                                {"Repeat,", kRepeatLine},
                                {"Setting,", kSettingLine}};
  std::string result;
  // The last name that holds the key wins; the empty key is in every name.
  for (const Name& name : kNames) {
    if (std::string(name.text).find(key) != std::string::npos) {
      result = name.text;
      line = name.line;
    }
  }
  if (!result.empty()) return result;
  int ball = 0;
  if (!leadingInt(key, ball)) return std::string();
  if (ball >= 1 && ball <= 9) {
    line = ball;
    return "0" + std::to_string(ball) + ",";
  }
  if (ball >= 10 && ball <= 37) {
    line = ball;
    return key + ",";
  }
  return std::string();
}

std::string defaultCsvLine(const std::string& key, int line) {
  if (line >= 1 && line <= 37) return key + "0";
  switch (line) {
    case kFromLine:
      return key + std::to_string(kDefaultFrom);
    case kLogLine:
      return key + kDefaultLog;
    case kRepeatLine:
      return key + std::to_string(kDefaultRepeat);
    case kSettingLine:
      return key + std::to_string(kDefaultSetting);
  }
  return std::string();
}

std::string longCsvLineMessage(const std::string& fileName, std::size_t line) {
  return fileName + ": line " + std::to_string(line) + " is longer than " +
         std::to_string(kCsvLineChars) + " characters and was skipped";
}

bool editWeights(const std::string& fileName, const Options& options) {
  int k = options.outputLines >= 1 ? options.outputLines : 20;
  fillCsvLineKeys();
  std::array<std::string, kCsvLines + 1> lines;
  for (int i = 1; i <= kCsvLines; ++i) lines[i] = defaultCsvLine(csvLineKeys[i], i);

  Settings settings;
  std::size_t lineNumber = 0;
  std::size_t lastLongLine = 0;
  bool opened = forEachLine(fileName, [&](const std::string& line, bool tooLong) {
    ++lineNumber;
    if (tooLong) {
      lastLongLine = lineNumber;
    } else {
      applyLine(line, lines, settings);
    }
  });
  if (!opened) {
    writeErrorText(fileName);
    return false;
  }
  // The report names the last line skipped.
  if (lastLongLine > 0) {
    writeErrorText(longCsvLineMessage(fileName, lastLongLine));
  }
  completeSettings(lines, settings, k);

  // Replaced whole: a run reading the file at the same time sees the old one or this one.
  platform::TextOut out(kTarvoCsv, platform::TextOut::Mode::kReplaceSynced);
  for (int i = 1; i <= kCsvLines; ++i) out << lines[i] << "\n";
  if (!out.close()) {
    writeErrorText(kCsvNotWritten);
    return false;
  }
  stampCsvFile();
  return true;
}
