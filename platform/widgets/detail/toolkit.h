// Inside the layer only: the bridges between the layer's values and FLTK's.
#pragma once

#include <FL/Enumerations.H>

#include "platform/widgets/font.h"
#include "platform/widgets/types.h"

class Fl_Widget;

namespace widgets {

// The longest wait of an event loop for the next event. A timeout handler that ends a loop
// (Close, Terminate) is followed by no event, and FLTK would wait for one for ever.
inline constexpr double kLoopStep = 0.1;

Fl_Color toolkitColor(TColor color);
// The Windows virtual-key code of FLTK's current key event, 0 for keys without one.
WORD keyOfEvent();
TShiftState shiftOfEvent();
// FLTK's shortcut value for a shortcut, for the text a menu shows beside its item.
int toolkitShortcut(TShortCut shortcut);
void applyLabelFont(Fl_Widget* widget, const TFont& font);

}  // namespace widgets
