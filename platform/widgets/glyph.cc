/*
 * Sizes the picture by its longest row and writes each character found in the palette into one
 * buffer of four bytes per pixel, which starts out transparent.
 */
#include "platform/widgets/glyph.h"

#include <cstring>

namespace widgets {

TPicture::TPicture(std::initializer_list<const char*> rows,
                   const std::map<char, std::uint32_t>& palette) {
  height_ = static_cast<int>(rows.size());
  for (const char* row : rows) width_ = std::max(width_, static_cast<int>(std::strlen(row)));
  rgba_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      auto colour = palette.find(row[x]);
      if (colour == palette.end()) continue;
      // With width 16, the pixel at x 2, y 1 starts at byte (16 + 2) * 4 = 72.
      unsigned char* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
      p[0] = static_cast<unsigned char>(colour->second >> 16);
      p[1] = static_cast<unsigned char>(colour->second >> 8);
      p[2] = static_cast<unsigned char>(colour->second);
      p[3] = 0xFF;
    }
    ++y;
  }
}

}  // namespace widgets
