// Makes the names of new output files: prefix, serial, minute and second of the local
// time, suffix ("pic12-5-9.txt"). The serial is one counter per process, carried across
// runs in "serial.txt" in the current directory; tarvo and morvik share it.
// Users set separator, prefix, stem (equal to the prefix) and suffix, call readSerial,
// then name.
#pragma once

#include <string>

inline constexpr const char* kSerialText = "serial.txt";

class TimeName {
 public:
  std::string separator, prefix, stem, suffix, lastName;

  static void readSerial();   // serial := serial.txt, or 0 (and the file rewritten)
  void nextSerial();          // serial + 1, serial.txt rewritten, stem updated
  static void resetSerial();  // serial := 0, serial.txt rewritten
  // The next name; with advance, a new serial first. A name equal to the last one made
  // by this object takes a new serial instead.
  std::string name(bool advance);

  static int serial;
};
