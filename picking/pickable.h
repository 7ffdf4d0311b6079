// The ball choosers. A chooser carries the 37 weights and the run settings that
// loadWeights reads from "tarvo.csv", turns one value into one ball (pick) and gives the
// printed label of a ball. Weight draws from its RandomNumber's generator, Tint from bits
// of the random table, Mapping through manyOneTable, Transparent returns the value itself.
// The caller fills a new chooser with loadWeights, readies its draws with drawFromTable
// (or drawFromGenerator for Weight), and deletes it at the end of its run.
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
  // Whether the draws come from the random table: every chooser's but Weight's, which come
  // from its RandomNumber's generator.
  virtual bool drawsFromTable() const { return true; }
  // The draws go on from entry start of a random table of size entries (tablePosition and
  // tableSize); a Tint takes its first bits from there at once when the table has any.
  virtual void drawFromTable(int start, int size);
  // The draws come from generatorOwner's generator; borrowed, it must outlive the draws.
  void drawFromGenerator(RandomNumber& generatorOwner) { randomNumber_ = &generatorOwner; }
  // For a caller that draws the generator's words itself, a block at a time (WordStream),
  // from a chooser that does not draw from the table: prepareWords() once, then
  // pickWord(word) gives what pick() gives when the generator's next word is word, as long
  // as no weight and not the scale change.
  void prepareWords() const { prepareSearch(); }
  int pickWord(std::uint32_t word) const { return preparedSearch(word); }

  // What loadWeights reads from "tarvo.csv" and derives: the weight of each ball (1 to 37;
  // 0 holds 0), their sum and its scale (sum times 2^-32, the weighted search's unit), the
  // settings and the line count (Repeat - From).
  double weight(int ball) const { return weight_[static_cast<std::size_t>(ball)]; }
  double sum() const { return sum_; }
  double scale() const { return scale_; }
  int from() const { return from_; }
  const std::string& logFileName() const { return logFileName_; }
  int repeat() const { return repeat_; }
  std::uint32_t setting() const { return setting_; }  // the seed; 0 takes the clock
  int lineCount() const { return lineCount_; }
  void setWeight(int ball, double value) { weight_[static_cast<std::size_t>(ball)] = value; }
  void setSum(double value) { sum_ = value; }
  void setScale(double value) { scale_ = value; }
  void setFrom(int value) { from_ = value; }
  void setLogFileName(const std::string& name) { logFileName_ = name; }
  void setRepeat(int value) { repeat_ = value; }
  void setSetting(std::uint32_t value) { setting_ = value; }
  void setLineCount(int value) { lineCount_ = value; }

  // Where the draws stand: the generator (Weight; null until drawFromGenerator), the next
  // entry of the random table and its size, and a Tint's bits with the index of the next
  // word.
  RandomNumber* randomNumber() const { return randomNumber_; }
  int tablePosition() const { return tablePosition_; }
  int tableSize() const { return tableSize_; }
  const std::array<std::uint32_t, 6>& bitBuffer() const { return bitBuffer_; }
  int bufferIndex() const { return bufferIndex_; }

  // Fills the six bit-buffer words with the six low bits of the next 32 table entries from
  // tablePosition, the first entry in the lowest bits. Past the last entry reading goes on
  // at from, each wrap counted for "boundary.txt" (BoundaryText::refilled). A position or
  // from outside the table reads from entry 0 instead; with no entries the words are 0.
  // The next word taken (nextBits) is then the first.
  void refillBits();

 protected:
  // Clears the buffer index, the table position and the sum, and builds the labels.
  void initialize();
  // The bit-buffer word at the buffer index, which moves on to the next.
  std::uint32_t nextBits() { return bitBuffer_[static_cast<std::size_t>(bufferIndex_++)]; }

  // The first ball whose running sum of weights reaches r * scale, in double precision;
  // -1 when none does. Inline: it is the pick run's inner loop.
  int weightedSearch(std::uint32_t r) const {
    prepareSearch();
    return preparedSearch(r);
  }
  // A changed weight or scale (a NaN equals itself here) rebuilds the sums.
  void prepareSearch() const {
    if (weight_.version() != searchedVersion_ ||
        std::bit_cast<std::uint64_t>(scale_) != searchedScale_) {
      sumWeights();
    }
  }
  // The search on the sums as prepareSearch last left them.
  int preparedSearch(std::uint32_t r) const {
    std::uint8_t bucket = buckets_[r >> kBucketShift];
    int ball = bucket & kBucketBall;
    if ((bucket & kStraddles) != 0) {
      double target = static_cast<double>(r) * scale_;
      while (ball <= 37 && !(runningSum_[static_cast<std::size_t>(ball)] >= target)) ++ball;
    }
    return ball <= 37 ? ball : -1;
  }
  // The label of ball folded onto 0..37.
  std::string_view foldedLabel(int ball) const { return labelOf(fold(ball)); }
  std::string_view labelOf(int index) const {
    return {labels_[static_cast<std::size_t>(index)].data(), 3};
  }

 private:
  void sumWeights() const;

  WeightTable weight_;
  double sum_ = 0;
  double scale_ = 0;
  int from_ = 0;
  std::string logFileName_;
  int repeat_ = 0;
  std::uint32_t setting_ = 0;
  int lineCount_ = 0;

  RandomNumber* randomNumber_ = nullptr;
  int tablePosition_ = 0;
  int tableSize_ = 0;
  std::array<std::uint32_t, 6> bitBuffer_{};
  int bufferIndex_ = 0;
  std::array<std::array<char, 3>, 100> labels_{};  // "00 " .. "99 "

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
    if (randomNumber() == nullptr || !randomNumber()->generator) return -1;
    return weightedSearch(randomNumber()->generator->next());
  }
  std::string_view label(int ball) const override;
  bool drawsFromTable() const override { return false; }
};

class Tint : public Pickable {
 public:
  Tint() { initialize(); }
  ~Tint() override = default;
  int pick(int value) override;
  std::string_view label(int ball) const override;
  void drawFromTable(int start, int size) override;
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
