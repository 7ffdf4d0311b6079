/*
 * Wraps the C library's time calls, with one replaceable function that now() asks before it turns
 * to the system clock.
 */
#include "platform/clock.h"

namespace platform {
namespace {

// Built on first use, so static initialisers may call it.
std::function<std::time_t()>& timeSource() {
  static std::function<std::time_t()> source;
  return source;
}

}  // namespace

std::time_t now() {
  const auto& source = timeSource();
  return source ? source() : std::time(nullptr);
}

std::tm localTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

std::time_t makeTime(std::tm& tm) { return std::mktime(&tm); }

void setTimeSource(std::function<std::time_t()> source) { timeSource() = std::move(source); }

}  // namespace platform
