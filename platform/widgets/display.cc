#include "platform/widgets/display.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "platform/widgets/font.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

bool openedHere = false;

std::string& clipboardCopy() {
  static std::string text;
  return text;
}

// FLTK caches one server font per slot and size on the display; before the display
// goes, every slot is renamed and named back so that the cache is dropped and a later
// connection does not use fonts of a closed one.
void dropFontCache() {
  static const char* const flush = "-flush-";
  TFont().toolkitFace();  // the two own slots exist from here on
  for (Fl_Font slot = 0; slot < FL_FREE_FONT + 2; ++slot) {
    const char* name = Fl::get_font(slot);
    if (name == nullptr) continue;
    Fl::set_font(slot, flush);
    Fl::set_font(slot, name);
  }
}

}  // namespace

bool openDisplay() {
  if (fl_display != nullptr) return true;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  fl_open_display(display);
  openedHere = true;
  return true;
}

bool displayOpen() { return fl_display != nullptr; }

void closeDisplay() {
  if (!openedHere || fl_display == nullptr) return;
  dropFontCache();
  fl_close_display();
  openedHere = false;
}

TPoint screenSize() {
  if (!displayOpen()) return {};
  return {Fl::w(), Fl::h()};
}

bool getCursorPos(TPoint& point) {
  if (!displayOpen()) return false;
  Fl::get_mouse(point.x, point.y);
  return true;
}

void setClipboardText(const std::string& text) {
  clipboardCopy() = text;
  if (!displayOpen()) return;
  std::string shown = shiftJisToUtf8(text);
  Fl::copy(shown.c_str(), static_cast<int>(shown.size()), 1);
}

std::string clipboardText() { return clipboardCopy(); }

}  // namespace widgets
