#include "fenly/random_number_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "common/mt19937.h"
#include "common/numbered.h"
#include "common/temporary_files.h"
#include "platform/clock.h"

namespace {

// Pending items and line ends (CR LF, the file's form) are handed to the output in whole
// lines once a line end leaves fewer than this many bytes free of the buffer: more than
// one line of 20 items (with the fourth byte of its last item) and the padding of a last
// CSV line.
constexpr std::size_t kPendingRoom = 128;
// A line of 20 items and its CR LF.
constexpr int kLineBytes = 20 * 3 + 2;

// One value option ("-f", "-k", "-s"): set from the token's number when the token is the
// option followed by digits; any other token that holds the option's text resets it.
bool valueOption(const char* argument, const char* option, int& value, int defaultValue) {
  if (std::strstr(argument, option) == nullptr) return false;
  Numbered n(argument);
  value = n.number();
  if (n.prefix() == option) return true;
  value = defaultValue;
  return false;
}

bool intervalOption(const char* argument, WriterOptions& o) {
  if (std::strstr(argument, "-i") == nullptr) return false;
  Numbered n(argument);
  o.high = n.number();
  if (n.splitSecond()) {
    o.low = n.secondNumber();
    if (n.prefix() == "-i") return true;
  }
  o.low = 1;
  o.high = 37;
  return false;
}

void applyArgument(const char* a, WriterOptions& o) {
  std::string arg = a;
  if (arg == "-c") { o.csv = 1; return; }
  if (arg == "-g") { o.sixBits = 1; return; }
  if (arg == "-6") { o.high = 43; return; }
  if (arg == "-7") { o.high = 37; return; }
  if (arg == "-m") { o.high = 31; return; }
  if (arg == "-r") { o.toFile = 0; return; }
  if (valueOption(a, "-f", o.idling, 400)) return;
  if (intervalOption(a, o)) return;
  if (valueOption(a, "-k", o.kilobytes, 32)) return;
  valueOption(a, "-s", o.seed, 12345);
}

void keepWithinTables(WriterOptions& o) {
  if (o.low < 0 || o.high > 99 || o.low > o.high) {
    o.low = 1;
    o.high = 37;
  }
  if (o.kilobytes > kMaxRandomNumberKilobytes) o.kilobytes = kMaxRandomNumberKilobytes;
}

}  // namespace

int runFenly(int argc, const char* const* argv) {
  WriterOptions options;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "-V") == 0) {
      writeUsage(false);
      return 1;
    }
    if (std::strcmp(argv[i], "-VC") == 0) {
      writeUsage(true);
      return 1;
    }
    applyArgument(argv[i], options);
  }
  // What killed runs left behind (a file of up to 2 GB each); a live run's stays.
  if (options.toFile != 0) removeDeadRunTemporaries(fenlyTemporaryFiles());
  return writeNumbers(options);
}

void finishNumbers(int itemsInLine, bool csv, const std::string& separator, char*& at) {
  if (csv) {
    do {
      *at++ = separator[0];
      ++itemsInLine;
    } while (itemsInLine < 20);
  }
  std::memcpy(at, "\r\n", 2);
  at += 2;
}

namespace {

// The output of one run: the file (replaced whole, so a failed run leaves an older file as
// it was) or standard output.
class NumberOutput {
 public:
  NumberOutput(bool toFile, const std::string& fileName) : name_(fileName) {
    if (toFile && out_.open(fileName, platform::TextOut::Mode::kReplace)) return;
    out_.openStandardOutput();
    name_ = "standard output";
  }

  // Hands whole lines in the file's form over; false once the output has failed.
  bool take(const char* begin, const char* end) {
    out_.writeCrLfLines(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    return !out_.failed();
  }

  // 0 when every byte reached the output; else kWriteFailed, after saying so.
  int finish(bool complete) {
    if (complete && out_.close()) return 0;
    out_.discard();
    platform::TextOut err;
    err.openStandardError();
    err << name_ << ": write failed\n";
    return kWriteFailed;
  }

 private:
  platform::TextOut out_;
  std::string name_;
};

// The item texts: the two digits of each number followed by the one-byte separator, in
// four bytes (emitNumber stores four).
using ItemTexts = std::array<std::array<char, 4>, 100>;

ItemTexts itemTexts(const WriterOptions& o) {
  ItemTexts items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i] = {o.numberText[i][0], o.numberText[i][1], o.separator[0], 0};
  }
  return items;
}

}  // namespace

