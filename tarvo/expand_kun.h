// Expanding a KUN file: its rows go into picture and into the text picture "tarvo.txt".
// The reader takes at most 9728 bytes, skips the 8 header bytes unchecked and reads at
// most 40 rows (up to the 41st row marker); all rows must have the width of the first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tarvo/text_line.h"

inline constexpr std::size_t kKunFileLimit = kTextBufferBytes;

// The cells of a KUN file, row after row, or the message of the first fault.
struct KunCells {
  bool ok = false;
  std::string message;  // the error text when not ok
  int rows = 0;
  int width = 0;
  std::vector<unsigned char> cells;  // rows * width cells, 1 set, 0 clear
};

// A run before the first row marker and a row wider than 40 cells (run bytes of 128 and
// above make one) are faults, as is a row of another width than the first.
KunCells readKunCells(std::string_view bytes);

// False, with "error.txt" saying why, when the file cannot be read, a fault is found
// (picture then unchanged) or "tarvo.txt" cannot be written whole (the old one stays).
// When true and expanded is given, it holds the rows and width of the expanded picture.
bool expandKun(const std::string& fileName, KunCells* expanded = nullptr);
