#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "common/mt19937.h"
#include "common/prng.h"
#include "platform/clock.h"

namespace {

// The first outputs of the reference run of mt19937ar: init_by_array({0x123, 0x234, 0x345,
// 0x456}).
const std::uint32_t kReference[] = {1067595299u, 955945823u, 477289528u, 4107218783u,
                                    4228976476u};

TEST(Mt19937, MatchesThePublishedReferenceRun) {
  const std::uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
  init_by_array(key, 4);
  for (std::uint32_t expected : kReference) EXPECT_EQ(genrand_int32(), expected);
}

TEST(Mt19937, AgreesWithTheStandardLibraryOverManyWords) {
  init_genrand(5489u);
  std::mt19937 standard;  // default seed 5489
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(genrand_int32(), standard()) << i;
}

// Each seed's key by the rule, and the first output of mt19937ar's init_by_array on that
// key as computed by a separate implementation of the reference.
TEST(SeedMt, SeedsFromTheLastSixDigitsReadAsHexadecimal) {
  struct Case { int seed; std::uint32_t key[4]; std::uint32_t first; };
  const Case cases[] = {
      {0, {0x000, 0x000, 0x000, 0x000}, 1840135726u},
      {12345, {0x012, 0x123, 0x234, 0x345}, 2235441243u},
      {123456, {0x123, 0x234, 0x345, 0x456}, 1067595299u},
      {999999, {0x999, 0x999, 0x999, 0x999}, 2208106191u},
      {2147483647, {0x483, 0x836, 0x364, 0x647}, 3353776190u},
      {1000123456, {0x123, 0x234, 0x345, 0x456}, 1067595299u},
      // Negative seeds stay below the offset and their text is shorter: a window past its
      // end reads as 0, a window cut by it as the digits it holds.
      {-999999999, {0x000, 0x000, 0x000, 0x000}, 1840135726u},
      {-1, {0x999, 0x999, 0x999, 0x099}, 3713857934u},
      {-123456789, {0x432, 0x321, 0x211, 0x011}, 415904641u},
  };
  for (const Case& c : cases) {
    init_by_array(c.key, 4);
    std::uint32_t expected[3] = {genrand_int32(), genrand_int32(), genrand_int32()};
    EXPECT_EQ(expected[0], c.first) << c.seed;
    seedMt(c.seed, 0);
    for (std::uint32_t e : expected) EXPECT_EQ(genrand_int32(), e) << c.seed;
  }
}

TEST(SeedMt, DropsDiscardOutputsAndNoneWhenNegative) {
  seedMt(123456, 2);
  EXPECT_EQ(genrand_int32(), kReference[2]);
  seedMt(123456, -5);
  EXPECT_EQ(genrand_int32(), kReference[0]);
}

TEST(MT, DropsFourHundredAndSharesOneState) {
  seedMt(123456, 400);
  std::uint32_t after400[2] = {genrand_int32(), genrand_int32()};
  MT first(123456);
  EXPECT_EQ(first.next(), after400[0]);
  MT second(123456);  // reseeds the one state under the first generator too
  EXPECT_EQ(first.next(), after400[0]);
  EXPECT_EQ(second.next(), after400[1]);
}

// Takes of many sizes, mixed with single draws, across the ends of blocks: the words come
// in the order of genrand_int32, and a take never skips a word that was not shown.
TEST(Mt19937, BlockInterfaceDrawsAsSingleDrawsDo) {
  init_genrand(5489u);
  std::mt19937 standard;
  const std::size_t takes[] = {0, 1, 623, 5, 624, 1000, 19, 400, 7};
  for (int round = 0; round < 20; ++round) {
    for (std::size_t want : takes) {
      std::span<const std::uint32_t> shown = genrand_upcoming();
      ASSERT_FALSE(shown.empty());
      ASSERT_LE(shown.size(), 624u);
      std::size_t count = std::min(want, shown.size());
      for (std::size_t k = 0; k < count; ++k) ASSERT_EQ(shown[k], standard()) << round;
      genrand_take(count);
      ASSERT_EQ(genrand_int32(), standard()) << round;
    }
  }
  // Asking to take more than was shown draws only what was shown.
  std::size_t shown = genrand_upcoming().size();
  genrand_take(shown + 50);
  standard.discard(shown);
  EXPECT_EQ(genrand_int32(), standard());
}

// A stream hands out the generator's own sequence and, once closed, leaves the generator
// right after the last word it handed out; for MT, Xorshift and a seed's discards alike.
TEST(WordStream, HandsOutTheWordsOfNextAndDrawsExactlyThose) {
  for (std::size_t handedOut : {0u, 1u, 255u, 256u, 257u, 623u, 624u, 625u, 3000u}) {
    Xorshift reference(3);
    Xorshift drawn(3);
    {
      WordStream words(drawn);
      for (std::size_t k = 0; k < handedOut; ++k) ASSERT_EQ(words.next(), reference.next());
    }
    EXPECT_EQ(drawn.next(), reference.next()) << handedOut;
    EXPECT_EQ(drawn.w, reference.w);

    seedMt(777, 400);
    std::vector<std::uint32_t> expected(handedOut + 1);
    for (std::uint32_t& word : expected) word = genrand_int32();
    MT mt(777);
    WordStream words(mt);
    for (std::size_t k = 0; k < handedOut; ++k) ASSERT_EQ(words.next(), expected[k]);
    words.close();
    EXPECT_EQ(mt.next(), expected[handedOut]) << handedOut;
  }
}

TEST(Xorshift, StartsFromFixedWordsAndSkipsSeedOutputs) {
  Xorshift none(-1);
  EXPECT_EQ(none.next(), 3701687786u);
  std::uint32_t second = none.next();
  Xorshift one(1);
  EXPECT_EQ(one.next(), second);
  EXPECT_EQ(one.seed, 1);
}

TEST(Xorshift, SeedZeroSkipsTheMaskedClock) {
  platform::setTimeSource([] { return std::time_t{0x12345678}; });
  Xorshift tarvo(0);
  Xorshift morvik(0, 0xFFFF);
  platform::setTimeSource(nullptr);
  EXPECT_EQ(tarvo.seed, 0x12345678 & 0xF423F);
  EXPECT_EQ(morvik.seed, 0x5678);
  Xorshift same(0x5678);
  EXPECT_EQ(morvik.next(), same.next());
}

}  // namespace
