/*
 * Wraps an engraved FLTK box as a form control, initially 50 by 50 pixels.
 */
#include "platform/widgets/bevel.h"

#include <FL/Fl_Box.H>

namespace widgets {

TBevel::TBevel(TForm* form) : TControl(form) {
  auto* frame = new Fl_Box(FL_ENGRAVED_FRAME, 0, 0, 50, 50, nullptr);
  attach(frame);
  setBounds(0, 0, 50, 50);
}

TBevel::~TBevel() = default;

}  // namespace widgets
