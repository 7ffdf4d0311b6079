// A control on a form: its place and size in the form's client area (pixels), its font,
// colour, visibility, help topic and click event, and the keyboard focus. A control is
// owned by the form it is created on and keeps its state without a display, so form logic
// runs and can be tested without one.
#pragma once

#include <string>

#include "platform/widgets/component.h"
#include "platform/widgets/font.h"

class Fl_Widget;

namespace widgets {

class TForm;
namespace detail {
struct Access;
}

class TControl : public TComponent {
 public:
  explicit TControl(TForm* form);
  ~TControl() override;

  TForm* Parent() const { return form_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void setLeft(int left) { setBounds(left, top_, width_, height_); }
  void setTop(int top) { setBounds(left_, top, width_, height_); }
  void setWidth(int width) { setBounds(left_, top_, width, height_); }
  void setHeight(int height) { setBounds(left_, top_, width_, height); }
  void setBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void setVisible(bool visible);
  TColor Color() const { return color_; }
  void setColor(TColor color);
  TFont* Font() { return &font_; }
  int HelpContext() const { return helpContext_; }
  void setHelpContext(int context) { helpContext_ = context; }

  // The control has the keyboard focus (within its form while no window is shown).
  bool Focused() const;
  void SetFocus();

  TNotifyEvent OnClick;
  // What a click of the user does.
  virtual void Click();

  // The screen position of the control's client area (inside its frame), as the class
  // library's ClientOrigin; from the form's place while no window is shown.
  TPoint ClientOrigin() const;

 protected:
  // The subclass hands over its toolkit widget once, in its constructor.
  void attach(Fl_Widget* widget);
  Fl_Widget* widget() const { return widget_; }
  virtual void applyFont();
  virtual void applyColor();
  // Whether Enter is the control's own key (not the Default button's).
  virtual bool wantsReturn() const { return false; }
  // The width of the frame around the client area.
  virtual int clientInset() const { return 0; }

 private:
  friend struct detail::Access;
  // Places the widget after a change of the form's menu.
  void placeWidget();

  TForm* form_;
  Fl_Widget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  TColor color_ = clBtnFace;
  TFont font_;
  int helpContext_ = 0;
};

// The font of most of the forms' controls: kSystem, 19 pixels high.
void setSystemFont(TControl* control);

}  // namespace widgets
