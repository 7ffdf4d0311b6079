// The command-line options of one tarvo run, passed and returned by value. parseOptions
// (tarvo/parse_options.h) builds it, the input-file step updates it, and the engine, the
// preparation and the forms read it. It lives here, in the lowest module that reads it,
// because picking may not include tarvo's headers.
#pragma once

#include <string>

struct Options {
  static constexpr std::size_t kMaxFileName = 255;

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
