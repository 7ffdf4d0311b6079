/*
 * Copies a source text and puts generated post headers between its blocks of lines. runMorvik
 * reads the options, clears temporary files, parses the template, opens the headed text, writes
 * the first header and then lets copyWithHeaders alternate blocks and headers. The template must
 * be parsed before nextDateLine is called, and a template that fails ends the run before the
 * headed text is opened.
 */
#include "morvik/morvik.h"

#include <memory>

#include "common/numbered.h"
#include "common/temporary_files.h"
#include "common/time_name.h"
#include "morvik/consecutive.h"
#include "morvik/matrix_complete.h"
#include "morvik/piece_reader.h"

namespace {

constexpr const char* kTemplateText = "morvik.txt";
// MorvikOptions starts from its own 30, so the two must change together.
constexpr int kDefaultLinesPerPost = 30;
// The usage lines with their comments; "-V" shows the text before the "#".
constexpr std::size_t kUsageCommandBytes = 19;
// Each command is padded so that its "#" stands at index 19; a longer command needs all lines and
// kUsageCommandBytes changed.
const char* const kUsageLines[] = {
    "morvik             # Read who.txt ",
    "morvik -l          # serial number ",
    "morvik -m          # Ensure the integrity of each 3 x 3 matrix. ",
    "morvik -r-         # Do not remove temporary files. ",
    "morvik -V          # version ",
    "morvik -VC         # version with comments ",
    "morvik -w30        # Add a date line whenever 30 lines appear. ",
    "morvik file_name   # Read file_name. ",
};

// "-w<N>" sets N; any other argument with "-w" in it is a file name and restores N.
void takeLinesOption(const std::string& argument, MorvikOptions& options) {
  // After "-w50" a name such as "a-w.txt" brings N back to 30, while a name without "-w" keeps 50.
  Numbered numbered(argument);
  if (numbered.prefix() == "-w") {
    options.linesPerPost = numbered.number();
    return;
  }
  options.inputName = argument;
  options.linesPerPost = kDefaultLinesPerPost;
}

}  // namespace

MorvikOptions parseMorvikOptions(const std::vector<std::string>& arguments) {
  MorvikOptions options;
  for (const std::string& argument : arguments) {
    if (argument == "-m") {
      options.matrix = true;
    } else if (argument == "-r-") {
      options.cleanUp = false;
    } else if (argument == "-l") {
      options.advanceSerial = true;
    } else if (argument == "-VC") {
      options.usage = 2;
      return options;
    } else if (argument == "-V") {
      options.usage = 1;
      return options;
    } else if (argument.find("-w") != std::string::npos) {
      takeLinesOption(argument, options);
    } else {
      // Unknown options land here too, and the last name given wins.
      options.inputName = argument;
    }
  }
  return options;
}

void writeUsage(platform::TextOut& err, bool withComments) {
  err << "morvik BC Version 1.07\n\n";
  for (const char* line : kUsageLines) {
    std::string text = line;
    if (!withComments) text.resize(kUsageCommandBytes);
    err << text << "\n";
  }
}

void copyWithHeaders(platform::TextIn& source, platform::TextOut& headed,
                     Characterizable& lineType, const MorvikOptions& options) {
  PieceReader reader(source, kMainLineBytes);
  std::string line;
  long long inBlock = 0;
  while (reader.next(line)) {
    headed << line << "\n";
    ++inBlock;
    // An N of 1 or less puts a header after each line, unless "-m" holds it back.
    if (inBlock < options.linesPerPost) continue;
    if (options.matrix && !matrixComplete(line)) continue;
    headed << "\n" << lineType.nextDateLine() << "\n";
    inBlock = 0;
  }
}

namespace {

// The first line of the template; false (and err says why) when there is none.
bool readTemplate(std::string& line, platform::TextOut& err) {
  platform::TextIn in(kTemplateText);
  if (!in.isOpen()) {
    err << kTemplateText << "\n";
    return false;
  }
  PieceReader reader(in, kMainLineBytes);
  if (!reader.next(line)) {
    err << "morvikt_text.getline(c, MAIN_BUFFER_SIZE): " << kTemplateText << "\n";
    return false;
  }
  return true;
}

std::string headedTextName(bool advance) {
  TimeName timeName;
  timeName.separator = "-";
  timeName.prefix = "who";
  timeName.stem = "who";
  timeName.suffix = ".txt";
  TimeName::readSerial();
  return timeName.name(advance);
}

}  // namespace

int runMorvik(const std::vector<std::string>& arguments, platform::TextOut& out,
              platform::TextOut& err) {
  MorvikOptions options = parseMorvikOptions(arguments);
  if (options.usage != 0) {
    writeUsage(err, options.usage == 2);
    return 1;
  }
  // Done before the headed text is created, so this run cannot remove its own result.
  if (options.cleanUp) {
    listTemporaryFiles(morvikTemporaryFiles());
    removeTemporaryFiles(morvikTemporaryFiles(), options.inputName);
  }

  std::string templateLine;
  if (!readTemplate(templateLine, err)) return 1;
  auto lineType = std::make_unique<Consecutive>(templateLine);
  if (lineType->dateLine() <= 0) {
    err << templateLine << "\n" << "lineType->dateLine(): r <= 0\n";
    return 1;
  }
  // Errors already there after the template's parse do not count; only a change by the end gives
  // exit code 1.
  std::string errorsBefore = lineType->errorText();

  std::string name = headedTextName(options.advanceSerial);
  platform::TextOut headed(name);
  if (!headed.isOpen()) {
    err << name << "\n";
    return 1;
  }
  out << name << "\n";
  out.flush();
  headed << lineType->nextDateLine() << "\n";

  platform::TextIn source(options.inputName);
  if (!source.isOpen()) {
    err << options.inputName << "\n";
    return 1;
  }
  copyWithHeaders(source, headed, *lineType, options);
  source.close();

  std::string errorsAfter = lineType->errorText();
  // Copying does not stop at an error in making a header, so the check comes here, after the whole
  // text.
  if (errorsAfter != errorsBefore) {
    err << errorsAfter << "\n";
    return 1;
  }
  return 0;
}
