#include "common/time_name.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/text_file.h"

int TimeName::serial = 0;

namespace {

// Rewritten whole, so a run reading it at the same time sees the old serial or the new.
void writeSerial() {
  platform::TextOut out(kSerialText, platform::TextOut::Mode::kReplace);
  out << TimeName::serial << "\n";
  out.close();
}

}  // namespace

void TimeName::readSerial() {
  platform::TextIn in(kSerialText);
  std::string line;
  if (!in.isOpen() || !in.readLine(383, line)) {
    resetSerial();
    return;
  }
  long value = std::strtol(line.c_str(), nullptr, 10);
  // The serial is a 32-bit counter; a text beyond it reads as its nearest end.
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  serial = static_cast<int>(value);
}

void TimeName::nextSerial() {
  // Wraps like the 32-bit counter it stands for, without overflowing.
  serial = static_cast<int>(static_cast<unsigned>(serial) + 1u);
  writeSerial();
  stem = prefix + std::to_string(serial) + separator;
}

void TimeName::resetSerial() {
  serial = 0;
  writeSerial();
}

std::string TimeName::name(bool advance) {
  std::tm local = platform::localTime(platform::now());
  auto build = [&] {
    return stem + std::to_string(local.tm_min) + separator + std::to_string(local.tm_sec) +
           suffix;
  };
  if (advance) nextSerial();
  std::string made = build();
  if (made == lastName) {
    nextSerial();
    made = build();
  }
  lastName = made;
  return made;
}
