// The ball choosers. A chooser carries the 37 weights and the run settings that
// loadWeights reads from "tarvo.csv", turns one value into one ball (pick) and gives the
// printed label of a ball. Weight draws from its RandomNumber's generator, Tint from bits
// of the random table, Mapping through manyOneTable, Transparent returns the value itself.
// The caller fills a new chooser with loadWeights, sets tablePosition and tableSize (and
// randomNumber for Weight), and deletes it at the end of its run.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "picking/options.h"
#include "picking/random_number.h"


// The weights of balls 1 to 37 at their index; index 0 stands for no ball and holds 0.
// Reads and writes as an array of doubles, and counts the writes, so that the weighted
// search rebuilds its running sums exactly when a weight changed.
class WeightTable {
 public:
  // One element, as the target of a write.
  class Entry {
   public:
    operator double() const { return table_.values_[index_]; }
    Entry& operator=(double value) {
      table_.values_[index_] = value;
      ++table_.version_;
      return *this;
    }
    Entry& operator=(const Entry& other) { return *this = static_cast<double>(other); }
    Entry& operator+=(double value) { return *this = *this + value; }

   private:
    friend class WeightTable;
    Entry(WeightTable& table, std::size_t index) : table_(table), index_(index) {}
    WeightTable& table_;
    std::size_t index_;
  };

  Entry operator[](std::size_t ball) { return Entry(*this, ball); }
  double operator[](std::size_t ball) const { return values_[ball]; }
  // Grows with every write.
  std::uint64_t version() const { return version_; }

 private:
  std::array<double, 38> values_{};
  std::uint64_t version_ = 1;
};

// 0 below 1, the value for 1 to 37, (value mod 37) + 1 above.
inline int fold(int value) {
  if (value < 1) return 0;
  if (value <= 37) return value;
  return value % 37 + 1;
}

class Pickable {
 public:
  virtual ~Pickable() = default;
  // A ball number, or -1 when the weighted search finds none (then it is no ball). A
  // Mapping gives whatever the many-one file says, which may lie outside 0..99.
  virtual int pick(int value) = 0;
  // Three bytes, the two digits and a blank; it stays valid as long as the chooser.
  virtual std::string_view label(int ball) const = 0;

  // Clears the buffer index, the table position and the sum, and builds the labels.
  void initialize();

  double scale = 0;  // sum times 2^-32
  double sum = 0;
  WeightTable weight;
  int lineCount = 0;                // repeat - from
  int from = 0;
  int bufferIndex = 0;
  int tablePosition = 0;
  int repeat = 0;
  std::uint32_t setting = 0;  // the seed; 0 takes the clock
  int tableSize = 0;
  RandomNumber* randomNumber = nullptr;  // borrowed; Weight only
  std::string logFileName;
  std::array<std::array<char, 3>, 100> labels{};  // "00 " .. "99 "
  std::array<std::uint32_t, 6> bitBuffer{};

 protected:
  // The first ball whose running sum of weights reaches r * scale, in double precision;
  // -1 when none does. Inline: it is the pick run's inner loop.
  int weightedSearch(std::uint32_t r) const {
    prepareSearch();
    return preparedSearch(r);
  }
  // A changed weight or scale (a NaN equals itself here) rebuilds the sums.
  void prepareSearch() const {
    if (weight.version() != searchedVersion_ ||
        std::bit_cast<std::uint64_t>(scale) != searchedScale_) {
      sumWeights();
    }
  }
  // The search on the sums as prepareSearch last left them.
  int preparedSearch(std::uint32_t r) const {
    std::uint8_t bucket = buckets_[r >> kBucketShift];
    int ball = bucket & kBucketBall;
    if ((bucket & kStraddles) != 0) {
      double target = static_cast<double>(r) * scale;
      while (ball <= 37 && !(runningSum_[static_cast<std::size_t>(ball)] >= target)) ++ball;
    }
    return ball <= 37 ? ball : -1;
  }
  // The label of ball folded onto 0..37.
  std::string_view foldedLabel(int ball) const { return labelOf(fold(ball)); }
  std::string_view labelOf(int index) const {
    return {labels[static_cast<std::size_t>(index)].data(), 3};
  }

 private:
  void sumWeights() const;

  // The running sums of the weights, and a table from a word's top 12 bits to the search's
  // answer for every word of that bucket: the ball (38 for none), or, in the few buckets
  // that straddle the boundary between two answers, the answer of the bucket's lowest word
  // with kStraddles set, from which the search goes on by comparing. Built on the first
  // search after a change of a weight or the scale: the version and the scale bits they
  // were built on.
  mutable std::array<double, 38> runningSum_{};
  static constexpr int kBucketShift = 20;
  static constexpr std::uint8_t kStraddles = 0x80;
  static constexpr std::uint8_t kBucketBall = 0x3F;
  mutable std::array<std::uint8_t, std::size_t{1} << (32 - kBucketShift)> buckets_{};
  mutable std::uint64_t searchedVersion_ = 0;
  mutable std::uint64_t searchedScale_ = 0;
};

class Weight final : public Pickable {
 public:
  Weight() { initialize(); }
  ~Weight() override = default;
  int pick(int) override {
    if (randomNumber == nullptr || !randomNumber->generator) return -1;
    return weightedSearch(randomNumber->generator->next());
  }
  // For a caller that draws the words itself, a block at a time (WordStream):
  // prepareWords() once, then pickWord(word) gives what pick() gives when the generator's
  // next word is word, as long as no weight and not the scale change.
  void prepareWords() const { prepareSearch(); }
  int pickWord(std::uint32_t word) const { return preparedSearch(word); }
  std::string_view label(int ball) const override;
};

class Tint : public Pickable {
 public:
  Tint() { initialize(); }
  ~Tint() override = default;
  int pick(int value) override;
  std::string_view label(int ball) const override;
};

class Mapping : public Pickable {
 public:
  // Loads "many_one.txt" into manyOneTable; its failures only rewrite "error.txt".
  Mapping();
  ~Mapping() override = default;
  int pick(int value) override;
  std::string_view label(int ball) const override;
};

class Transparent : public Pickable {
 public:
  Transparent() { initialize(); }
  ~Transparent() override = default;
  int pick(int value) override;
  // The label of ball unfolded; the empty text outside 0..99.
  std::string_view label(int ball) const override;
};

inline constexpr const char* kManyOneText = "many_one.txt";
inline constexpr std::size_t kManyOneLineChars = 63;

// Folded value (0..37) to ball; process-wide. Entry 0 is never loaded, and an entry that a
// load does not replace keeps what it had.
extern std::array<int, 38> manyOneTable;

// The chooser the options select: Transparent under "-w-", else Mapping for "-m", else
// Tint for "-g", else Weight.
std::unique_ptr<Pickable> makePickable(const Options& options);
// True for the choosers that draw from the random table (all but Weight).
bool drawsFromTable(const Pickable& chooser);
