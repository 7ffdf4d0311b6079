#include "tarvo/forms/focus_bounds.h"

#include "tarvo/picture.h"

namespace {

// The first cell and the one after the last of one axis: first clamped to 0..side-1 and
// end to 1..side, the whole side when they leave nothing between them.
void clampAxis(int& first, int& end, int side) {
  if (side < 1) {
    first = 0;
    end = 1;
    return;
  }
  if (first < 0) {
    first = 0;
  } else if (first >= side) {
    first = side - 1;
  }
  if (end <= 0) {
    end = 1;
  } else if (end > side) {
    end = side;
  }
  if (end - first < 1) {
    first = 0;
    end = side;
  }
}

}  // namespace

FocusBounds clampFocusBounds(int left, int top, int right, int bottom, int width, int height) {
  FocusBounds bounds{left, top, right, bottom};
  clampAxis(bounds.left, bounds.right, clampSide(width));
  clampAxis(bounds.top, bounds.bottom, clampSide(height));
  return bounds;
}

std::string focusBoundsText(const FocusBounds& bounds, const std::string& separator,
                            const std::string& pairSeparator) {
  return std::to_string(bounds.left) + separator + std::to_string(bounds.top) + pairSeparator +
         std::to_string(bounds.right) + separator + std::to_string(bounds.bottom);
}
