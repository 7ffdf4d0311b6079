/*
 * Translates between the class library's values and FLTK's: colours, fonts and shortcuts go out to
 * the toolkit, while the current key event and its modifiers come in as Windows codes. The
 * functions keep no state of their own; keyOfEvent and shiftOfEvent read FLTK's current event, so
 * their results have a meaning only while a key event is being handled.
 */
#include "platform/widgets/detail/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <cctype>

#include "platform/widgets/detail/access.h"

namespace widgets {

// The named system colours have fixed values here; any other value is read as 0xBBGGRR and its
// bytes are swapped to 0xRRGGBB. For example 0x112233 gives r 0x33, g 0x22 and b 0x11, and so
// 0x332211.
std::uint32_t rgbOf(TColor color) {
  switch (color) {
    case clWindow: return 0xFFFFFF;
    case clWindowText: return 0x000000;
    case clBtnFace: return 0xD4D0C8;
    case clHighlight: return 0x0A246A;
    case clHighlightText: return 0xFFFFFF;
    default: break;
  }
  std::uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  return (r << 16) | (g << 8) | b;
}

Fl_Color toolkitColor(TColor color) {
  std::uint32_t rgb = rgbOf(color);
  return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8),
                      static_cast<uchar>(rgb));
}

WORD keyOfEvent() {
  int key = Fl::event_key();
  if (key >= 'a' && key <= 'z') return static_cast<WORD>(std::toupper(key));
  if (key >= '0' && key <= '9') return static_cast<WORD>(key);
  if (key >= FL_F + 1 && key <= FL_F + 12) return static_cast<WORD>(VK_F1 + key - FL_F - 1);
  // Keypad digits get codes apart from those of the main row: FL_KP + '7' becomes 0x60 + 7 = 0x67.
  if (key >= FL_KP + '0' && key <= FL_KP + '9') return static_cast<WORD>(0x60 + key - FL_KP - '0');
  switch (key) {
    case FL_Shift_L:
    case FL_Shift_R: return 0x10;
    case FL_Control_L:
    case FL_Control_R: return 0x11;
    case FL_Alt_L:
    case FL_Alt_R: return 0x12;
    case ';': return 0xBA;
    case '=': return 0xBB;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    case '`': return 0xC0;
    case '[': return 0xDB;
    case '\\': return 0xDC;
    case ']': return 0xDD;
    case '\'': return 0xDE;
    case ' ': return VK_SPACE;
    case FL_BackSpace: return VK_BACK;
    case FL_Tab: return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter: return VK_RETURN;
    case FL_Escape: return VK_ESCAPE;
    case FL_Page_Up: return VK_PRIOR;
    case FL_Page_Down: return VK_NEXT;
    case FL_End: return VK_END;
    case FL_Home: return VK_HOME;
    case FL_Left: return VK_LEFT;
    case FL_Up: return VK_UP;
    case FL_Right: return VK_RIGHT;
    case FL_Down: return VK_DOWN;
    case FL_Insert: return VK_INSERT;
    case FL_Delete: return VK_DELETE;
    default: return 0;
  }
}

TShiftState shiftOfEvent() {
  int state = Fl::event_state();
  TShiftState shift = 0;
  if (state & FL_SHIFT) shift |= ssShift;
  if (state & FL_CTRL) shift |= ssCtrl;
  if (state & FL_ALT) shift |= ssAlt;
  return shift;
}

// The low byte is the key, and the modifier flags are tested separately. Letters go to lower case
// because FLTK takes a capital in a shortcut to imply Shift: scCtrl with 'S' becomes FL_CTRL |
// 's'. Digits have the same code on both sides and pass unchanged.
int toolkitShortcut(TShortCut shortcut) {
  int key = shortcut & 0xFF;
  int value;
  if (key >= 'A' && key <= 'Z') {
    value = std::tolower(key);
  } else if (key >= VK_F1 && key < VK_F1 + 12) {
    value = FL_F + 1 + key - VK_F1;
  } else if (key == VK_INSERT) {
    value = FL_Insert;
  } else if (key == VK_DELETE) {
    value = FL_Delete;
  } else {
    value = key;
  }
  if (shortcut & scShift) value |= FL_SHIFT;
  if (shortcut & scCtrl) value |= FL_CTRL;
  if (shortcut & scAlt) value |= FL_ALT;
  return value;
}

// Leaves the redraw to the caller.
void applyLabelFont(Fl_Widget* widget, const TFont& font) {
  widget->labelfont(detail::Access::toolkitFace(font));
  widget->labelsize(font.pixelSize());
  widget->labelcolor(toolkitColor(font.Color()));
}

}  // namespace widgets
