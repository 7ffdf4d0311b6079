// A control's font as the forms give it: a face name (Shift-JIS bytes), a height in pixels
// (negative: the character height, as the class library's Font.Height), or a size in
// points, a colour and bold. Every face draws with the IPA P Gothic family, which covers
// the Japanese marks of the forms: "ＭＳ Ｐゴシック" plain, "System" bold at three
// quarters of the height (the narrow raster face it stands for).
#pragma once

#include <functional>
#include <string>

#include "platform/widgets/types.h"

namespace widgets {
namespace detail {
struct Access;
}

class TFont {
 public:
  std::string Name() const { return name_; }
  int Height() const { return height_; }
  // Points at 96 pixels an inch, rounded.
  int Size() const;
  TColor Color() const { return color_; }
  bool Bold() const { return bold_; }

  void setName(const std::string& shiftJisName);
  void setHeight(int height);
  void setSize(int points);
  void setColor(TColor color);
  void setBold(bool bold);
  void assign(const TFont& other);

  // The size in pixels the toolkit draws with.
  int pixelSize() const;

 private:
  friend struct detail::Access;
  // The toolkit's font slot for this face (registered on first use).
  int toolkitFace() const;
  void changed();
  // Tells the control that owns the font of each change.
  std::function<void()> onChange_;
  std::string name_ = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
  int height_ = -12;
  TColor color_ = clWindowText;
  bool bold_ = false;
};

// The font names of the forms, as Shift-JIS bytes.
inline constexpr const char* kPGothic =
    "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";  // "ＭＳ Ｐゴシック"
inline constexpr const char* kSystem = "System";

}  // namespace widgets
