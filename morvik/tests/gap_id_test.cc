#include "morvik/gap_id.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "morvik_test.h"
#include "platform/text_file.h"

namespace {

// A generator that gives the same word every time.
class FixedWord : public Xorshift {
 public:
  explicit FixedWord(std::uint32_t word) : Xorshift(-1), word_(word) {}
  std::uint32_t next() override {
    ++steps;
    return w = word_;
  }
  int steps = 0;

 private:
  std::uint32_t word_;
};

// The word whose first start term is start out of count numbers.
std::uint32_t wordFor(int start, int count) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(start) << 32) / count + 1);
}

// 00 01 .. 09, each followed by a blank: 32 bytes with the line end.
const std::string kTenNumbers = "00 01 02 03 04 05 06 07 08 09 \r\n";

class GapIdTest : public MorvikTest {
 protected:
  FixedWord* fixGenerator(std::uint32_t word) {
    auto fixed = std::make_unique<FixedWord>(word);
    FixedWord* raw = fixed.get();
    gap->setXorshift(std::move(fixed));
    return raw;
  }
  std::unique_ptr<GapID> gap = std::make_unique<GapID>();
};

TEST_F(GapIdTest, DrawsEightCharactersFromTheStartOn) {
  putFile("fenly.txt", kTenNumbers);
  fixGenerator(wordFor(7, 10));
  EXPECT_EQ(gap->nextID(), " ID:chz/3bE6");
  EXPECT_EQ(gap->count(), 10);
  // Same generator value, next draw: one place later.
  EXPECT_EQ(gap->nextID(), " ID:hz/3bE6K");
  EXPECT_EQ(gap->drawCount(), 2);
}

TEST_F(GapIdTest, StartNearTheEndWraps) {
  putFile("fenly.txt", kTenNumbers);
  fixGenerator(wordFor(8, 10));
  EXPECT_EQ(gap->nextID(), " ID:hz/3bE6K");
}

TEST_F(GapIdTest, ReadsDigitPairs) {
  struct Case {
    std::string file;
    std::string id;
  };
  const Case cases[] = {
      {"x9 x9 x9 x9 x9 x9 x9 x9 ", " ID:////////"},    // no digit pair: 0
      {"5 5 5 5 5 5 5 5 ", " ID:UUUUUUUU"},           // blank second digit: 51
      {"99 63 64 99 63 64 99 63 ", " ID:llllllll"},   // 64 and more: the last character
      {"0001020304050607", " ID:/3bE6/3b"},          // no blanks: 16 / 3 numbers kept
      {"00 01\n02\n\n03 04 05 06 07", " ID:/3bE6Kyc"},  // lines, a last one without end
      {"\xEF\xBB\xBF" "00 01 02 03 04 05 06 07 ", " ID:/3bE6Kyc"},  // a byte order mark
  };
  for (const Case& c : cases) {
    putFile("fenly.txt", c.file);
    auto fresh = std::make_unique<GapID>();
    fresh->setXorshift(std::make_unique<FixedWord>(0));
    EXPECT_EQ(fresh->nextID(), c.id) << c.file;
  }
}

TEST_F(GapIdTest, PairsDoNotSpanPiecesOf127Bytes) {
  // 126 blanks, then "1" ends the first piece and is dropped; "23" starts the second.
  putFile("fenly.txt", std::string(126, ' ') + "123" + "\r\n");
  EXPECT_TRUE(gap->readRandomNumberText());
  ASSERT_EQ(gap->count(), 1);
  EXPECT_EQ(gap->numbers()[0], 23);
}

TEST_F(GapIdTest, StoresAtMostOneNumberPerThreeBytes) {
  // Eight bytes hold four numbers, but only 8 / 3 = 2 are stored.
  putFile("fenly.txt", "01020304");
  EXPECT_TRUE(gap->readRandomNumberText());
  EXPECT_EQ(gap->count(), 2);
}

TEST_F(GapIdTest, MissingFileGivesNoIdAndKeepsTheGenerator) {
  FixedWord* fixed = fixGenerator(0);
  EXPECT_EQ(gap->nextID(), "");
  EXPECT_EQ(gap->error(), "ifstream in( FENLY_TEXT.c_str(), ios::binary)");
  EXPECT_EQ(fixed->steps, 0);
  EXPECT_EQ(gap->drawCount(), 0);
  // A file that appears later is used from the next ID on.
  putFile("fenly.txt", kTenNumbers);
  EXPECT_EQ(gap->nextID(), " ID:/3bE6Kyc");
  EXPECT_EQ(gap->error(), "ifstream in( FENLY_TEXT.c_str(), ios::binary)");
}

