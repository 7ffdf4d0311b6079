// The local clock, behind one seam so that tests can fix the time.
#pragma once

#include <ctime>
#include <functional>

namespace platform {

std::time_t now();
std::tm localTime(std::time_t t);
// Normalises tm (seconds past 59 roll into minutes and so on) and returns its time.
std::time_t makeTime(std::tm& tm);

// Replaces the source of now(); an empty function restores the system clock.
void setTimeSource(std::function<std::time_t()> source);

}  // namespace platform
