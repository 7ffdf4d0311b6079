#include "morvik/morvik.h"

#include <memory>
#include <new>

#include "common/error_text.h"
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
  Numbered numbered(argument);
  if (numbered.prefix() == "-w") {
    options.linesPerPost = numbered.number();
    return;
  }
  options.inputName = argument;
  options.inputNamed = true;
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
      options.inputName = argument;
      options.inputNamed = true;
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
  const long long perPost = options.linesPerPost;
  long long inBlock = 0;
  for (;;) {
    // Nothing more reaches a text whose writing failed: the rest is not read.
    if (headed.failed()) return;
    // The lines up to the first that may end the block: the N-th, with "-m" each after it.
    const long long wanted = inBlock + 1 < perPost ? perPost - inBlock : 1;
    std::string_view run;
    std::string_view line;
    // Plain lines go over as they lie on disk; the reader takes the others (a lone LF, a
    // long line, a last line without an end) and the rest of what it read with them.
    std::size_t taken = 0;
    if (reader.drained()) {
      taken = source.readPlainLines(static_cast<std::size_t>(wanted), kMainLineBytes, run, line);
      headed.writeCrLfLines(run);
    }
    if (taken == 0 && wanted > 1) {
      taken = reader.nextLines(static_cast<std::size_t>(wanted - 1), run);
      headed << run;
    }
    if (taken == 0) {
      if (!reader.next(line)) return;
      headed << line << "\n";
      taken = 1;
    }
    inBlock += static_cast<long long>(taken);
    if (inBlock < perPost) continue;
    if (options.matrix && !matrixComplete(line)) continue;
    headed << "\n" << lineType.nextDateLine() << "\n";
    inBlock = 0;
  }
}

bool readTemplate(std::string& line, platform::TextOut& err) {
  platform::TextIn in(kTemplateText);
  if (!in.isOpen()) {
    err << kTemplateText << "\n";
    return false;
  }
  in.skipByteOrderMark();
  PieceReader reader(in, kMainLineBytes);
  if (!reader.next(line)) {
    err << "morvikt_text.getline(c, MAIN_BUFFER_SIZE): " << kTemplateText << "\n";
    return false;
  }
  return true;
}

namespace {

// The namer of the headed text, its first name made.
TimeName headedTextNamer(bool advance) {
  TimeName timeName("who", ".txt");
  timeName.name(advance);
  return timeName;
}

// Gives the headed text, written whole under a temporary, its name and names it on out.
// A name that a file has meanwhile (another run's text of the same second, or the source
// itself) is never replaced: the text takes the next free serial instead. When any of it
// failed to reach the disk (a full disk), nothing is left and err says so.
bool finishHeadedText(platform::TextOut& headed, TimeName& namer, platform::TextOut& out,
                      platform::TextOut& err) {
  std::string first = namer.lastName();
  std::string name = namer.claim([&](const std::string& n) { return headed.publishAs(n); });
  if (!name.empty()) {
    out << name << "\n";
    out.flush();
    return true;
  }
  err << first << ": write failed\n";
  return false;
}

// The steps of runMorvik. An exhausted memory leaves them as std::bad_alloc, giving back
// what they hold on the way (the headed text's temporary too).
int runSteps(const std::vector<std::string>& arguments, platform::TextOut& out,
             platform::TextOut& err) {
  MorvikOptions options = parseMorvikOptions(arguments);
  if (options.usage != 0) {
    writeUsage(err, options.usage == 2);
    return 1;
  }
  if (options.cleanUp) {
    listTemporaryFiles(morvikTemporaryFiles());
    removeTemporaryFiles(morvikTemporaryFiles(), options.inputName);
    removeDeadRunTemporaries(morvikTemporaryFiles());
  }

  std::string templateLine;
  if (!readTemplate(templateLine, err)) return 1;
  auto lineType = std::make_unique<Consecutive>(templateLine);
  if (lineType->dateLine() <= 0) {
    err << templateLine << "\n" << "lineType->dateLine(): r <= 0\n";
    return 1;
  }
  std::string errorsBefore = lineType->errorText();

  TimeName namer = headedTextNamer(options.advanceSerial);
  platform::TextOut headed(namer.lastName(), platform::TextOut::Mode::kNew);
  if (!headed.isOpen()) {
    err << namer.lastName() << "\n";
    return 1;
  }
  headed << lineType->nextDateLine() << "\n";

  // A source the user names may come through a pipe ("morvik /dev/stdin", "morvik <(...)");
  // the default who.txt, as every fixed name, must be a regular file.
  platform::TextIn source;
  if (options.inputNamed) {
    source.openStream(options.inputName);
  } else {
    source.open(options.inputName);
  }
  if (!source.isOpen()) {
    err << options.inputName << "\n";
    finishHeadedText(headed, namer, out, err);
    return 1;
  }
  copyWithHeaders(source, headed, *lineType, options);
  source.close();
  if (!finishHeadedText(headed, namer, out, err)) return 1;

  std::string errorsAfter = lineType->errorText();
  if (errorsAfter != errorsBefore) {
    err << errorsAfter << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int runMorvik(const std::vector<std::string>& arguments, platform::TextOut& out,
              platform::TextOut& err) {
  try {
    return runSteps(arguments, out, err);
  } catch (const std::bad_alloc&) {
    err << kOutOfMemory << "\n";
    return 1;
  }
}
