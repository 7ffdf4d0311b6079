/*
 * Puts FLTK push buttons behind the form's control interface: the toolkit callback finds the
 * control through the widget's user data and calls Click, while setters store their value and then
 * update and redraw the widget.
 */
#include "platform/widgets/button.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_RGB_Image.H>

#include "platform/widgets/detail/event_guard.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

void clicked(Fl_Widget* widget, void*) {
  detail::guarded([widget] { static_cast<TControl*>(widget->user_data())->Click(); });
}

}  // namespace

TButton::TButton(TForm* form) : TControl(form) {
  auto* button = new Fl_Button(0, 0, 75, 25);
  button->callback(clicked);
  button->box(FL_UP_BOX);
  attach(button);
  setBounds(0, 0, 75, 25);
}

TButton::~TButton() = default;

void TButton::setCaption(const std::string& caption) {
  caption_ = caption;
  // FLTK's label() keeps only the pointer, so the converted text must live in a member.
  shownCaption_ = shiftJisToUtf8(caption);
  widget()->label(shownCaption_.c_str());
  widget()->redraw();
}

void TButton::setDefault(bool on) {
  default_ = on;
  // The default button is drawn with the darker frame of the desktop's default button.
  widget()->box(on ? FL_BORDER_BOX : FL_UP_BOX);
  widget()->redraw();
}

void TButton::Click() {
  // Set before the handler runs, so the handler can still replace the result.
  if (Parent() != nullptr && modalResult_ != mrNone) Parent()->setModalResult(modalResult_);
  TControl::Click();
}

void TButton::applyColor() {
  widget()->color(toolkitColor(clBtnFace));
  widget()->redraw();
}

TBitBtn::TBitBtn(TForm* form) : TButton(form) {}

TBitBtn::~TBitBtn() {
  widget()->image(nullptr);
  delete static_cast<Fl_RGB_Image*>(image_);
}

void TBitBtn::setGlyph(const TPicture& glyph) {
  glyph_ = glyph;
  // Detached before deletion so that the widget never points at a freed image.
  widget()->image(nullptr);
  delete static_cast<Fl_RGB_Image*>(image_);
  image_ = nullptr;
  if (!glyph_.Empty()) {
    // The image refers to these pixels without copying them, hence the use of the member rather
    // than the argument.
    image_ = new Fl_RGB_Image(glyph_.rgba().data(), glyph_.Width(), glyph_.Height(), 4);
    widget()->image(static_cast<Fl_RGB_Image*>(image_));
  }
  applyLayout();
}

void TBitBtn::setLayout(TButtonLayout layout) {
  layout_ = layout;
  applyLayout();
}

void TBitBtn::applyLayout() {
  widget()->align(layout_ == blGlyphTop ? (FL_ALIGN_CENTER | FL_ALIGN_IMAGE_OVER_TEXT)
                                        : (FL_ALIGN_CENTER | FL_ALIGN_IMAGE_NEXT_TO_TEXT));
  widget()->redraw();
}

}  // namespace widgets
