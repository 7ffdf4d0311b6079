#include "picking/pickable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/testing/scratch_dir.h"
#include "picking/random_number.h"
#include "picking/random_table.h"
#include "picking/tests/engine_fixture.h"

namespace {

// A Weight chooser on the given weights that draws the queued words.
struct StubbedWeight {
  explicit StubbedWeight(const std::array<double, 37>& weights)
      : owner(0, 1, 0, 1, 37, RandomNumber::kNoLineLimit, 1, false, false, true) {
    auto stub = std::make_unique<StubGenerator>();
    words = stub.get();
    owner.generator = std::move(stub);
    chooser.drawFromGenerator(owner);
    for (int ball = 1; ball <= 37; ++ball) {
      chooser.setWeight(ball, weights[ball - 1]);
      chooser.setSum(chooser.sum() + weights[ball - 1]);
    }
    chooser.setScale(chooser.sum() * std::ldexp(1.0, -32));
  }
  int pick(std::uint32_t r) {
    words->words.push_back(r);
    return chooser.pick(0);
  }
  RandomNumber owner;
  StubGenerator* words;
  Weight chooser;
};

TEST(WeightedSearch, FirstBallWhoseRunningSumReachesTheTarget) {
  std::array<double, 37> last{};
  last[36] = 5;
  std::array<double, 37> equal;
  equal.fill(1);
  std::array<double, 37> split{};
  split[9] = 1;
  split[19] = 1;
  struct Case {
    const std::array<double, 37>* weights;
    std::uint32_t r;
    int ball;
  };
  const Case cases[] = {
      {&last, 0, 1},
      {&last, 1, 37},
      {&last, 0xFFFFFFFFu, 37},
      {&equal, 0, 1},
      {&equal, 0xFFFFFFFFu, 37},
      {&equal, 0x80000000u, 19},
      {&equal, 0x80000001u, 19},
      {&split, 0x80000000u, 10},
      {&split, 0x80000001u, 20},
  };
  for (const Case& c : cases) {
    StubbedWeight w(*c.weights);
    EXPECT_EQ(w.pick(c.r), c.ball) << c.r;
  }
  // Weights that do not add up to the sum leave the target unreached: no ball.
  StubbedWeight broken(equal);
  broken.chooser.setWeight(37, -100);
  EXPECT_EQ(broken.pick(0xFFFFFFFFu), -1);
}

// The rule itself, step by step: the running sum after each weight, compared with the
// target in double precision.
int referenceSearch(const std::array<double, 37>& weights, double scale, std::uint32_t r) {
  // A 32-bit r is exact in a double, so rounding comes only from the product and the additions.
  // The search must add in the same order to agree to the last bit.
  double target = static_cast<double>(r) * scale;
  double running = 0;
  for (int ball = 1; ball <= 37; ++ball) {
    running += weights[ball - 1];
    if (running >= target) return ball;
  }
  // Reached when negative weights keep the sum too low, or when a NaN makes each later comparison
  // false.
  return -1;
}

TEST(WeightedSearch, AgreesWithTheRunningSumRuleOnAnyWeights) {
  std::uint32_t state = 12345;
  auto next = [&state] { return state = state * 1664525u + 1013904223u; };
  for (int set = 0; set < 200; ++set) {
    std::array<double, 37> weights;
    for (double& w : weights) {
      std::uint32_t kind = next() % 10;
      w = kind < 3 ? 0.0 : static_cast<double>(next() % 1000) / (kind == 9 ? 7.0 : 1.0);
      if (set % 4 == 3 && kind == 4) w = -w;         // some sets fall in places
      if (set == 50 && kind == 5) w = std::nan("");  // and one holds NaN
    }
    StubbedWeight w(weights);
    for (int k = 0; k < 300; ++k) {
      std::uint32_t r =
          k < 3 ? std::array<std::uint32_t, 3>{0, 0xFFFFFFFFu, 0x80000000u}[k] : next();
      ASSERT_EQ(w.pick(r), referenceSearch(weights, w.chooser.scale(), r)) << set << " " << r;
    }
    // A weight or a scale changed after the first search is seen by the next one.
    w.chooser.setWeight(37, w.chooser.weight(37) + 1e6);
    weights[36] += 1e6;
    ASSERT_EQ(w.pick(0xFFFFFFFFu), referenceSearch(weights, w.chooser.scale(), 0xFFFFFFFFu));
    for (double factor : {0.5, -1.0}) {
      w.chooser.setScale(w.chooser.scale() * factor);
      std::uint32_t r = next();
      ASSERT_EQ(w.pick(r), referenceSearch(weights, w.chooser.scale(), r)) << set << " " << r;
    }
  }
}

// The search answers from a table of the words' top bits, comparing only in the buckets
// that straddle a boundary between two balls: every bucket's first and last word, and the
// words on both sides of every boundary (found by halving the straddling stretches), give
// what the rule gives.
TEST(WeightedSearch, AgreesWithTheRuleAtEveryBucketEdgeAndBallBoundary) {
  std::array<double, 37> rising, equal, sparse, wide, falling;
  for (int ball = 1; ball <= 37; ++ball) {
    rising[ball - 1] = ball;  // the weights of the speed job
    equal[ball - 1] = 1;
    sparse[ball - 1] = ball % 5 == 0 ? ball : 0;
    wide[ball - 1] = ball == 20 ? 1e12 : (ball % 3 == 0 ? 1e-9 : 0.5);
    falling[ball - 1] = ball == 10 ? -50 : 3;
  }
  for (const auto* weights : {&rising, &equal, &sparse, &wide, &falling}) {
    StubbedWeight w(*weights);
    auto check = [&](std::uint32_t r) {
      return w.pick(r) == referenceSearch(*weights, w.chooser.scale(), r);
    };
    // The rule's answers never fall as the word grows: a stretch whose ends agree is
    // one answer throughout; one whose ends differ holds a boundary, found by halving.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stretches;
    for (std::uint64_t first = 0; first < (std::uint64_t{1} << 32); first += 1u << 20) {
      stretches.emplace_back(static_cast<std::uint32_t>(first),
                             static_cast<std::uint32_t>(first + (1u << 20) - 1));
    }
    int boundaries = 0;
    while (!stretches.empty()) {
      auto [low, high] = stretches.back();
      stretches.pop_back();
      ASSERT_TRUE(check(low)) << low;
      ASSERT_TRUE(check(high)) << high;
      double scale = w.chooser.scale();
      if (referenceSearch(*weights, scale, low) == referenceSearch(*weights, scale, high)) {
        continue;
      }
      if (high - low == 1) {
        ++boundaries;
        continue;
      }
      std::uint32_t middle = low + (high - low) / 2;
      stretches.emplace_back(low, middle);
      stretches.emplace_back(middle, high);
    }
    EXPECT_GT(boundaries, 0);
  }
}

TEST(Labels, FoldedForAllButTransparent) {
  Weight weight;
  Tint tint;
  Transparent transparent;
  EXPECT_EQ(weight.label(38), "02 ");
  EXPECT_EQ(tint.label(99), "26 ");
  EXPECT_EQ(weight.label(3), "03 ");
  EXPECT_EQ(transparent.label(38), "38 ");
  EXPECT_EQ(transparent.label(99), "99 ");
  EXPECT_EQ(weight.label(0), "00 ");
  EXPECT_EQ(transparent.label(0), "00 ");
  // Weight turns a negative value into "00 ", while Transparent gives an empty label outside 0 to
  // 99.
  EXPECT_EQ(weight.label(-5), "00 ");
  EXPECT_EQ(transparent.label(100), "");
  EXPECT_EQ(transparent.label(-1), "");
  EXPECT_EQ(transparent.pick(51), 51);
  // The amount taken off depends on the value: 38 - 36 = 2, but 74 - 73 = 1 and 99 - 73 = 26.
  EXPECT_EQ(fold(38), 2);
  EXPECT_EQ(fold(74), 1);
  EXPECT_EQ(fold(99), 26);
}

// Constructing a Mapping may overwrite the global manyOneTable, so the fixture saves the table
// before each test and restores it after, whatever the test loaded.
class MappingTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = manyOneTable; }
  void TearDown() override { manyOneTable = saved_; }
  ScratchDir dir_;
  std::array<int, 38> saved_;
};

