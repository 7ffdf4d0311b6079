// The command-line options of one tarvo run, passed and returned by value. parseOptions
// (tarvo/parse_options.h) builds it, the input-file step updates it, and the engine, the
// preparation and the forms read it. It lives here, in the lowest module that reads it,
// because picking may not include tarvo's headers.
#pragma once

#include <string>

struct Options {
  static constexpr std::size_t kMaxFileName = 255;
  // The cell sides WinMain lets through: at least 2 pixels, and at most 100, so that the
  // grid (40 cells and its frame, 4012 pixels) and every window size and pixel position
  // computed from a side stay far inside int and inside what a display can show.
  static constexpr int kMinCellSide = 2;
  static constexpr int kMaxCellSide = 100;

  bool produceCsv = false;
  bool editCsv = true;
  bool useFrom = false;
  bool fullSwing = false;
  bool useFenly = false;
  bool produceKun = false;
  bool manyOne = false;
  bool newXbm = false;
  bool produceText = false;
  bool weightBalls = true;
  std::string fileName = "tarvo.xbm";  // at most kMaxFileName characters
  int mode = 0;
  int cellHeight = 9;
  int cellWidth = 9;
  int pictureHeight = 0;
  int pictureWidth = 0;
  int decrement = 1;
  int cellClass = 0;
  int outputLines = 20;
  int generatorKind = 1;  // 1 MT19937, 6 xorshift128
};
