#include "platform/widgets/font.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include <cmath>
#include <cstring>

namespace widgets {
namespace {

// The two faces take FLTK's first two slots (Helvetica and Helvetica bold), so FLTK's own
// texts (message boxes, tooltips) draw with them too. FLTK keeps a slot's name pointer for
// the rest of the process, past the unload of a library that set it: a slot that already
// holds the name is left alone, and a name set here lives on the heap and is never freed.
// A leading blank is FLTK's code for the plain style, "B" for bold.
constexpr Fl_Font kPlainSlot = FL_HELVETICA;
constexpr Fl_Font kBoldSlot = FL_HELVETICA_BOLD;

void nameSlot(Fl_Font slot, const char* name) {
  const char* current = Fl::get_font(slot);
  if (current != nullptr && std::strcmp(current, name) == 0) return;
  std::size_t n = std::strlen(name) + 1;
  char* lasting = new char[n];
  std::memcpy(lasting, name, n);
  Fl::set_font(slot, lasting);
}

void registerFaces() {
  static const bool registered = [] {
    nameSlot(kPlainSlot, " IPAPGothic");
    nameSlot(kBoldSlot, "BIPAPGothic");
    return true;
  }();
  (void)registered;
}

}  // namespace

int TFont::Size() const {
  int pixels = height_ < 0 ? -height_ : height_;
  return static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

void TFont::setName(const std::string& shiftJisName) {
  name_ = shiftJisName;
  changed();
}

void TFont::setHeight(int height) {
  height_ = height;
  changed();
}

void TFont::setSize(int points) {
  height_ = -static_cast<int>(std::lround(points * 96.0 / 72.0));
  changed();
}

void TFont::setColor(TColor color) {
  color_ = color;
  changed();
}

void TFont::setBold(bool bold) {
  bold_ = bold;
  changed();
}

void TFont::assign(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  color_ = other.color_;
  bold_ = other.bold_;
  changed();
}

int TFont::pixelSize() const {
  // A positive height includes the internal leading, about a sixth of it.
  int pixels = height_ < 0 ? -height_ : height_ * 5 / 6;
  // "System" was a raster face of narrow half-width cells: three quarters of the height
  // keeps its texts within the boxes the forms give them ("Tarvo VCL" in 80 pixels).
  if (name_ == kSystem) pixels = (pixels * 3 + 2) / 4;
  return pixels > 0 ? pixels : 1;
}

int TFont::toolkitFace() const {
  registerFaces();
  return (bold_ || name_ == kSystem) ? kBoldSlot : kPlainSlot;
}

void TFont::changed() {
  if (onChange_) onChange_();
}

}  // namespace widgets
