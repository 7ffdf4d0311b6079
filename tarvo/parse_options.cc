#include "tarvo/parse_options.h"

#include "common/numbered.h"
#include "common/temporary_files.h"
#include "picking/number_text.h"
#include "platform/text_file.h"
#include "tarvo/default_picture.h"
#include "tarvo/modes.h"
#include "tarvo/text_line.h"
#include "tarvo/version_text.h"

namespace {

// The decrement and the cell class of manage.txt, created with its defaults when missing.
// A line that does not begin with a number keeps the working value.
void readManageText(int& decrement, int& cellClass) {
  platform::TextIn in(kManageText);
  if (!in.isOpen()) {
    platform::TextOut out(kManageText, platform::TextOut::Mode::kReplaceSynced);
    out << "1\n9\n9\n0\n";
    out.close();
    return;
  }
  in.skipByteOrderMark();
  std::string line;
  for (int number = 1; number <= 4 && in.readLine(kMaxTextLine, line); ++number) {
    int value = 0;
    if (!leadingInt(line, value)) continue;
    if (number == 1) decrement = value;
    if (number == 4) cellClass = value;
  }
}

bool contains(const std::string& token, const char* text) {
  return token.find(text) != std::string::npos;
}

// The options with numbers: "-cd<N>", "-o<N>" and "-s<W>-<H>" (any one character between
// the two numbers); true, with the value set, when the whole token is one of them.
bool numberedOption(const std::string& token, Options& options) {
  Numbered numbered(token);
  if (numbered.prefix() == "-cd") {
    options.decrement = numbered.number();
    options.produceCsv = true;
    return true;
  }
  if (numbered.prefix() == "-o") {
    options.outputLines = numbered.number();
    return true;
  }
  const int height = numbered.number();
  if (!numbered.splitSecond() || numbered.prefix() != "-s") return false;
  options.cellWidth = numbered.secondNumber();
  options.cellHeight = height;
  return true;
}

// A file argument that only looks like those options resets each value whose option text
// ("-cd", "-o", "-s") it contains: the decrement to 0, the lines to 20, the cell size to 9.
// Only the last path component counts, so that no folder name ("/data/old-cd/x.xbm")
// changes an option.
void resetLookalikeOptions(const std::string& fileArgument, Options& options) {
  std::string name = fileArgument.substr(fileArgument.rfind('/') + 1);
  if (contains(name, "-cd")) options.decrement = 0;
  if (contains(name, "-o")) options.outputLines = 20;
  if (contains(name, "-s")) {
    options.cellHeight = 9;
    options.cellWidth = 9;
  }
}

// The options without numbers; true when token is one of them.
bool flagOption(const std::string& token, Options& options, bool& removeTemporaries) {
  struct Flag {
    const char* token;
    bool Options::*field;
    bool value;
  };
  // Tokens are compared whole, so "-c" here does not catch "-cd2". Each entry names the field to
  // set and its value, which lets "-e-" and "-w-" switch a field off.
  static constexpr Flag kFlags[] = {
      {"-c", &Options::produceCsv, true}, {"-t", &Options::produceText, true},
      {"-38-", &Options::useFrom, true},  {"-f", &Options::fullSwing, true},
      {"-g", &Options::useFenly, true},   {"-k", &Options::produceKun, true},
      {"-m", &Options::manyOne, true},    {"-n", &Options::newXbm, true},
      {"-e-", &Options::editCsv, false},  {"-w-", &Options::weightBalls, false},
  };
  for (const Flag& flag : kFlags) {
    if (token == flag.token) {
      options.*flag.field = flag.value;
      return true;
    }
  }
  // These need more than one fixed bool in Options: removeTemporaries is a local of parseOptions,
  // and the others set integers.
  if (token == "-r-") {
    removeTemporaries = false;
  } else if (token == "-pm" || token == "-px") {
    options.generatorKind = token == "-pm" ? 1 : 6;
  } else if (token == "-d-") {
    options.cellClass = 3;
  } else {
    return false;
  }
  return true;
}

// "-V", "-VC" and "-y": their work done, the mode they set; 0 (no stop) for any other token.
int stopOption(const std::string& token) {
  if (token == "-V") {
    writeVersionText(false);
    return mode::kVersion;
  }
  if (token == "-VC") {
    writeVersionText(true);
    return mode::kVersionComments;
  }
  if (token == "-y") {
    writeDefaultXbm();
    return mode::kDefaultPicture;
  }
  // 0 is also the value of kPick, but no stopping token sets that mode, so the caller can test the
  // result as a condition.
  return 0;
}

}  // namespace

void classifyCellSize(Options& options) {
  if (options.cellWidth == 9) {
    options.cellClass = 0;
    options.cellHeight = 9;
  } else if (options.cellWidth == 10) {
    options.cellClass = 2;
    options.cellHeight = 10;
  } else {
    // Here the height is kept as given; only widths 9 and 10 force a matching height.
    options.cellClass = options.cellWidth > 10 ? 1 : 3;
  }
}

Options parseOptions(const Split& split) {
  int decrement = 1;
  int cellClass = 1;
  readManageText(decrement, cellClass);

  Options options;
  options.decrement = decrement;
  options.cellClass = cellClass;
  classifyCellSize(options);

  std::string fileArgument = "tarvo.xbm";
  bool removeTemporaries = true;
  for (int i = 1; i < split.count; ++i) {
    const std::string& token = split.tokens[static_cast<std::size_t>(i)];
    if (flagOption(token, options, removeTemporaries)) continue;
    if (int mode = stopOption(token)) {
      options.mode = mode;
      return options;
    }
    if (numberedOption(token, options)) continue;
    resetLookalikeOptions(token, options);
    fileArgument = token;
  }
  if (removeTemporaries) {
    listTemporaryFiles(tarvoTemporaryFiles());
    removeTemporaryFiles(tarvoTemporaryFiles(), fileArgument);
    removeDeadRunTemporaries(tarvoTemporaryFiles());
  }
  options.fileName = fileArgument;
  return options;
}
