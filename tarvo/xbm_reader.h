// The reader of X11 bitmaps, for the file of Kun::writeXbm and others of at most 40 by 40.
// Header: from the first line on, a line with a "w" gives the width, else one with a "g"
// the height (the decimal number at the line's first digit, 0 without one); the first line
// with neither ends the header. Data: lines with an "s" are skipped; in the others every
// "0x" starts a byte whose text runs to the next "," and is read as a C integer, its low 8
// bits going to the next of the 200 xbmBytes. xbmBytes is not cleared first.
#pragma once

#include <string>

class XbmScan {
 public:
  // Takes one header line; false when the line ends the header (it is not read for data).
  bool headerLine(const std::string& line);
  // Takes one data line; bytes beyond the 200th are not stored.
  void dataLine(const std::string& line);
  // The header's sizes fit a Picture.
  bool fits() const;

  bool hasWidth() const { return hasWidth_; }
  bool hasHeight() const { return hasHeight_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The data bytes stored so far.
  std::size_t byteCount() const { return byteCount_; }

 private:
  bool hasWidth_ = false;
  bool hasHeight_ = false;
  int width_ = 0;
  int height_ = 0;
  std::size_t byteCount_ = 0;
};

enum class XbmRead { kRead, kNotOpened, kTooLarge };

// Reads the header of fileName into scan and, when it fits, its data into xbmBytes. A
// header above 40 by 40 stops the reading before the data.
XbmRead readXbmFile(const std::string& fileName, XbmScan& scan);