int writeNumbers(WriterOptions& o) {
  keepWithinTables(o);
  const std::string fileName = o.csv ? "fenly.csv" : "fenly.txt";
  o.separator = o.csv ? "," : " ";
  NumberOutput output(o.toFile != 0, fileName);
  for (int i = 0; i < 100; ++i) {
    char text[3];
    std::snprintf(text, sizeof text, "%02d", i);
    o.numberText[static_cast<std::size_t>(i)] = text;
  }
  const ItemTexts items = itemTexts(o);
  if (o.seed == 0) o.seed = static_cast<int>(platform::now());
  seedMt(o.seed, o.idling);
  if (o.high == 63 && o.low == 0) o.sixBits = 1;

  const long long limit = static_cast<long long>(o.kilobytes) * 1024;
  const std::size_t bufferSize = platform::TextOut::kBufferSize;
  auto buffer = std::make_unique<char[]>(bufferSize);
  char* const begin = buffer.get();
  char* const handOverAt = begin + bufferSize - kPendingRoom;
  char* at = begin;
  int count = 0;
  int itemsOnLine = 0;
  int inLine = 0;
  bool writing = true;
  // Pending lines go out, whole, when a line end leaves little room.
  auto handOver = [&] {
    if (inLine != 0 || at < handOverAt) return;
    writing = output.take(begin, at);
    at = begin;
  };
  if (o.sixBits) {
    while (writing && count <= limit) {
      SixBitWords words;
      for (std::uint32_t& w : words) w = genrand_int32();
      for (int v = 0; v < kSixBitValuesPerGroup; ++v) {
        const char* item = items[static_cast<std::size_t>(sixBitValue(words, v))].data();
        inLine = emitNumber(count, itemsOnLine, item, at);
        handOver();
      }
    }
  } else {
    // The generator's words a block at a time, each drawn as it is used.
    const std::uint64_t span = static_cast<std::uint64_t>(o.high - o.low + 1);
    const ItemTexts::value_type* const item = items.data() + o.low;
    auto itemOf = [&](std::uint32_t w) {
      return item[(static_cast<std::uint64_t>(w) * span) >> 32].data();
    };
    while (writing && count <= limit) {
      std::span<const std::uint32_t> words = genrand_upcoming();
      std::size_t used = 0;
      while (writing && count <= limit && used < words.size()) {
        // A whole line at once where the budget lets all of its 20 items out (each is
        // written while the count before it is within the limit) and the block holds its
        // words.
        if (itemsOnLine == 0 && count + kLineBytes - 5 <= limit && words.size() - used >= 20) {
          for (std::size_t k = 0; k < 20; ++k) {
            std::memcpy(at + 3 * k, itemOf(words[used + k]), 4);
          }
          std::memcpy(at + 60, "\r\n", 2);
          at += kLineBytes;
          count += kLineBytes;
          used += 20;
          inLine = 0;
        } else {
          inLine = emitNumber(count, itemsOnLine, itemOf(words[used++]), at);
        }
        handOver();
      }
      genrand_take(used);
    }
  }
  if (writing) {
    finishNumbers(inLine, o.csv != 0, o.separator, at);
    writing = output.take(begin, at);
  }
  return output.finish(writing);
}

void writeUsage(bool withComments) {
  struct Line { const char* commented; const char* bare; };
  static const Line kLines[] = {
      {"fenly                # Produce fenly.txt \n", "fenly \n"},
      {"fenly -6             # Loto-6 \n", "fenly -6 \n"},
      {"fenly -7             # Loto-7 \n", "fenly -7 \n"},
      {"fenly -c             # CSV \n", "fenly -c \n"},
      {"fenly -f400          # idling \n", "fenly -f400 \n"},
      {"fenly -g             # interval of 0 to 63 \n", "fenly -g \n"},
      {"fenly -i1-37         # interval of 1 to 37 \n", "fenly -i1-37 \n"},
      {"fenly -k32           # 32 kilobytes \n", "fenly -k32 \n"},
      {"fenly -m             # Miniloto \n", "fenly -m \n"},
      {"fenly -r             # standard output \n", "fenly -r \n"},
      {"fenly -r > file_name # Redirect.\n", "fenly -r > file_name \n"},
      {"fenly -s12345        # seed \n", "fenly -s12345 \n"},
      {"fenly -s0            # Time is used as seed. \n", "fenly -s0 \n"},
      {"fenly -V             # version \n", "fenly -V \n"},
      {"fenly -VC            # version with comments\n", "fenly -VC \n"},
  };
  platform::TextOut err;
  err.openStandardError();
  char version[32];
  std::snprintf(version, sizeof version, "fenly C-%1.2f\n\n", 1.06);
  err << version;
  for (const Line& line : kLines) err << (withComments ? line.commented : line.bare);
  err.flush();
}