TEST_F(MappingTest, WithoutAFileUsesTheStartTable) {
  Mapping mapping;
  EXPECT_EQ(fileBytes("error.txt"), "many_one.txt\r\n");
  struct Case {
    int value, ball;
  };
  // Values from 38 up are folded first: 38 becomes 2, whose entry is 12, and 99 becomes 26, which
  // maps to itself. Negative values share the entry of 0.
  const Case cases[] = {{1, 11},  {9, 19}, {10, 10}, {15, 15}, {29, 29}, {30, 20},
                        {37, 27}, {0, 20}, {-3, 20}, {38, 12}, {99, 26}};
  for (const Case& c : cases) EXPECT_EQ(mapping.pick(c.value), c.ball) << c.value;
  EXPECT_EQ(mapping.label(38), "02 ");
}

TEST_F(MappingTest, LoadsLinesByPosition) {
  std::string file;
  for (int k = 1; k <= 10; ++k)
    file += "label " + std::to_string(k) + " | " + std::to_string(k + 20) + "\n";
  putFile("many_one.txt", file);
  Mapping mapping;
  EXPECT_EQ(mapping.pick(1), 21);
  EXPECT_EQ(mapping.pick(10), 30);
  EXPECT_EQ(mapping.pick(11), 11);
  EXPECT_EQ(mapping.pick(0), 20);
  // Ten lines were read, so the first missing one is 11. Entries from there on keep their former
  // values, as the pick of 11 shows.
  EXPECT_EQ(fileBytes("error.txt"), "ifstream file(MANY_ONE_TEXT): line = 11\r\n");

  file.clear();
  for (int k = 1; k <= 40; ++k) {
    if (k == 3)
      file += "no separator\r\n";
    else if (k == 4)
      file += "x | abc\r\n";
    else if (k == 5)
      file += "x | -7 tail\r\n";
    else if (k == 6)
      file += "x | 500\r\n";
    else
      file += "01 | 25\r\n";
  }
  putFile("many_one.txt", file);
  Mapping again;
  EXPECT_EQ(again.pick(1), 25);
  EXPECT_EQ(again.pick(3), 23);  // kept from the load before: the table is never reset
  EXPECT_EQ(again.pick(4), 0);
  EXPECT_EQ(again.pick(5), -7);
  EXPECT_EQ(again.pick(6), 500);
  EXPECT_EQ(again.pick(37), 25);
  EXPECT_EQ(fileBytes("error.txt"), "strstr(c, PARTITION): p = NULL\r\n");

  putFile("many_one.txt", "01 | 3\n" + std::string(64, 'x') + " | 4\n");
  Mapping longLine;
  EXPECT_EQ(longLine.pick(1), 3);
  EXPECT_EQ(fileBytes("error.txt"), "ifstream file(MANY_ONE_TEXT): line = 2\r\n");
}

