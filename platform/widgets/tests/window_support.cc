#include "platform/widgets/tests/window_support.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/display.h"

namespace widgets::testing_support {

bool pumpUntil(const std::function<bool()>& done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done() && std::chrono::steady_clock::now() < end) Fl::wait(0.02);
  return done();
}

void pumpFor(double seconds) {
  pumpUntil([] { return false; }, seconds);
}

unsigned long xid(TForm& form) { return fl_xid(detail::Access::window(form)); }

int xdotool(const std::string& args) { return std::system(("xdotool " + args).c_str()); }

void focus(TForm& form) {
  pumpFor(0.2);
  xdotool("windowfocus --sync " + std::to_string(xid(form)));
  pumpFor(0.2);
}

Shot screenshot(TForm& form, const std::string& name) {
  pumpFor(0.3);
  std::string png = std::string(TARVO_ARTIFACT_DIR) + "/" + name + ".png";
  // The pixels go through a file of this process's own, so parallel runs do not mix.
  std::string ppm = ::testing::TempDir() + name + "." + std::to_string(getpid()) + ".ppm";
  std::string window = std::to_string(xid(form));
  std::system(("mkdir -p " TARVO_ARTIFACT_DIR " && import -depth 8 -window " + window + " " + ppm +
               " && convert " + ppm + " " + png).c_str());
  Shot shot;
  std::ifstream in(ppm, std::ios::binary);
  std::string magic;
  int max = 0;
  in >> magic >> shot.width >> shot.height >> max;
  in.get();
  if (magic != "P6" || max != 255) return {};
  for (int i = 0; i < shot.width * shot.height; ++i) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    shot.pixels.push_back((rgb[0] << 16) | (rgb[1] << 8) | rgb[2]);
  }
  std::remove(ppm.c_str());
  return shot;
}

void WindowTest::SetUp() { ASSERT_TRUE(openDisplay()) << "no display"; }

}  // namespace widgets::testing_support
