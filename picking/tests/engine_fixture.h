// Shared helpers of the engine tests: weights files in canonical form, and a generator
// that returns given words.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>

#include "common/prng.h"

// The canonical weights file (CR LF) for the weights of balls 1 to 37 and the settings.
inline std::string canonicalCsv(const std::array<std::string, 37>& weights,
                                const std::string& from = "400", const std::string& log = "TV.LOG",
                                const std::string& repeat = "420",
                                const std::string& setting = "123456") {
  std::string text;
  for (int ball = 1; ball <= 37; ++ball) {
    text += (ball < 10 ? "0" : "") + std::to_string(ball) + "," + weights[ball - 1] + "\r\n";
  }
  return text + "From," + from + "\r\nLog," + log + "\r\nRepeat," + repeat + "\r\nSetting," +
         setting + "\r\n";
}

inline std::array<std::string, 37> sameWeights(const std::string& w) {
  std::array<std::string, 37> weights;
  weights.fill(w);
  return weights;
}

// Returns the queued words, then 0.
class StubGenerator : public PRNG {
 public:
  std::uint32_t next() override {
    if (words.empty()) return 0;
    std::uint32_t w = words.front();
    words.pop_front();
    return w;
  }
  // One word at a time: the one next() gives.
  std::span<const std::uint32_t> upcoming() override {
    shown_ = words.empty() ? 0 : words.front();
    return {&shown_, 1};
  }
  void take(std::size_t count) override {
    if (count > 0) next();
  }
  std::deque<std::uint32_t> words;

 private:
  std::uint32_t shown_ = 0;
};
