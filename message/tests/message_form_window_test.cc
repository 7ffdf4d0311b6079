// The pane as a user sees it, on a display (run under with_xvfb.sh): its outer size and
// place, and where its label, text box and buttons show, read back from a screenshot
// (kept in TARVO_ARTIFACT_DIR as message_form.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "MessageForm.h"
#include "platform/widgets/display.h"
#include "platform/widgets/tests/window_support.h"

using namespace widgets;
using namespace widgets::testing_support;

namespace {

constexpr unsigned kFace = 0xD4D0C8, kWhite = 0xFFFFFF;

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // right, bottom inclusive
  bool empty() const { return right < 0; }
};

bool dark(unsigned rgb) {
  return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 0x60;
}

bool navy(unsigned rgb) { return rgb == 0x000080; }

// The box around the pixels of the area (x, y, w, h) that match.
template <class Match>
Box boxOf(const Shot& shot, int x, int y, int w, int h, Match match) {
  Box box;
  for (int yy = y; yy < y + h; ++yy) {
    for (int xx = x; xx < x + w; ++xx) {
      if (!match(shot.at(xx, yy))) continue;
      box.left = std::min(box.left, xx);
      box.top = std::min(box.top, yy);
      box.right = std::max(box.right, xx);
      box.bottom = std::max(box.bottom, yy);
    }
  }
  return box;
}

// A box of text or glyph lies inside its control's place and is centred in it across.
void expectCentredIn(const Box& box, int left, int top, int width, int height,
                     const std::string& what) {
  ASSERT_FALSE(box.empty()) << what << " does not show";
  EXPECT_GE(box.left, left) << what;
  EXPECT_LT(box.right, left + width) << what;
  EXPECT_GE(box.top, top) << what;
  EXPECT_LT(box.bottom, top + height) << what;
  int leftGap = box.left - left, rightGap = left + width - 1 - box.right;
  EXPECT_LE(std::abs(leftGap - rightGap), 2) << what << " not centred";
}

TEST(MessageFormWindow, TheLabelTextBoxAndButtonsShowAtTheirPlaces) {
  ASSERT_TRUE(openDisplay());
  TForm1 pane(nullptr, "pic1-23-45.txt");
  pane.Show();
  Shot shot = screenshot(pane, "message_form");
  ASSERT_EQ(shot.width, 266);
  ASSERT_EQ(shot.height, 255);
  TPoint screen = screenSize();
  EXPECT_EQ(pane.Width(), 274);
  EXPECT_EQ(pane.Height(), 282);
  EXPECT_EQ(pane.Left(), (screen.x - 274) / 2);
  EXPECT_EQ(pane.Top(), (screen.y - 282) / 2);

  // "Help": the glyph above its caption, both centred on the 72 x 80 button at 0, 0.
  Box glyph = boxOf(shot, 0, 0, 72, 80, navy);
  expectCentredIn(glyph, 0, 0, 72, 80, "Help glyph");
  EXPECT_EQ(glyph.right - glyph.left + 1, 16);
  Box help = boxOf(shot, 2, glyph.bottom + 1, 68, 77 - glyph.bottom, dark);
  expectCentredIn(help, 0, 0, 72, 80, "Help caption");
  // The buttons' raised frames: light at the top left, dark at the bottom right.
  for (auto [left, top, width, height] : {std::array{0, 0, 72, 80}, std::array{198, 0, 68, 30}}) {
    EXPECT_NE(shot.at(left + width / 2, top), kFace) << left;
    EXPECT_TRUE(dark(shot.at(left + width / 2, top + height - 1))) << left;
    EXPECT_EQ(shot.at(left + width / 2, top + height + 1), kFace) << left;
  }
  expectCentredIn(boxOf(shot, 200, 2, 64, 26, dark), 198, 0, 68, 30, "Close caption");
  // "Tarvo VCL" centred in its 80 x 20 box at 97, 80; nothing else dark in its band.
  expectCentredIn(boxOf(shot, 0, 80, 266, 20, dark), 97, 80, 80, 20, "label");
  // The text box: a sunken frame around a white inside at 22, 101, 227 x 61, with the
  // text in navy at its top left.
  EXPECT_EQ(shot.at(21, 130), kFace);
  EXPECT_NE(shot.at(22, 130), kFace);
  EXPECT_EQ(shot.at(25, 158), kWhite);
  EXPECT_EQ(shot.at(245, 158), kWhite);
  EXPECT_NE(shot.at(248, 130), kWhite);
  EXPECT_EQ(shot.at(249, 130), kFace);
  EXPECT_EQ(shot.at(135, 163), kFace);
  Box text = boxOf(shot, 22, 101, 227, 61, navy);
  ASSERT_FALSE(text.empty());
  EXPECT_LT(text.left, 30);
  EXPECT_LT(text.top, 110);
  pane.Hide();
}

}  // namespace
