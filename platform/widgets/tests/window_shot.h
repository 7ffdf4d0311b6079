// A screenshot of an X window by its id, for the window tests of this process's windows
// and of other programs' (run under with_xvfb.sh, with ImageMagick's import). The picture
// is kept as TARVO_ARTIFACT_DIR/name.png; a failed shot has width 0.
#pragma once

#include <string>
#include <vector>

namespace widgets::testing_support {

struct Shot {
  int width = 0, height = 0;
  std::vector<unsigned> pixels;  // rows of 0xRRGGBB
  unsigned at(int x, int y) const { return pixels[y * width + x]; }
};

// window: the X window id, in any form xdotool or import takes.
Shot screenshotOfWindow(const std::string& window, const std::string& name);

}  // namespace widgets::testing_support
