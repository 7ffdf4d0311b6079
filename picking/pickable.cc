#include "picking/pickable.h"

#include <algorithm>
#include <cmath>

#include "common/error_text.h"
#include "picking/boundary_text.h"
#include "picking/number_text.h"
#include "picking/random_number.h"
#include "picking/random_table.h"
#include "platform/text_file.h"

std::array<int, 38> manyOneTable = [] {
  std::array<int, 38> table{};
  table[0] = 20;
  for (int i = 1; i <= 9; ++i) table[i] = i + 10;
  for (int i = 10; i <= 29; ++i) table[i] = i;
  for (int i = 30; i <= 37; ++i) table[i] = i - 10;
  return table;
}();

void Pickable::initialize() {
  bufferIndex_ = 0;
  tablePosition_ = 0;
  sum_ = 0;
  weight_[0] = 0;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    labels_[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10), ' '};
  }
}

namespace {

// The search itself from ball on: the first ball from there whose running sum reaches the
// target, 38 when none does.
int firstReaching(const std::array<double, 38>& runningSum, int ball, double target) {
  while (ball <= 37 && !(runningSum[static_cast<std::size_t>(ball)] >= target)) ++ball;
  return ball;
}

}  // namespace

void Pickable::sumWeights() const {
  searchedVersion_ = weight_.version();
  searchedScale_ = std::bit_cast<std::uint64_t>(scale_);
  double running = 0;
  for (int ball = 1; ball <= 37; ++ball) {
    running += weight_[ball];  // rounded after each addition, in ball order
    runningSum_[ball] = running;
  }
  // Without a finite scale_ of 0 or more the targets do not grow with the word: every bucket
  // then searches from ball 1.
  if (!(scale_ >= 0 && std::isfinite(scale_))) {
    buckets_.fill(kStraddles | 1);
    return;
  }
  // With such a scale_ the target never falls as the word grows (the product and its
  // rounding are monotonic), and a higher target can only be reached by a later ball: the
  // balls reaching it are among those reaching a lower one. So the answer never falls
  // either, and a bucket whose lowest and highest words have one answer has it for all.
  constexpr std::uint32_t kLastInBucket = (std::uint32_t{1} << kBucketShift) - 1;
  int low = 1;
  for (std::uint32_t k = 0; k < buckets_.size(); ++k) {
    std::uint32_t first = k << kBucketShift;
    low = firstReaching(runningSum_, low, static_cast<double>(first) * scale_);
    int high = firstReaching(runningSum_, low, static_cast<double>(first | kLastInBucket) * scale_);
    buckets_[k] = static_cast<std::uint8_t>(low | (high != low ? kStraddles : 0));
  }
}

void Pickable::drawFromTable(int start, int size) {
  tablePosition_ = start;
  tableSize_ = size;
}

void Pickable::refillBits() {
  constexpr int kEntriesPerRefill = 32;
  bitBuffer_.fill(0);
  bufferIndex_ = 0;
  int size = std::min(tableSize_, static_cast<int>(randomTable.size()));
  int wraps = 0;
  for (int k = 0; k < kEntriesPerRefill && size > 0; ++k) {
    tablePosition_ = tableStart(tablePosition_, size);
    auto entry = static_cast<std::uint32_t>(randomTable[tablePosition_]) & 63u;
    ++tablePosition_;
    if (tablePosition_ >= size) {
      ++wraps;
      tablePosition_ = from_;
    }
    int bit = 6 * k;
    int word = bit / 32, offset = bit % 32;
    bitBuffer_[word] |= entry << offset;
    if (offset > 26) bitBuffer_[word + 1] |= entry >> (32 - offset);
  }
  BoundaryText::refilled(wraps);
}

std::string_view Weight::label(int ball) const { return foldedLabel(ball); }

int Tint::pick(int) {
  if (bufferIndex() >= 6) refillBits();
  return weightedSearch(nextBits());
}

std::string_view Tint::label(int ball) const { return foldedLabel(ball); }

void Tint::drawFromTable(int start, int size) {
  Pickable::drawFromTable(start, size);
  if (size > 0) refillBits();
}

Mapping::Mapping() {
  initialize();
  platform::TextIn in(kManyOneText);
  if (!in.isOpen()) {
    writeErrorText(kManyOneText);
    return;
  }
  in.skipByteOrderMark();
  static const std::string kPartition = " | ";
  std::string line;
  for (int k = 1; k <= 37; ++k) {
    if (!in.readLine(kManyOneLineChars, line)) {
      writeErrorText("ifstream file(MANY_ONE_TEXT): line = " + std::to_string(k));
      return;
    }
    std::size_t at = line.find(kPartition);
    if (at == std::string::npos) {
      writeErrorText("strstr(c, PARTITION): p = NULL");
      continue;
    }
    // Kept as read, even outside 0..99: the pick run never takes such a value for a ball.
    manyOneTable[k] = leadingIntOrZero(std::string_view(line).substr(at + kPartition.size()));
  }
}

int Mapping::pick(int value) { return manyOneTable[fold(value)]; }

std::string_view Mapping::label(int ball) const { return foldedLabel(ball); }

int Transparent::pick(int value) { return value; }

std::string_view Transparent::label(int ball) const {
  if (ball < 0 || ball > 99) return std::string_view();
  return labelOf(ball);
}

std::unique_ptr<Pickable> makePickable(const Options& options) {
  if (!options.weightBalls) return std::make_unique<Transparent>();
  if (options.manyOne) return std::make_unique<Mapping>();
  if (options.useFenly) return std::make_unique<Tint>();
  return std::make_unique<Weight>();
}
