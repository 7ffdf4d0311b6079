#include "picking/pick_run.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "common/error_text.h"
#include "common/file_helpers.h"
#include "common/prng.h"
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
// A line in the files' form: its labels and CR LF.
constexpr std::size_t kMaxLineBytes = kBallsPerLine * kLabelBytes + 2;
// The pick lines, already in the files' form, handed to both files at once: each file
// writes a batch this large straight from it, without a copy of its own.
constexpr std::size_t kBatchBytes = platform::TextOut::kBufferSize;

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
  TimeName timeName("pic", ".txt");
  timeName.name(true);
  return timeName;
}

// The draws of a chooser: each through its pick. ready() is the number of draws that
// next() can make before more() must be called.
class ChooserDraws {
 public:
  explicit ChooserDraws(Pickable& chooser) : chooser_(chooser) {}
  int ready() const { return std::numeric_limits<int>::max(); }
  void more() {}
  int next(int entry) { return chooser_.pick(entry); }

 private:
  Pickable& chooser_;
};

// The draws of a chooser that draws from its generator (the default chooser, Weight), made
// inline: what its pick gives, on the generator's words taken a block at a time. The words
// handed out are drawn from the generator when the object ends.
class GeneratorDraws {
 public:
  GeneratorDraws(const Pickable& chooser, PRNG& generator)
      : chooser_(chooser), words_(generator) {
    chooser.prepareWords();
  }
  int ready() const { return static_cast<int>(words_.ready()); }
  void more() { words_.more(); }
  int next(int) { return chooser_.pickWord(words_.nextReady()); }

 private:
  const Pickable& chooser_;
  WordStream words_;
};

// The draws of one run: seven distinct results a line, the draw index running over the
// table from From and wrapping back to it, each line put in the files' form.
class Drawing {
 public:
  Drawing(const Pickable& chooser, int from, int count, BoundaryText& boundary)
      : start_(tableStart(from, count)), count_(count), boundary_(boundary), u_(start_) {
    // The labels stay as they are for the run; taken once, not at every ball. Each is
    // stored in four bytes, so that it is put with one store (the fourth byte is
    // overwritten by what follows).
    for (int ball = 1; ball <= 37; ++ball) {
      std::string_view label = chooser.label(ball);
      assert(label.size() == kLabelBytes && "a ball's label is its two digits and a blank");
      label.copy(ballLabels_[ball].data(), kLabelBytes);
    }
  }

  struct Drawn {
    char* end;     // the end of the lines written
    bool stopped;  // the chooser gave no new ball for kMaxFruitlessDraws draws
  };

  // Draws lines and writes each, its labels in ascending ball order and CR LF, at out,
  // until lines (counted down) is 0, out has reached full (room for kMaxLineBytes + 1
  // is left after it), or the chooser stops giving new balls. makeDraws() gives the
  // draws (ChooserDraws or WeightDraws).
  //
  // The draws are made here, and the loop runs in stretches without a call (up to the
  // end of the table or of the draws ready), so that it keeps the draws and its own state
  // in registers; a function of its own for that, not inlined into the run's.
  template <class MakeDraws>
  [[gnu::noinline]] Drawn drawLines(const MakeDraws& makeDraws, char* out, const char* full,
                                    int& lines) {
    auto draw = makeDraws();
    int u = u_;
    std::uint64_t low = lowMarks_;
    std::uint64_t high = highMarks_;
    int n = 0;  // results taken in the line being drawn
    long fruitless = 0;
    bool stopped = false;
    bool done = lines <= 0 || out >= full;
    while (!done) {
      int stretch = std::min(count_ - u, draw.ready());
      const std::int8_t* entry = randomTable.data() + u;
      int drawn = 0;
      while (drawn < stretch) {
        int ball = draw.next(entry[drawn++]);
        // A result outside 0..99 (no ball from the weighted search, or a many-one entry
        // beyond the marks) is no ball: it takes no mark and is drawn again, as a result
        // taken before in the line is.
        bool usable = static_cast<unsigned>(ball) <= 99;
        bool isLow = ball < 64;
        std::uint64_t bit = std::uint64_t{1} << (ball & 63);
        if (!usable || ((isLow ? low : high) & bit) != 0) {
          if (++fruitless < kMaxFruitlessDraws) continue;
          stopped = done = true;
          break;
        }
        if (isLow) {
          low |= bit;
        } else {
          high |= bit;
        }
        fruitless = 0;
        if (++n < kBallsPerLine) continue;
        // The balls 1 to 37 of the line in ascending order; their marks end with the
        // line. 0 and 38..99 count towards a line but are never written, so their marks
        // stay set.
        for (std::uint64_t balls = low & kBallBits; balls != 0; balls &= balls - 1) {
          std::memcpy(out, ballLabels_[std::countr_zero(balls)].data(), kLabelBytes + 1);
          out += kLabelBytes;
        }
        low &= ~kBallBits;
        std::memcpy(out, "\r\n", 2);
        out += 2;
        n = 0;
        if (--lines > 0 && out < full) continue;
        done = true;
        break;
      }
      u += drawn;
      if (u >= count_) {
        boundary_.drawWrapped();
        u = start_;
      }
      if (!done && draw.ready() == 0) draw.more();
    }
    u_ = u;
    lowMarks_ = low;
    highMarks_ = high;
    return {out, stopped};
  }

