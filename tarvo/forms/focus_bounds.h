// The focus area that the Focus dialog's "Save" makes of its four edits. Each edit's
// number (strtol in base 10, saturating at the signed 32-bit bounds) is clamped to a
// picture of width x height cells so that the area is never empty and never reaches
// outside the 40 x 40 cells of the picture.
#pragma once

#include <string>

struct FocusBounds {
  int left = 0, top = 0;      // inclusive
  int right = 0, bottom = 0;  // exclusive
};

// The clamps of "Save". A side of 0 (a picture read from an XBM header of 0) gives the
// one column or row 0 (0..1), so later commands stay on cell 0 of the picture's cells.
FocusBounds clampFocusBounds(int left, int top, int right, int bottom, int width, int height);

// "left<separator>top<pairSeparator>right<separator>bottom", for example "0,0 / 40,40".
std::string focusBoundsText(const FocusBounds& bounds, const std::string& separator,
                            const std::string& pairSeparator);
