/*
 * Captures an X window with ImageMagick, keeps a PNG in the artifact directory and reads the
 * pixels back from a temporary binary PPM as 0xRRGGBB numbers, row by row.
 */
#include "platform/widgets/tests/window_shot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace widgets::testing_support {

Shot screenshotOfWindow(const std::string& window, const std::string& name) {
  std::string png = std::string(TARVO_ARTIFACT_DIR) + "/" + name + ".png";
  // The pixels go through a file of this process's own, so parallel runs do not mix.
  std::string ppm = ::testing::TempDir() + name + "." + std::to_string(getpid()) + ".ppm";
  std::system(("mkdir -p " TARVO_ARTIFACT_DIR " && import -depth 8 -window " + window + " " + ppm +
               " && convert " + ppm + " " + png).c_str());
  Shot shot;
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int max = 0;
  in >> magic >> shot.width >> shot.height >> max;
  // Skips the one whitespace byte that ends the header; left unread, it would shift every colour
  // by a byte.
  in.get();
  // A missing file leaves magic empty, so a failed capture also returns an empty Shot.
  if (magic != "P6" || max != 255) return {};
  for (int i = 0; i < shot.width * shot.height; ++i) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    shot.pixels.push_back((rgb[0] << 16) | (rgb[1] << 8) | rgb[2]);
  }
  std::remove(ppm.c_str());
  return shot;
}

}  // namespace widgets::testing_support
