// The ball choosers. A chooser carries the 37 weights and the run settings that
// loadWeights reads from "tarvo.csv", turns one value into one ball (pick) and gives the
// printed label of a ball. Weight draws from its RandomNumber's generator, Tint from bits
// of the random table, Mapping through manyOneTable, Transparent returns the value itself.
// The caller fills a new chooser with loadWeights, sets tablePosition and tableSize (and
// randomNumber for Weight), and deletes it at the end of its run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "picking/options.h"

class RandomNumber;

class Pickable {
 public:
  virtual ~Pickable() = default;
  // A ball number, or -1 when the weighted search finds none (then it is no ball). A
  // Mapping gives whatever the many-one file says, which may lie outside 0..99.
  virtual int pick(int value) = 0;
  virtual std::string label(int ball) = 0;

  // Clears the buffer index, the table position and the sum, and builds the labels.
  void initialize();

  double scale = 0;  // sum times 2^-32
  double sum = 0;
  std::array<double, 38> weight{};  // index 0 stands for no ball
  int lineCount = 0;                // repeat - from
  int from = 0;
  int bufferIndex = 0;
  int tablePosition = 0;
  int repeat = 0;
  std::uint32_t setting = 0;  // the seed; 0 takes the clock
  int tableSize = 0;
  RandomNumber* randomNumber = nullptr;  // borrowed; Weight only
  std::string logFileName;
  std::array<std::string, 100> labels;  // "00 " .. "99 "
  std::array<std::uint32_t, 6> bitBuffer{};

 protected:
  // The first ball whose running sum of weights reaches r * scale, in double precision;
  // -1 when none does.
  int weightedSearch(std::uint32_t r) const;
  // The label of ball folded onto 0..37; the empty text for none.
  std::string foldedLabel(int ball) const;

 private:
  void sumWeights() const;

  // The running sums of the weights and the scale the search last saw, rebuilt whenever
  // either differs, and a guide from a word's top byte to the first ball it can reach
  // (used while the sums never fall).
  mutable std::array<double, 38> searchedWeight_{};
  mutable double searchedScale_ = 0;
  mutable std::array<double, 38> runningSum_{};
  mutable std::array<std::uint8_t, 256> guide_{};
  mutable bool sumsReady_ = false;
  mutable bool useGuide_ = false;
};

class Weight : public Pickable {
 public:
  Weight() { initialize(); }
  ~Weight() override = default;
  int pick(int value) override;
  std::string label(int ball) override;
};

class Tint : public Pickable {
 public:
  Tint() { initialize(); }
  ~Tint() override = default;
  int pick(int value) override;
  std::string label(int ball) override;
};

class Mapping : public Pickable {
 public:
  // Loads "many_one.txt" into manyOneTable; its failures only rewrite "error.txt".
  Mapping();
  ~Mapping() override = default;
  int pick(int value) override;
  std::string label(int ball) override;
};

class Transparent : public Pickable {
 public:
  Transparent() { initialize(); }
  ~Transparent() override = default;
  int pick(int value) override;
  // The label of ball unfolded; the empty text outside 0..99.
  std::string label(int ball) override;
};

inline constexpr const char* kManyOneText = "many_one.txt";
inline constexpr std::size_t kManyOneLineChars = 63;

// Folded value (0..37) to ball; process-wide. Entry 0 is never loaded, and an entry that a
// load does not replace keeps what it had.
extern std::array<int, 38> manyOneTable;

// 0 below 1, the value for 1 to 37, (value mod 37) + 1 above.
int fold(int value);

// The chooser the options select: Transparent under "-w-", else Mapping for "-m", else
// Tint for "-g", else Weight.
std::unique_ptr<Pickable> makePickable(const Options& options);
// True for the choosers that draw from the random table (all but Weight).
bool drawsFromTable(const Pickable& chooser);
