/*
 * Keeps a control's place, font and colour in its own fields and copies them onto an FLTK widget
 * once a subclass hands one over through attach. The setters store first and stop there without a
 * widget; attach then applies what was stored by calling placeWidget, applyFont and applyColor.
 * The form is asked, through detail::Access, for the menu offset and whether its window is shown.
 */
#include "platform/widgets/control.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/form.h"

namespace widgets {

TControl::TControl(TForm* form) : TComponent(form), form_(form) {
  font_.assign(*form->Font());
  color_ = form->Color();
  // Installed after assign, so copying the form's font does not trigger it; later changes go to
  // applyFont once a widget exists.
  detail::Access::setOnFontChange(font_, [this] {
    if (widget_ != nullptr) applyFont();
  });
}

TControl::~TControl() {
  detail::Access::forgetControl(*form_, this);
  if (widget_ == nullptr) return;
  if (widget_->parent() != nullptr) widget_->parent()->remove(widget_);
  delete widget_;
}

void TControl::setBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  placeWidget();
}

void TControl::placeWidget() {
  if (widget_ == nullptr) return;
  widget_->resize(left_, top_ + detail::Access::clientTop(*form_), width_, height_);
  widget_->redraw();
  if (widget_->window() != nullptr) widget_->window()->redraw();
}

void TControl::setVisible(bool visible) {
  visible_ = visible;
  if (widget_ == nullptr) return;
  if (visible) {
    widget_->show();
  } else {
    widget_->hide();
  }
  if (widget_->window() != nullptr) widget_->window()->redraw();
}

void TControl::setColor(TColor color) {
  color_ = color;
  if (widget_ != nullptr) applyColor();
}

// Without a shown window the form's own record decides, which SetFocus writes in either case.
// contains() also accepts a focused child of the widget.
bool TControl::Focused() const {
  if (detail::Access::windowShown(*form_)) {
    const Fl_Widget* focus = Fl::focus();
    return widget_ != nullptr && focus != nullptr && widget_->contains(focus);
  }
  return form_->ActiveControl() == this;
}

void TControl::SetFocus() {
  detail::Access::setActiveControl(*form_, this);
  if (detail::Access::windowShown(*form_) && widget_ != nullptr) widget_->take_focus();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

TPoint TControl::ClientOrigin() const {
  return {form_->Left() + TForm::kFrameSide + left_ + clientInset(),
          form_->Top() + TForm::kFrameTop + detail::Access::clientTop(*form_) + top_ +
              clientInset()};
}

// applyFont and applyColor are virtual: called from a subclass's constructor body, this reaches
// that subclass's overrides, so whatever they use must be ready by then.
void TControl::attach(Fl_Widget* widget) {
  widget_ = widget;
  widget_->user_data(this);
  detail::Access::adoptWidget(*form_, widget_);
  placeWidget();
  applyFont();
  applyColor();
}

void TControl::applyFont() {
  applyLabelFont(widget_, font_);
  widget_->redraw();
}

void TControl::applyColor() {
  widget_->color(toolkitColor(color_));
  widget_->redraw();
}

void setSystemFont(TControl* control) {
  control->Font()->setName(kSystem);
  control->Font()->setHeight(-19);
}

}  // namespace widgets
