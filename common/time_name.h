// Makes the names of new output files: prefix, serial, minute and second of the local
// time, suffix ("pic12-5-9.txt"). The serial is one counter per process, carried across
// runs in "serial.txt" in the current directory; tarvo and morvik share it, and runs side
// by side never take the same serial: each read, count and write of the file is made
// under an exclusive lock on it.
// Users make one with its prefix and suffix, then take names with name, and make their
// file with claim, which never takes a name that exists.
#pragma once

#include <functional>
#include <string>

#include "platform/file_system.h"

inline constexpr const char* kSerialText = "serial.txt";

class TimeName {
 public:
  // Holds "serial.txt" under an exclusive lock for its life, so that no other run reads or
  // counts the serial meanwhile. Every serial operation takes it for itself; a user holds
  // one across several names to have them on consecutive serials. Nests.
  class SerialLock {
   public:
    SerialLock();
    ~SerialLock();
    SerialLock(const SerialLock&) = delete;
    SerialLock& operator=(const SerialLock&) = delete;
  };

  // Names prefix<serial>-<min>-<sec>suffix (the first without a serial, when name is not
  // asked to advance); reads the serial on file first (readSerial).
  TimeName(std::string prefix, std::string suffix);

  static void readSerial();   // serial := serial.txt, or 0 (and the file rewritten)
  // serial + 1, serial.txt rewritten, stem updated. The count goes on from the serial on
  // file, which another run may have moved on since.
  void nextSerial();
  static void resetSerial();  // serial := 0, serial.txt rewritten
  // The next name; with advance, a new serial first. A name equal to the last one made
  // by this object takes a new serial instead.
  std::string name(bool advance);
  // Makes the file of the name made last with make, and while make finds that name taken
  // (a file has it), takes a new serial and tries the name again with it and the same
  // minute and second. The name the file got (also in lastName), or "" when make failed
  // or 100 names in a row were taken.
  std::string claim(const std::function<platform::NewName(const std::string&)>& make);
  // The name made or claimed last.
  const std::string& lastName() const { return lastName_; }

  static int serial;

 private:
  std::string build() const { return stem_ + clock_ + suffix_; }

  const std::string separator_ = "-";
  const std::string prefix_, suffix_;
  std::string stem_;   // the prefix, and from the first new serial on the serial and separator
  std::string clock_;  // minute, separator and second of the last name made
  std::string lastName_;
};
