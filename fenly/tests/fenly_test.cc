// Runs the built fenly in a scratch folder and checks its files byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "common/mt19937.h"
#include "common/testing/scratch_dir.h"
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
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(fenly(c.args), 0) << c.args;
    EXPECT_EQ(fileBytes(c.file), expected(c.seed, c.idling, c.low, c.high, c.kilobytes, c.csv,
                                          c.sixBits))
        << c.args;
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

}  // namespace
