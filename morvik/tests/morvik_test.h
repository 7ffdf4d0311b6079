// Test support of morvik: each test works in a scratch folder of its own (the tests run
// in parallel), with the local time zone UTC and, for in-process tests, a fixed clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/testing/scratch_dir.h"
#include "platform/clock.h"

// 2026-12-22 10:30:07 UTC.
inline constexpr std::time_t kFixedClock = 1797935407;

// The full-width colon of Shift_JIS.
inline const std::string kColon = "\x81\x46";

class MorvikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::setTimeSource([] { return kFixedClock; });
  }
  void TearDown() override { platform::setTimeSource({}); }

  ScratchDir dir_;
};
