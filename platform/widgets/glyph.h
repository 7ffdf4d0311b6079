// A glyph: the small picture of a button or a window's icon (the class library's
// TPicture; not a picture of the editor's cells). Built from rows of characters, each
// mapped to a colour (0xRRGGBB) by a palette; a character outside the palette is
// transparent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

namespace widgets {

class TPicture {
 public:
  TPicture() = default;
  TPicture(std::initializer_list<const char*> rows, const std::map<char, std::uint32_t>& palette);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // Red, green, blue, alpha per pixel, row by row.
  const std::vector<unsigned char>& rgba() const { return rgba_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> rgba_;
};

}  // namespace widgets
