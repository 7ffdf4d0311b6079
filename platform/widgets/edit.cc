/*
 * Wraps an FLTK input field as a one-line edit. The widget holds the only copy of the text, in
 * UTF-8, and Text and setText convert at each call. The constructor attaches the widget before it
 * sets colour or size, since the overrides here rely on it.
 */
#include "platform/widgets/edit.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

class EditBox : public Fl_Input {
 public:
  EditBox() : Fl_Input(0, 0, 121, 21) {}

  int handle(int event) override {
    int used = Fl_Input::handle(event);
    // An arrow key the edit cannot use (Left at the start, Up, ...) would go on to FLTK's
    // navigation and move the focus to the next widget; the class library's edit keeps it.
    if (event == FL_KEYBOARD && !used && isArrow(Fl::event_key())) return 1;
    auto* edit = static_cast<TEdit*>(user_data());
    // After a mouse press the click decides the cursor's place, which must not be overridden.
    // Otherwise the cursor goes to the end, with the mark at 0 to select everything if AutoSelect
    // is on.
    if (event == FL_FOCUS && Fl::event() != FL_PUSH) {
      if (edit->AutoSelect()) {
        position(size(), 0);
      } else {
        position(size());
      }
    }
    return used;
  }

 private:
  static bool isArrow(int key) {
    return key == FL_Left || key == FL_Right || key == FL_Up || key == FL_Down;
  }
};

}  // namespace

TEdit::TEdit(TForm* form) : TControl(form) {
  auto* box = new EditBox;
  box->when(FL_WHEN_NEVER);
  attach(box);
  setColor(clWindow);
  setBounds(0, 0, 121, 21);
  // setBounds has just made the height 21; with AutoSize on it follows the font again, for example
  // 12 + 8 = 20.
  fitHeight();
}

TEdit::~TEdit() = default;

std::string TEdit::Text() const {
  return utf8ToShiftJis(static_cast<Fl_Input*>(widget())->value());
}

void TEdit::setText(const std::string& text) {
  static_cast<Fl_Input*>(widget())->value(shiftJisToUtf8(text).c_str());
}

void TEdit::setBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  widget()->box(style == bsNone ? FL_FLAT_BOX : FL_DOWN_BOX);
  widget()->redraw();
}

void TEdit::setAutoSize(bool on) {
  autoSize_ = on;
  fitHeight();
}

void TEdit::applyFont() {
  auto* input = static_cast<Fl_Input*>(widget());
  input->textfont(detail::Access::toolkitFace(*Font()));
  input->textsize(Font()->pixelSize());
  input->textcolor(toolkitColor(Font()->Color()));
  input->redraw();
  fitHeight();
}

void TEdit::applyColor() {
  widget()->color(toolkitColor(Color()));
  widget()->redraw();
}

// setHeight moves the widget without touching the font, so the call from applyFont cannot loop.
void TEdit::fitHeight() {
  if (autoSize_) setHeight(Font()->pixelSize() + 8);
}

}  // namespace widgets
