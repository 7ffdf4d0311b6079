// Makes the names of new output files: prefix, serial, minute and second of the local
// time, suffix ("pic12-5-9.txt"). The serial is one counter per process, carried across
// runs in "serial.txt" in the current directory; tarvo and morvik share it, and runs side
// by side never take the same serial: each read, count and write of the file is made
// under an exclusive lock on it.
// Users set separator, prefix, stem (equal to the prefix) and suffix, call readSerial,
// then name, and make their file with claim, which never takes a name that exists.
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

  std::string separator, prefix, stem, suffix, lastName;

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

  static int serial;

 private:
  std::string build() const { return stem + clock_ + suffix; }

  std::string clock_;  // minute, separator and second of the last name made
};
