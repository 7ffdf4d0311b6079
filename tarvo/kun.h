// Kun turns a picture (the one it is handed at each call; the program's is the global
// picture) into its file forms: the run-length KUN file "tarvo.kun" and the
// KUN image (the same bytes in memory, the window's undo snapshots), the X11 bitmap, the
// text picture and the weights file. Widths and heights are the picture size in use;
// values outside 0 to 40 are taken as the nearest of the two.
//
// KUN run area: the row marker 127, then per row its runs (set cells first, 0 when the row
// starts clear, then clear and set alternately) and a marker. With rows of at most 40 cells
// a run never reaches 127, and a row takes at most 41 runs and its marker, so the whole
// picture fits the area.
#pragma once

#include <array>
#include <string>

#include "tarvo/picture.h"

inline constexpr unsigned char kRowMarker = 127;
inline constexpr std::size_t kKunHeaderSize = 8;
inline constexpr std::size_t kKunRunAreaSize = 1688;
// The KUN image: the 8 header bytes and the whole run area, zero behind the bytes in use.
using KunImage = std::array<unsigned char, kKunHeaderSize + kKunRunAreaSize>;

class Kun {
 public:
  // The texts, in order: item separator, empty key, line end, set mark, clear mark, hex
  // prefix.
  enum Text { kSeparator, kEmpty, kLineEnd, kSetMark, kClearMark, kHexPrefix };

  explicit Kun(int weightDecrement);

  // Builds the KUN image of source; returns its length in use, 8 + the run bytes.
  int encode(KunImage& image, const Picture& source, int width, int height);
  // Writes "tarvo.kun"; the run bytes written, or -1 (and "error.txt" says so) when it
  // cannot be written whole. Every writer here replaces its file: a failed write leaves
  // the old one as it was.
  int writeKun(const Picture& source, int width, int height);
  // Writes source as an X11 bitmap; false (and "error.txt" says so) when the file cannot
  // be written whole.
  bool writeXbm(const std::string& fileName, const Picture& source, int width, int height);
  // Writes source as text, "#" for a set cell and " " for a clear one; false (and
  // "error.txt" says so) when the file cannot be written whole.
  bool writeText(const std::string& fileName, const Picture& source, int width, int height);
  // Unpacks xbmBytes into target, (width + 7) / 8 bytes a row; returns the height.
  int readXbmBytes(Picture& target, int width, int height);
  // The other way: xbmBytes from source in the layout readXbmBytes unpacks, so that a
  // picture that came from elsewhere (a KUN file) is the one the window builds.
  static void packXbmBytes(const Picture& source, int width, int height);
  void setDecrement(int value) { decrement = value; }
  // Writes "tarvo.csv" from source: 37 ball lines, then the From key and the trailer.
  // Returns the run bytes of the encoding, or -1 (and "error.txt" says so) when the file
  // cannot be written whole. It is defined in csv_from_picture.cc, beside the weights-file
  // rules it applies.
  int writeCsv(const std::string& trailer, const Picture& source, int width, int height,
               bool useFrom);

  std::array<unsigned char, kKunRunAreaSize> runs{};
  std::array<std::string, 6> texts;
  int decrement;
  int runCount = 0;

 private:
  void append(unsigned char run);
  // Appends the runs of one row of source, the last one included.
  void encodeRow(const Picture& source, int width, int row);
  // Fills runs and runCount for source, with zeroFirst clearing the area first.
  void encodeRuns(const Picture& source, int width, int height, bool zeroFirst);
};

// Fills mirroredPicture from picture for the XBM writer: within each group of eight cells
// the order is reversed.
void mirrorPicture(int width, int height);

// Writes source as an X11 bitmap named fileName (the form Kun::writeXbm writes); false,
// without a report, when the file cannot be written whole.
bool writeXbmFile(const std::string& fileName, const Picture& source, int width, int height);