// A file changed in the same clock tick as the read before (here each change follows
// at once) is read again for every ID: a rewrite with other numbers of the same size,
// or an emptied file, is seen at the next ID.
TEST_F(GapIdTest, RereadsAFileJustChanged) {
  fixGenerator(0);
  putFile("fenly.txt", kTenNumbers);
  EXPECT_EQ(gap->nextID(), " ID:/3bE6Kyc");
  putFile("fenly.txt", "09 08 07 06 05 04 03 02 01 00 \r\n");
  EXPECT_EQ(gap->nextID(), " ID:hcyK6Eb3");
  EXPECT_EQ(gap->nextID(), " ID:cyK6Eb3/");
  putFile("fenly.txt", "");
  EXPECT_EQ(gap->nextID(), "");
  EXPECT_EQ(gap->error(), "fenly.txt: count == 0");
}

// Waits until the file system vouches for fenly.txt as read now (its times a few clock
// ticks old), so that the next ID keeps its parse unless the file changes.
void waitUntilSettled() {
  platform::PageBuffer buffer;
  std::string_view bytes;
  platform::FileIdentity identity;
  for (int wait = 0; wait < 200 && !identity.settled; ++wait) {
    if (wait > 0) usleep(5000);
    ASSERT_TRUE(platform::readBinaryFile("fenly.txt", buffer, bytes, identity));
  }
  ASSERT_TRUE(identity.settled);
}

// A file replaced during a run is used from the next ID on, however it is replaced, also
// when the ID before kept the parse of a file that had settled, and when the change
// follows right after that ID.
TEST_F(GapIdTest, AReplacedFileIsUsedFromTheNextIdOn) {
  const std::string other = "09 08 07 06 05 04 03 02 01 00 \r\n";
  struct Replacement { const char* name; std::function<void()> apply; };
  const Replacement replacements[] = {
      {"same size rewritten in place", [&] {
         int fd = open("fenly.txt", O_WRONLY);
         ASSERT_EQ(pwrite(fd, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
         close(fd);
       }},
      {"truncated and written", [&] { putFile("fenly.txt", other); }},
      {"renamed over", [&] {
         putFile("new.txt", other);
         ASSERT_EQ(rename("new.txt", "fenly.txt"), 0);
       }},
      {"removed and created", [&] {
         ASSERT_EQ(unlink("fenly.txt"), 0);
         putFile("fenly.txt", other);
       }},
  };
  for (const Replacement& replacement : replacements) {
    gap = std::make_unique<GapID>();
    fixGenerator(0);
    putFile("fenly.txt", kTenNumbers);
    waitUntilSettled();
    EXPECT_EQ(gap->nextID(), " ID:/3bE6Kyc") << replacement.name;
    EXPECT_EQ(gap->nextID(), " ID:3bE6Kych") << replacement.name;
    replacement.apply();
    EXPECT_EQ(gap->nextID(), " ID:cyK6Eb3/") << replacement.name;
  }
}

TEST_F(GapIdTest, FileWithoutNumbersGivesNoId) {
  for (const std::string file : {"", "     \r\n   \r\n", "7"}) {
    putFile("fenly.txt", file);
    auto fresh = std::make_unique<GapID>();
    auto fixed = std::make_unique<FixedWord>(0xFFFFFFFF);
    FixedWord* raw = fixed.get();
    fresh->setXorshift(std::move(fixed));
    EXPECT_EQ(fresh->nextID(), "");
    EXPECT_EQ(fresh->count(), 0);
    EXPECT_EQ(fresh->error(), "fenly.txt: count == 0");
    EXPECT_EQ(raw->steps, 0);
  }
}

TEST_F(GapIdTest, DirectoryNamedLikeTheFileIsUnreadable) {
  std::filesystem::create_directory("fenly.txt");
  EXPECT_FALSE(gap->readRandomNumberText());
  EXPECT_EQ(gap->nextID(), "");
}

TEST_F(GapIdTest, ClockSeedsTheGenerator) {
  // The fixed clock's low 16 bits are the number of words skipped.
  GapID seeded;
  Xorshift expected(static_cast<int>(kFixedClock & 0xFFFF));
  EXPECT_EQ(seeded.xorshift().next(), expected.next());
}

}  // namespace
