#include "picking/pick_run.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "common/error_text.h"
#include "common/file_helpers.h"
#include "common/time_name.h"
#include "picking/boundary_text.h"
#include "picking/random_table.h"
#include "picking/run_steps.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr int kBallsPerLine = 7;
// Draws in a row that add no ball to the line. A chooser that gets this far cannot give
// seven distinct balls (too few balls of positive weight, a mapping onto too few balls, a
// table stretch with too few usable values); the run stops instead of drawing forever.
constexpr long kMaxFruitlessDraws = 1L << 22;
constexpr std::size_t kLabelBytes = 3;
constexpr std::size_t kMaxLineBytes = kBallsPerLine * kLabelBytes + 1;
// The pick lines handed to the two files at once: far fewer calls than one a line, and
// still a small part of their 64 KB buffers.
constexpr std::size_t kBatchBytes = 4096;

std::string logHeader(int generatorKind, int lineCount) {
  std::tm t = platform::localTime(platform::now());
  std::string header = std::to_string(t.tm_year + 1900) + "-" + padNumber(t.tm_mon + 1, '0', 2) +
                       "-" + padNumber(t.tm_mday, '0', 2) + " " + padNumber(t.tm_hour, '0', 2) +
                       ":" + padNumber(t.tm_min, '0', 2) + ":" + padNumber(t.tm_sec, '0', 2);
  header += generatorKind == RandomNumber::kXorshift ? " % Adding " : " / Adding ";
  header += std::to_string(lineCount) + (lineCount == 1 ? " line...\n" : " lines...\n");
  return header;
}

// A log or pick text that cannot be opened or written: its code and message, and no pick
// text named.
void reportUnwritable(int code, RunResult& result) {
  writeErrorText(code == RunResult::NO_LOG ? "ofstream file( logFile.c_str(), ios::app)"
                                           : "ofstream pick_text( timeNameText.c_str() )");
  result.code = code;
  result.outputName.clear();
}

// The namer of "pic<serial>-<min>-<sec>.txt", its first name taken on the next serial.
TimeName pickTextNamer() {
  TimeName timeName;
  timeName.separator = "-";
  timeName.prefix = "pic";
  timeName.stem = timeName.prefix;
  timeName.suffix = ".txt";
  TimeName::readSerial();
  timeName.name(true);
  return timeName;
}

// The draws of one run: seven distinct results a line from the chooser, the draw index
// running over the table from From and wrapping back to it. Chooser is Pickable, or Weight
// (the default chooser) so that its draws need no virtual call.
template <class Chooser>
class Drawing {
 public:
  Drawing(Chooser& chooser, int from, int count, BoundaryText& boundary)
      : chooser_(chooser),
        start_(tableStart(from, count)),
        count_(count),
        boundary_(boundary),
        u_(start_) {
    // The labels stay as they are for the run; taken once, not at every ball.
    for (int ball = 1; ball <= 37; ++ball) {
      std::string_view label = chooser.label(ball);
      assert(label.size() == kLabelBytes && "a ball's label is its two digits and a blank");
      label.copy(ballLabels_[ball].data(), kLabelBytes);
    }
  }

  // Draws one line and writes its labels in ascending ball order and its line end at out,
  // which has room for kMaxLineBytes; the end of what was written, or nullptr when the
  // chooser gave no new ball for kMaxFruitlessDraws draws.
  char* drawLine(char* out) {
    long fruitless = 0;
    for (int n = 0; n < kBallsPerLine;) {
      int ball = chooser_.pick(randomTable[u_]);
      if (++u_ >= count_) {
        boundary_.drawWrapped();
        u_ = start_;
      }
      // A result outside 0..99 (no ball from the weighted search, or a many-one entry
      // beyond the marks) is no ball: it takes no mark and is drawn again.
      if (ball < 0 || ball > 99 || marks_[ball]) {
        if (++fruitless >= kMaxFruitlessDraws) return nullptr;
        continue;
      }
      marks_[ball] = true;
      if (ball >= 1 && ball <= 37) lineBalls_ |= std::uint64_t{1} << ball;
      fruitless = 0;
      ++n;
    }
    // The balls 1 to 37 of the line in ascending order; their marks end with the line.
    for (; lineBalls_ != 0; lineBalls_ &= lineBalls_ - 1) {
      int ball = std::countr_zero(lineBalls_);
      std::memcpy(out, ballLabels_[ball].data(), kLabelBytes);
      out += kLabelBytes;
      marks_[ball] = false;
    }
    *out++ = '\n';
    return out;
  }

 private:
  Chooser& chooser_;
  int start_;
  int count_;
  BoundaryText& boundary_;
  int u_;
  // 0 and 38..99 count towards a line but are never written, so their marks stay set.
  std::array<bool, 100> marks_{};
  // Bit b set for each ball b of 1 to 37 in the line being drawn.
  std::uint64_t lineBalls_ = 0;
  std::array<std::array<char, kLabelBytes>, 38> ballLabels_{};
};

}  // namespace

