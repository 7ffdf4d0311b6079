// What the window's picture exports must hold, built by the tests themselves from a list
// of set cells, so a writer's fault cannot hide in the expectation.
#pragma once

#include <set>
#include <string>
#include <utility>

// (row, column) of the set cells.
using CellSet = std::set<std::pair<int, int>>;

// tarvo.xbm as the window writes it: the X11 bitmap, eight cells a byte with the first
// cell in the low bit, CR LF line ends.
inline std::string expectedXbm(int width, int height, const CellSet& cells) {
  std::string text = "#define data_width " + std::to_string(width) + "\r\n#define data_height " +
                     std::to_string(height) + "\r\nstatic char data_bits[] = {\r\n";
  for (int row = 0; row < height; ++row) {
    for (int group = 0; group < width; group += 8) {
      int byte = 0;
      for (int bit = 0; bit < 8 && group + bit < width; ++bit) {
        if (cells.count({row, group + bit}) != 0) byte |= 1 << bit;
      }
      const char* digits = "0123456789abcdef";
      bool last = row == height - 1 && group + 8 >= width;
      text += std::string("0x") + digits[byte >> 4] + digits[byte & 15] + (last ? "" : ",");
    }
    text += "\r\n";
  }
  return text + "};\r\n";
}

// tarvo.txt: "#" for a set cell, a blank for a clear one.
inline std::string expectedText(int width, int height, const CellSet& cells) {
  std::string text;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      text += cells.count({row, column}) != 0 ? '#' : ' ';
    }
    text += "\r\n";
  }
  return text;
}

// tarvo.kun: ".KUN", the rows and the columns as one byte each, "10", then the row marker
// 127 and per row its runs (set cells first, 0 when the row starts clear, then clear and
// set alternately) and a marker.
inline std::string expectedKun(int width, int height, const CellSet& cells) {
  std::string bytes = ".KUN";
  bytes += static_cast<char>(height);
  bytes += static_cast<char>(width);
  bytes += "10\x7f";
  for (int row = 0; row < height; ++row) {
    bool set = true;  // the colour of the run being counted
    int run = 0;
    for (int column = 0; column < width; ++column) {
      if ((cells.count({row, column}) != 0) != set) {
        bytes += static_cast<char>(run);
        set = !set;
        run = 0;
      }
      ++run;
    }
    bytes += static_cast<char>(run);
    bytes += '\x7f';
  }
  return bytes;
}