TEST(TintPick, SixWordsARefillAndTheNextAtTheSeventh) {
  ScratchDir dir;
  randomTable.assign(64, 0);
  for (int i = 0; i < 64; ++i) randomTable[i] = static_cast<std::int8_t>(i < 32 ? 1 : 2);
  Tint tint;
  for (int ball = 1; ball <= 37; ++ball) tint.setWeight(ball, 1);
  tint.setSum(37);
  tint.setScale(37 * std::ldexp(1.0, -32));
  tint.drawFromTable(0, 64);  // the first refill
  EXPECT_EQ(tint.tablePosition(), 32);
  const auto first = tint.bitBuffer();
  // With equal weights 1 the ball is the target rounded up (ball 1 for a target of 0).
  for (int k = 0; k < 6; ++k) {
    int ball = static_cast<int>(std::ceil(first[k] * tint.scale()));
    EXPECT_EQ(tint.pick(0), ball == 0 ? 1 : ball);
  }
  EXPECT_EQ(tint.tablePosition(), 32);
  tint.pick(0);
  EXPECT_EQ(tint.tablePosition(), 0);  // the seventh pick refilled from entries 32..63
  EXPECT_EQ(tint.bufferIndex(), 1);
  EXPECT_NE(tint.bitBuffer(), first);
  releaseRandomTable();
}

// Set to draw from the table, a Tint takes its first 32 entries' bits at once (when the
// table has any); the other choosers only note where to start.
TEST(DrawFromTable, ATintTakesItsFirstBitsAtOnce) {
  ScratchDir dir;
  randomTable.assign(64, 1);
  Tint tint;
  tint.drawFromTable(10, 64);
  EXPECT_EQ(tint.tableSize(), 64);
  EXPECT_EQ(tint.tablePosition(), 42);
  EXPECT_NE(tint.bitBuffer(), (std::array<std::uint32_t, 6>{}));
  Transparent transparent;
  transparent.drawFromTable(10, 64);
  EXPECT_EQ(transparent.tableSize(), 64);
  EXPECT_EQ(transparent.tablePosition(), 10);
  EXPECT_EQ(transparent.bitBuffer(), (std::array<std::uint32_t, 6>{}));
  releaseRandomTable();
  std::filesystem::remove("boundary.txt");  // the refill's report
  Tint empty;
  empty.drawFromTable(10, 0);
  EXPECT_EQ(empty.tablePosition(), 10);
  EXPECT_EQ(empty.bitBuffer(), (std::array<std::uint32_t, 6>{}));
  EXPECT_FALSE(std::filesystem::exists("boundary.txt"));  // no refill, no wrap report
}

TEST(MakePickable, SelectionRule) {
  ScratchDir dir;
  struct Case {
    bool weightBalls, manyOne, useFenly;
    const char* kind;
  };
  const Case cases[] = {
      {true, false, false, "Weight"},     {true, false, true, "Tint"},
      {true, true, false, "Mapping"},     {true, true, true, "Mapping"},
      {false, true, true, "Transparent"}, {false, false, false, "Transparent"},
  };
  for (const Case& c : cases) {
    Options options;
    options.weightBalls = c.weightBalls;
    options.manyOne = c.manyOne;
    options.useFenly = c.useFenly;
    auto chooser = makePickable(options);
    const char* kind = dynamic_cast<Weight*>(chooser.get())        ? "Weight"
                       : dynamic_cast<Tint*>(chooser.get())        ? "Tint"
                       : dynamic_cast<Mapping*>(chooser.get())     ? "Mapping"
                       : dynamic_cast<Transparent*>(chooser.get()) ? "Transparent"
                                                                   : "?";
    EXPECT_STREQ(kind, c.kind);
    EXPECT_EQ(chooser->drawsFromTable(), std::string(kind) != "Weight");
    EXPECT_EQ(chooser->sum(), 0);
    EXPECT_EQ(chooser->label(7), "07 ");
  }
}

}  // namespace