std::string padNumber(int value, char fill, int width) {
  std::string digits = std::to_string(value);
  if (width <= 0 || digits.size() >= static_cast<std::size_t>(width)) return digits;
  std::string text(static_cast<std::size_t>(width), fill);
  text.replace(text.size() - digits.size(), digits.size(), digits);
  return text;
}

void fillManageMemo(const Options& options) {
  manageMemo.csv = false;
  manageMemo.sixBits = options.useFenly;
  manageMemo.toFile = true;
  // A current directory that cannot be read leaves no path, never one in the root.
  std::string directory = platform::currentDirectory();
  manageMemo.path =
      directory.empty() ? std::string() : directory + platform::kPathSeparator + kRandomNumberText;
  manageMemo.low = 1;
  manageMemo.high = 37;
  manageMemo.lineLimit = RandomNumber::kNoLineLimit;
  manageMemo.generatorKind = options.generatorKind;
  manageMemo.sizeKB = 768;
}

RunResult pickBalls(const std::string& fileName, const Options& options) {
  RunResult result;
  result.inputName = fileName;
  RunSettings settings = copyRunSettings();
  std::unique_ptr<Pickable> chooser = loadChooser(fileName, options, result);
  if (!chooser) return result;
  int lineCount = chooser->lineCount;
  int from = chooser->from;
  int seed = runSeed(chooser->setting);
  std::unique_ptr<RandomNumber> generatorOwner =
      makeRandomNumber(settings, seed, from, settings.sixBits);
  generatorOwner->reseed();
  manageMemo.seed = seed;

  int count = 0;
  bool tableReady =
      setUpTable(*chooser, *generatorOwner, settings, seed, from, options.useFenly, count);
  // The table is released on every road from here on.
  struct TableRelease {
    ~TableRelease() { releaseRandomTable(); }
  } tableRelease;
  if (!tableReady) {
    result.code = RunResult::NO_TABLE;
    return result;
  }

  platform::TextOut log(chooser->logFileName, platform::TextOut::Mode::kAppend);
  if (!log.isOpen()) {
    reportUnwritable(RunResult::NO_LOG, result);
    return result;
  }
  // A log left by a killed run may end inside a line; the header starts a line of its own.
  log.startOnNewLine();
  log << logHeader(settings.generatorKind, lineCount);

  // The pick text appears under its name only once it is whole, and never over a file
  // that has the name (another run's pick text): it then takes the next free serial.
  TimeName pickNamer = pickTextNamer();
  platform::TextOut pickText(pickNamer.lastName, platform::TextOut::Mode::kNew);
  if (!pickText.isOpen()) {
    reportUnwritable(RunResult::NO_PICK_TEXT, result);
    return result;
  }

  // Truncated here; the wrap lines follow whatever a Tint refill (which truncates the same
  // file) has written in between.
  BoundaryText boundary;

  result.code = RunResult::PICKED;
  // Lines go to both files a batch at a time, whole lines each.
  std::array<char, kBatchBytes + kMaxLineBytes> batch;
  char* end = batch.data();
  auto handOver = [&] {
    std::string_view text(batch.data(), static_cast<std::size_t>(end - batch.data()));
    log << text;
    pickText << text;
    end = batch.data();
  };
  auto drawLines = [&](auto& drawing) {
    for (int line = 1; line <= lineCount; ++line) {
      char* next = drawing.drawLine(end);
      if (next == nullptr) {
        writeErrorText("fewer than seven distinct balls can be drawn: line = " +
                       std::to_string(line));
        result.code = RunResult::STOPPED;
        return;
      }
      end = next;
      if (static_cast<std::size_t>(end - batch.data()) < kBatchBytes) continue;
      handOver();
      // A failed write ends the run at once: drawing on cannot make the files whole.
      if (log.failed() || pickText.failed()) return;
    }
  };
  if (auto* weight = dynamic_cast<Weight*>(chooser.get())) {
    Drawing<Weight> drawing(*weight, from, count, boundary);
    drawLines(drawing);
  } else {
    Drawing<Pickable> drawing(*chooser, from, count, boundary);
    drawLines(drawing);
  }
  handOver();
  // The pick text is checked first: it is what the user is shown.
  std::string pickName =
      pickNamer.claim([&](const std::string& name) { return pickText.publishAs(name); });
  if (pickName.empty()) {
    reportUnwritable(RunResult::NO_PICK_TEXT, result);
    return result;
  }
  if (!log.close()) {
    platform::removeFile(pickName);
    reportUnwritable(RunResult::NO_LOG, result);
    return result;
  }
  result.outputName = pickName;
  return result;
}
