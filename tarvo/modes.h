// The values of Options::mode: what the option parser or the input-file step did, and so
// what WinMain does next.
#pragma once

namespace mode {

inline constexpr int kPick = 0;              // a weights file to pick from
inline constexpr int kKunExpanded = 1;       // a KUN file expanded into tarvo.txt
inline constexpr int kKunWritten = 2;        // tarvo.kun written ("-k")
inline constexpr int kDefaultPicture = 4;    // the built-in picture written ("-y")
inline constexpr int kTextWritten = 5;       // tarvo.txt written ("-t")
inline constexpr int kDrawingConverted = 6;  // tarvo.xbm made from a text drawing
inline constexpr int kVersion = 7;           // version.txt written ("-V")
inline constexpr int kVersionComments = 8;   // version.txt written with comments ("-VC")
inline constexpr int kFailed = 9;            // the conversion failed
inline constexpr int kWindow = 10;           // tarvo.csv rewritten from the picture
inline constexpr int kCsvMade = 11;          // a first tarvo.csv made from the picture

}  // namespace mode
