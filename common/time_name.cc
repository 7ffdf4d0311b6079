#include "common/time_name.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/clock.h"
#include "platform/locked_file.h"
#include "platform/text_file.h"

int TimeName::serial = 0;

namespace {

constexpr int kMaxNamesTaken = 100;

int lockDepth = 0;
std::unique_ptr<platform::LockedFile> lockedSerial;
// Whether serial.txt holds the serial this process last wrote; when it could not be
// written, the count goes on in memory rather than from the stale file.
bool serialOnFile = true;

// The serial on file: its first line read as strtol reads it; false when the file cannot
// be read or has no line.
bool readSerialFile(int& value) {
  platform::TextIn in(kSerialText);
  std::string line;
  if (!in.isOpen() || !in.readLine(383, line)) return false;
  long number = std::strtol(line.c_str(), nullptr, 10);
  // The serial is a 32-bit counter; a text beyond it reads as its nearest end.
  if (number > INT_MAX) number = INT_MAX;
  if (number < INT_MIN) number = INT_MIN;
  value = static_cast<int>(number);
  return true;
}

// Rewrites serial.txt in place under its lock, so a run reading it sees the old serial or
// the new. A name the lock could not open (a dangling link, no right to create it) is
// replaced whole, as any other rewritten file.
bool writeSerial() {
  std::string text = std::to_string(TimeName::serial) + "\n";
  if (lockedSerial && lockedSerial->isOpen()) return lockedSerial->rewrite(text);
  platform::TextOut out(kSerialText, platform::TextOut::Mode::kReplace);
  out << text;
  return out.close();
}

}  // namespace

TimeName::TimeName(std::string prefix, std::string suffix)
    : prefix_(std::move(prefix)), suffix_(std::move(suffix)), stem_(prefix_) {
  readSerial();
}

TimeName::SerialLock::SerialLock() {
  if (lockDepth++ == 0) lockedSerial = std::make_unique<platform::LockedFile>(kSerialText);
}

TimeName::SerialLock::~SerialLock() {
  if (--lockDepth == 0) lockedSerial.reset();
}

void TimeName::readSerial() {
  SerialLock lock;
  if (!readSerialFile(serial)) resetSerial();
}

void TimeName::nextSerial() {
  SerialLock lock;
  int onFile = 0;
  if (serialOnFile && readSerialFile(onFile)) serial = onFile;
  // Wraps like the 32-bit counter it stands for, without overflowing.
  serial = static_cast<int>(static_cast<unsigned>(serial) + 1u);
  serialOnFile = writeSerial();
  stem_ = prefix_ + std::to_string(serial) + separator_;
}

void TimeName::resetSerial() {
  SerialLock lock;
  serial = 0;
  serialOnFile = writeSerial();
}

std::string TimeName::name(bool advance) {
  std::tm local = platform::localTime(platform::now());
  clock_ = std::to_string(local.tm_min) + separator_ + std::to_string(local.tm_sec);
  if (advance) nextSerial();
  std::string made = build();
  if (made == lastName_) {
    nextSerial();
    made = build();
  }
  lastName_ = made;
  return made;
}

std::string TimeName::claim(const std::function<platform::NewName(const std::string&)>& make) {
  for (int tried = 0; tried < kMaxNamesTaken; ++tried) {
    if (tried > 0) {
      nextSerial();
      lastName_ = build();
    }
    platform::NewName made = make(lastName_);
    if (made == platform::NewName::kGiven) return lastName_;
    if (made == platform::NewName::kFailed) return std::string();
  }
  return std::string();
}
