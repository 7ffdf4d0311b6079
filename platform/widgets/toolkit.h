// Inside the layer only: the bridges between the layer's values and FLTK's.
#pragma once

#include <FL/Enumerations.H>

#include "platform/widgets/font.h"
#include "platform/widgets/types.h"

class Fl_Widget;

namespace widgets {

Fl_Color toolkitColor(TColor color);
// The Windows virtual-key code of FLTK's current key event, 0 for keys without one.
WORD keyOfEvent();
TShiftState shiftOfEvent();
// FLTK's shortcut value for a shortcut, for the text a menu shows beside its item.
int toolkitShortcut(TShortCut shortcut);
void applyLabelFont(Fl_Widget* widget, const TFont& font);

}  // namespace widgets
