#include "platform/widgets/display.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <dlfcn.h>

#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

std::string& clipboardCopy() {
  static std::string text;
  return text;
}

// Keeps the toolkit loaded for the rest of the process, even when it came with a library
// that is unloaded again: the display connection and the toolkit's own start-up objects
// then stay valid and in use, and a later load of the library finds them.
void keepToolkitLoaded() {
  static const bool kept = [] {
    Dl_info info;
    void (*toolkitFunction)() = fl_open_display;
    if (dladdr(reinterpret_cast<void*>(toolkitFunction), &info) == 0) return false;
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  }();
  (void)kept;
}

}  // namespace

bool openDisplay() {
  keepToolkitLoaded();
  if (fl_display != nullptr) return true;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  fl_open_display(display);
  return true;
}

bool displayOpen() { return fl_display != nullptr; }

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
  if (!openDisplay()) return;
  std::string shown = shiftJisToUtf8(text);
  Fl::copy(shown.c_str(), static_cast<int>(shown.size()), 1);
}

std::string clipboardText() { return clipboardCopy(); }

}  // namespace widgets
