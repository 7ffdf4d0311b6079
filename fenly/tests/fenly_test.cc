// Runs the built fenly in a scratch folder and checks its files byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/mt19937.h"
#include "common/testing/running_program.h"
#include "common/testing/scratch_dir.h"
#include "common/testing/small_disk.h"
#include "platform/file_system.h"

namespace {

const std::string kFenly = std::string(TARVO_BIN_DIR) + "/fenly";

int fenly(const std::string& args) {
  return runCommand(kFenly + " " + args + " >stdout.txt 2>stderr.txt");
}

std::string two(unsigned v) {
  char text[4];
  std::snprintf(text, sizeof text, "%02u", v);
  return text;
}

// The file the rule gives: items after seedMt(seed, idling) until the count passes the
// budget, 20 a line, then the ending of the text or the CSV form.
std::string expected(int seed, int idling, int low, int high, int kilobytes, bool csv,
                     bool sixBits) {
  const char* sep = csv ? "," : " ";
  seedMt(seed, idling);
  long long limit = kilobytes * 1024LL, count = 0;
  int inLine = 0;
  std::string out;
  auto emit = [&](unsigned v) {
    out += two(v) + sep;
    count += 3;
    if (++inLine == 20) {
      out += "\r\n";
      count += 2;
      inLine = 0;
    }
  };
  while (count <= limit) {
    if (sixBits) {
      std::uint32_t w[6];
      for (auto& x : w) x = genrand_int32();
      // 192 bits, first word's bit 0 first, six at a time, the first bit weighing 1.
      for (int v = 0; v < 32; ++v) {
        unsigned value = 0;
        for (int b = 0; b < 6; ++b) value += ((w[(v * 6 + b) / 32] >> ((v * 6 + b) % 32)) & 1u) << b;
        emit(value);
      }
    } else {
      emit(static_cast<unsigned>(low + ((std::uint64_t{genrand_int32()} * (high - low + 1)) >> 32)));
    }
  }
  if (csv) {
    do {
      out += sep;
    } while (++inLine < 20);
  }
  return out + "\r\n";
}

TEST(Fenly, DefaultRunWritesFenlyTxt) {
  ScratchDir dir;
  ASSERT_EQ(fenly(""), 0);
  std::string file = fileBytes("fenly.txt");
  EXPECT_EQ(file.substr(0, 3), "20 ");
  // 10571 numbers: the least n with 3n + 2 * floor(n / 20) > 32768.
  EXPECT_EQ(file.size(), 10571u * 3 + 528 * 2 + 2);
  EXPECT_EQ(file, expected(12345, 400, 1, 37, 32, false, false));
  EXPECT_EQ(fileBytes("stdout.txt"), "");
}

TEST(Fenly, OptionsChooseRangeFormSizeSeedAndIdling) {
  struct Case {
    const char* args; const char* file;
    int seed, idling, low, high, kilobytes; bool csv, sixBits;
  };
  const Case cases[] = {
      {"-k0", "fenly.txt", 12345, 400, 1, 37, 0, false, false},
      {"-k0 -g", "fenly.txt", 12345, 400, 1, 37, 0, false, true},
      {"-k1 -c", "fenly.csv", 12345, 400, 1, 37, 1, true, false},
      {"-k2 -c -g", "fenly.csv", 12345, 400, 0, 63, 2, true, true},
      {"-k1 -i0-63", "fenly.txt", 12345, 400, 0, 63, 1, false, true},
      {"-k1 -6", "fenly.txt", 12345, 400, 1, 43, 1, false, false},
      {"-k1 -m -s777 -f0", "fenly.txt", 777, 0, 1, 31, 1, false, false},
      {"-k1 -i5-9", "fenly.txt", 12345, 400, 5, 9, 1, false, false},
      {"-k1 -6 -i5", "fenly.txt", 12345, 400, 1, 37, 1, false, false},
      {"-k1 -s5 x-s", "fenly.txt", 12345, 400, 1, 37, 1, false, false},
      {"-k1 -f400 -s123456", "fenly.txt", 123456, 400, 1, 37, 1, false, false},
      {"-k7x", "fenly.txt", 12345, 400, 1, 37, 32, false, false},
      {"-k1 -i0-99", "fenly.txt", 12345, 400, 0, 99, 1, false, false},
      // Many times the 64 KB the writer hands over at once.
      {"-k300 -s4", "fenly.txt", 4, 400, 1, 37, 300, false, false},
      {"-k300 -c -g", "fenly.csv", 12345, 400, 0, 63, 300, true, true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(fenly(c.args), 0) << c.args;
    EXPECT_EQ(fileBytes(c.file), expected(c.seed, c.idling, c.low, c.high, c.kilobytes, c.csv,
                                          c.sixBits))
        << c.args;
  }
}

// The files of one kilobyte, written out: their first and last lines as a reader sees them,
// fixed here independently of the oracle above.
TEST(Fenly, KnownLinesForEachMode) {
  struct Case {
    const char* args; const char* file; const char* first; const char* last;
  };
  const Case cases[] = {
      {"-k1", "fenly.txt", "20 26 14 36 06 15 29 36 35 14 15 27 27 05 01 08 24 13 16 22 ",
       "13 03 25 01 04 03 30 14 25 21 02 "},
      {"-k1 -g", "fenly.txt", "54 56 34 08 08 54 01 30 22 57 58 23 34 33 34 22 26 18 21 50 ",
       "13 17 32 17 14 61 37 07 30 60 01 54 "},
      {"-k1 -c", "fenly.csv", "20,26,14,36,06,15,29,36,35,14,15,27,27,05,01,08,24,13,16,22,",
       "13,03,25,01,04,03,30,14,25,21,02,,,,,,,,,,"},
      {"-k1 -i5-9", "fenly.txt", "07 08 06 09 05 06 08 09 09 06 06 08 08 05 05 05 08 06 07 07 ",
       "06 05 08 05 05 05 08 06 08 07 05 "},
      {"-k1 -6", "fenly.txt", "23 30 16 41 07 17 33 41 41 16 17 31 31 06 01 09 28 15 19 26 ",
       "15 03 29 02 05 03 34 16 29 25 02 "},
      {"-k1 -6 -7", "fenly.txt", "20 26 14 36 06 15 29 36 35 14 15 27 27 05 01 08 24 13 16 22 ",
       "13 03 25 01 04 03 30 14 25 21 02 "},
      {"-k1 -m", "fenly.txt", "17 22 11 30 05 13 24 30 29 12 12 23 22 04 01 06 20 11 14 19 ",
       "11 02 21 01 03 03 25 12 21 18 01 "},
      {"-k1 -i0-99 -s7 -f0", "fenly.txt",
       "25 96 63 57 42 40 46 90 69 67 53 26 24 69 99 08 55 46 99 44 ",
       "53 85 99 48 96 52 20 55 85 49 01 "},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(fenly(c.args), 0) << c.args;
    std::string file = fileBytes(c.file);
    EXPECT_EQ(file.substr(0, file.find("\r\n")), c.first) << c.args;
    std::size_t lastEnd = file.rfind("\r\n", file.size() - 3);
    EXPECT_EQ(file.substr(lastEnd + 2, file.size() - 2 - lastEnd - 2), c.last) << c.args;
  }
}

TEST(Fenly, ByteCountsFollowTheBudgetRule) {
  ScratchDir dir;
  ASSERT_EQ(fenly("-k0"), 0);
  EXPECT_EQ(fileBytes("fenly.txt").size(), 5u);  // one number, its blank and two line ends
  ASSERT_EQ(fenly("-k0 -g"), 0);
  EXPECT_EQ(fileBytes("fenly.txt").size(), 100u);  // one group of 32: a line and 12
  ASSERT_EQ(fenly("-k0 -c"), 0);
  EXPECT_EQ(fileBytes("fenly.csv").size(), 5u + 19);
}

// The numbers are written a whole line at a time where the budget lets all of a line out,
// and taken from the generator a block of 624 at a time: sizes whose budget ends at every
// point of a line, and idling counts that put a block's end anywhere in a line, give the
// file of the rule, in both forms.
TEST(Fenly, EveryEndOfTheBudgetAndOfABlock) {
  ScratchDir dir;
  for (int kilobytes : {1, 2, 3, 5, 7, 11, 13, 17, 19, 31, 64}) {
    for (int idling : {0, 1, 7, 19, 400, 623, 624}) {
      for (bool csv : {false, true}) {
        std::string args = "-k" + std::to_string(kilobytes) + " -f" + std::to_string(idling) +
                           (csv ? " -c" : "");
        ASSERT_EQ(fenly(args), 0);
        ASSERT_EQ(fileBytes(csv ? "fenly.csv" : "fenly.txt"),
                  expected(12345, idling, 1, 37, kilobytes, csv, false))
            << args;
      }
    }
  }
}

TEST(Fenly, StandardOutputWithR) {
  ScratchDir dir;
  ASSERT_EQ(fenly("-r -c -k1"), 0);
  EXPECT_FALSE(platform::fileExists("fenly.csv"));
  EXPECT_EQ(fileBytes("stdout.txt"), expected(12345, 400, 1, 37, 1, true, false));
}

TEST(Fenly, FallsBackToStandardOutputWhenTheFileCannotBeCreated) {
  ScratchDir dir;
  mkdir("fenly.txt", 0755);  // stands where the file would go, for root too
  ASSERT_EQ(fenly("-k0"), 0);
  EXPECT_EQ(fileBytes("stdout.txt"), expected(12345, 400, 1, 37, 0, false, false));
}

TEST(Fenly, VersionTextsGoToStandardErrorWithExitCode1) {
  ScratchDir dir;
  EXPECT_EQ(fenly("-V"), 1);
  EXPECT_FALSE(platform::fileExists("fenly.txt"));
  EXPECT_EQ(fileBytes("stderr.txt"),
            "fenly C-1.06\r\n\r\nfenly \r\nfenly -6 \r\nfenly -7 \r\nfenly -c \r\n"
            "fenly -f400 \r\nfenly -g \r\nfenly -i1-37 \r\nfenly -k32 \r\nfenly -m \r\n"
            "fenly -r \r\nfenly -r > file_name \r\nfenly -s12345 \r\nfenly -s0 \r\n"
            "fenly -V \r\nfenly -VC \r\n");
  EXPECT_EQ(fenly("-k1 -VC -V"), 1);
  std::string commented = fileBytes("stderr.txt");
  EXPECT_EQ(commented.rfind("fenly C-1.06\r\n\r\nfenly                # Produce fenly.txt \r\n", 0),
            0u);
  EXPECT_NE(commented.find("fenly -r > file_name # Redirect.\r\n"), std::string::npos);
  EXPECT_EQ(commented.substr(commented.size() - 46),
            "fenly -VC            # version with comments\r\n");
}

TEST(Fenly, SeedZeroTakesTheClock) {
  ScratchDir dir;
  ASSERT_EQ(fenly("-s -k1"), 0);
  std::string first = fileBytes("fenly.txt");
  EXPECT_EQ(first.size(), expected(1, 400, 1, 37, 1, false, false).size());
  EXPECT_NE(first, expected(12345, 400, 1, 37, 1, false, false));
}

// Ranges that would index outside the 100 number texts fall back to 1..37; sizes beyond
// the int budget are cut to the largest that fits.
TEST(Fenly, BadInputStaysWithinTheTables) {
  ScratchDir dir;
  const std::string longArg(50000, '9');
  const char* ranges[] = {"-k1 -i0-100", "-k1 -i50-60 -6", "-k1 -i9-5", "-k1 -i5-999999999999"};
  for (const char* args : ranges) {
    ASSERT_EQ(fenly(args), 0) << args;
    EXPECT_EQ(fileBytes("fenly.txt"), expected(12345, 400, 1, 37, 1, false, false)) << args;
  }
  ASSERT_EQ(fenly("-k0 -s" + longArg + " -f" + longArg.substr(0, 5) + " " + longArg), 0);
  EXPECT_EQ(fileBytes("fenly.txt"), expected(2147483647, 99999, 1, 37, 0, false, false));
  ASSERT_EQ(fenly("'' '-' '-i' '-i-' '-k-' '\x01\x7f' -k0"), 0);
  EXPECT_EQ(fileBytes("fenly.txt").size(), 5u);
}

// A file that does not fit: the run fails and names it, the older file stays as it was and
// nothing else is left on the disk.
TEST(Fenly, FullDiskKeepsTheOldFile) {
  ScratchDir dir;
  SmallDisk disk("disk", "64k");
  if (!disk.mounted()) GTEST_SKIP() << kSmallDiskNeedsRoot;
  const std::string old = expected(12345, 400, 1, 37, 1, false, false);
  putFile("disk/fenly.txt", old);
  EXPECT_EQ(runCommand("cd disk && " + kFenly + " -k100 >../stdout.txt 2>../stderr.txt"), 2);
  EXPECT_EQ(fileBytes("stderr.txt"), "fenly.txt: write failed\r\n");
  EXPECT_EQ(fileBytes("stdout.txt"), "");
  EXPECT_EQ(fileBytes("disk/fenly.txt"), old);
  EXPECT_EQ(runCommand("test \"$(ls -A disk)\" = fenly.txt"), 0);
}

// A reader that went away: the run stops at the first failed write instead of drawing the
// whole budget into the dead pipe, and says so.
TEST(Fenly, DeadPipeEndsTheRun) {
  ScratchDir dir;
  ASSERT_EQ(runCommand("trap '' PIPE; { timeout 60 " + kFenly +
                       " -r -k2097151 2>stderr.txt; echo $? >status.txt; } | head -c 10"
                       " >head.txt"),
            0);
  EXPECT_EQ(fileBytes("status.txt"), "2\n");
  EXPECT_EQ(fileBytes("stderr.txt"), "standard output: write failed\r\n");
  EXPECT_EQ(fileBytes("head.txt"), "20 26 14 3");
}

// Closed standard descriptors: the file holds the numbers only; a FIFO named fenly.txt is
// no file, so the numbers go to standard output at once and the FIFO stays.
TEST(Fenly, ClosedDescriptorsAndFifo) {
  ScratchDir dir;
  const std::string numbers = expected(12345, 400, 1, 37, 1, false, false);
  for (const char* closing : {">&-", "2>&-", "<&- >&- 2>&-"}) {
    EXPECT_EQ(runCommand(kFenly + " -k1 " + closing), 0) << closing;
    EXPECT_EQ(fileBytes("fenly.txt"), numbers) << closing;
  }
  std::filesystem::remove("fenly.txt");
  ASSERT_EQ(runCommand("mkfifo fenly.txt"), 0);
  EXPECT_EQ(runCommand("timeout 20 " + kFenly + " -k1 >stdout.txt 2>stderr.txt"), 0);
  EXPECT_EQ(fileBytes("stdout.txt"), numbers);
  EXPECT_TRUE(std::filesystem::is_fifo("fenly.txt"));
}

// The hidden temporaries of fenly.txt in the folder.
std::vector<std::string> fenlyTemporaries() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(".fenly.txt.") && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// A run killed in the middle leaves its temporary; the next run removes it, but not the
// temporary of a run that is still going (stopped here in the middle). SIGTERM leaves none.
TEST(Fenly, TheNextRunRemovesWhatAKilledRunLeft) {
  ScratchDir dir;
  RunningProgram live(kFenly, {"-k100000"});
  ASSERT_TRUE(live.stopOnceWritten(".fenly.txt.", ".tmp"));
  {
    RunningProgram killed(kFenly, {"-k100000"});
    ASSERT_TRUE(killed.stopOnceWritten(".fenly.txt.", ".tmp"));
    killed.endBy(SIGKILL);
  }
  ASSERT_EQ(fenlyTemporaries().size(), 2u) << "a run removed a live run's temporary";
  EXPECT_EQ(fenly("-r -k1"), 0);
  EXPECT_EQ(fenlyTemporaries().size(), 2u) << "-r writes no file and cleans nothing";
  EXPECT_EQ(fenly("-k1"), 0);
  std::vector<std::string> kept = fenlyTemporaries();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].find("." + std::to_string(live.pid()) + "-"), std::string::npos);
  int status = live.endBy(SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(fenlyTemporaries(), std::vector<std::string>{});
  EXPECT_EQ(fileBytes("fenly.txt"), expected(12345, 400, 1, 37, 1, false, false));
}

}  // namespace