 private:
  // Bits 1 to 37: the balls that are written.
  static constexpr std::uint64_t kBallBits = ((std::uint64_t{1} << 38) - 1) & ~std::uint64_t{1};

  int start_;
  int count_;
  BoundaryText& boundary_;
  int u_;
  // The marks of 0..63 and 64..99, bit v set for a value v taken.
  std::uint64_t lowMarks_ = 0;
  std::uint64_t highMarks_ = 0;
  std::array<std::array<char, kLabelBytes + 1>, 38> ballLabels_{};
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
  RunStart run = startRun(fileName, options, result);
  if (!run.chooser) return result;
  const RunSettings& settings = run.settings;
  std::unique_ptr<Pickable>& chooser = run.chooser;
  int lineCount = chooser->lineCount();
  int from = chooser->from();

  int count = 0;
  bool tableReady = setUpTable(run, from, options.useFenly, count);
  // The table is released on every road from here on.
  struct TableRelease {
    ~TableRelease() { releaseRandomTable(); }
  } tableRelease;
  if (!tableReady) {
    result.code = RunResult::NO_TABLE;
    return result;
  }

  platform::TextOut log(chooser->logFileName(), platform::TextOut::Mode::kAppend);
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
  platform::TextOut pickText(pickNamer.lastName(), platform::TextOut::Mode::kNew);
  if (!pickText.isOpen()) {
    reportUnwritable(RunResult::NO_PICK_TEXT, result);
    return result;
  }

  // Truncated here; the wrap lines follow whatever a Tint refill (which truncates the same
  // file) has written in between.
  BoundaryText boundary;

  result.code = RunResult::PICKED;
  // Lines go to both files a batch at a time, whole lines each.
  auto batch = std::make_unique<char[]>(kBatchBytes + kMaxLineBytes + 1);
  char* const begin = batch.get();
  char* end = begin;
  auto handOver = [&] {
    std::string_view lines(begin, static_cast<std::size_t>(end - begin));
    log.writeCrLfLines(lines);
    pickText.writeCrLfLines(lines);
    end = begin;
  };
  Drawing drawing(*chooser, from, count, boundary);
  auto drawLines = [&](const auto& makeDraws) {
    for (int left = lineCount; left > 0;) {
      Drawing::Drawn drawn = drawing.drawLines(makeDraws, end, begin + kBatchBytes, left);
      end = drawn.end;
      if (drawn.stopped) {
        writeErrorText("fewer than seven distinct balls can be drawn: line = " +
                       std::to_string(lineCount - left + 1));
        result.code = RunResult::STOPPED;
        return;
      }
      if (static_cast<std::size_t>(end - begin) < kBatchBytes) continue;
      handOver();
      // A failed write ends the run at once: drawing on cannot make the files whole.
      if (log.failed() || pickText.failed()) return;
    }
  };
  RandomNumber* generatorOwner = chooser->randomNumber();
  if (!chooser->drawsFromTable() && generatorOwner != nullptr && generatorOwner->generator) {
    PRNG& generator = *generatorOwner->generator;
    drawLines([&] { return GeneratorDraws(*chooser, generator); });
  } else {
    drawLines([&] { return ChooserDraws(*chooser); });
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
