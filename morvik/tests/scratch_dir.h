// Test support: every test works in a fresh temporary folder of its own (the tests run
// in parallel), with the local time zone UTC and, for in-process tests, a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/clock.h"

// 2026-12-22 10:30:07 UTC.
inline constexpr std::time_t kFixedClock = 1797935407;

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The full-width colon of Shift_JIS.
inline const std::string kColon = "\x81\x46";

class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::filesystem::current_path();
    std::random_device seed;
    base_ = std::filesystem::temp_directory_path() /
            ("morvik-test-" + std::to_string(seed()) + std::to_string(seed()));
    work_ = base_ / "run";
    std::filesystem::create_directories(work_);
    std::filesystem::current_path(work_);
    setenv("TZ", "UTC", 1);
    tzset();
    platform::setTimeSource([] { return kFixedClock; });
  }

  void TearDown() override {
    platform::setTimeSource({});
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(base_);
  }

  std::filesystem::path saved_;
  std::filesystem::path base_;  // holds work_ and whatever a test keeps beside it
  std::filesystem::path work_;  // the current directory of the test
};
