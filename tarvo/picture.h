// The weights picture: 40 rows of 40 byte cells, row-major, so cell (row, column) is element
// row * 40 + column whatever width and height are in use. A cell holds 1 (set) or 0
// (clear). Row r stands for ball r + 1. The size in use is never stored in the picture;
// every operation receives it.
#pragma once

#include <array>
#include <string>

struct Picture {
  static constexpr int kSide = 40;

  unsigned char& at(int row, int column) { return cells[row * kSide + column]; }
  unsigned char at(int row, int column) const { return cells[row * kSide + column]; }

  std::array<unsigned char, kSide * kSide> cells{};
};

// A width or height handed to the picture files, brought into 0 to 40 so that no
// operation reaches outside a Picture.
inline int clampSide(int size) {
  return size < 0 ? 0 : size > Picture::kSide ? Picture::kSide : size;
}

// The edited picture, shared by the input-file step, the text drawings and the window.
extern Picture picture;
// Scratch copy of the XBM writer; each XBM write overwrites it.
extern Picture mirroredPicture;

// The data bytes of the last XBM file read: 5 bytes a row for 40 rows.
inline constexpr std::size_t kXbmByteCount = 200;
extern std::array<unsigned char, kXbmByteCount> xbmBytes;

// "00" to "ff", filled before main; initHexTable fills it again.
extern std::array<std::string, 256> hexTexts;
void initHexTable();
