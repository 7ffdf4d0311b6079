// A window of the application, as the class library's form: caption, border style and
// icons, colour, font (the starting font of the controls created on it), menu, place on
// the screen (Left/Top of the outer frame, screen-centred at each showing with
// poScreenCenter), client and outer size, KeyPreview with OnKeyDown, and the modal
// showing with its result.
//
// Keys reach a form in the class library's order (dispatchKey): first the shortcuts of
// its menu, then Enter for the focused button or else the Default button and Escape for
// the Cancel button, then, with KeyPreview, OnKeyDown, and only then the focused control.
// Every border style but bsSizeable fixes the size (the window cannot be resized or
// maximised; it can be minimised); BorderIcons are kept. Sizes follow a classic desktop
// frame: the outer size is the client size plus 4 pixels left, right and bottom, 23 at
// the top (frame and caption) and 19 for each row of the menu bar. A menu bar whose menus
// do not fit the width wraps onto further rows; when a change of the width or of the menu
// changes its rows, the outer height stays and the client area below it gives or takes
// the difference, as on the platform the forms were designed for. The place is kept by
// the layer itself, since a test display may have no window manager.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/component.h"
#include "platform/widgets/font.h"
#include "platform/widgets/glyph.h"

class Fl_Widget;
class Fl_Window;

namespace widgets {

class TApplication;
class TControl;
class TButton;
class TMainMenu;
namespace detail {
struct Access;
}

class TForm : public TComponent {
 public:
  static constexpr int kFrameSide = 4, kFrameTop = 23, kMenuHeight = 19;

  // The owner (the application object, or null) frees the form when it goes.
  explicit TForm(TComponent* owner);
  ~TForm() override;

  std::string Caption() const { return caption_; }
  void setCaption(const std::string& caption);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void setBorderStyle(TBorderStyle style);
  unsigned BorderIcons() const { return borderIcons_; }
  void setBorderIcons(unsigned icons);
  TColor Color() const { return color_; }
  void setColor(TColor color);
  TFont* Font() { return &font_; }
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on) { keyPreview_ = on; }
  TPosition Position() const { return position_; }
  void setPosition(TPosition position) { position_ = position; }
  int HelpContext() const { return helpContext_; }
  void setHelpContext(int context) { helpContext_ = context; }
  TMainMenu* Menu() const { return menu_; }
  void setMenu(TMainMenu* menu);
  void setIcon(const TPicture& icon);

  // The rows of the menu bar (0 without a menu). Titles are measured on a display only;
  // without one the menu bar keeps to one row.
  int MenuRows() const { return menuRows_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void setClientWidth(int width);
  void setClientHeight(int height);
  int Width() const;
  int Height() const;
  void setWidth(int width) { setClientWidth(width - 2 * kFrameSide); }
  void setHeight(int height);
  int Left() const;
  int Top() const;
  void setLeft(int left);
  void setTop(int top);

  // Shows the form and runs its own event loop until ModalResult is set (a button with a
  // modal result, Close, the window's close box) or the application is terminated; the
  // form is then hidden and the result returned. Without a display, mrCancel. Under a
  // test's modal driver (TApplication::setModalDriver) the driver acts in place of the user.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void setModalResult(TModalResult result) { modalResult_ = result; }
  bool Modal() const { return modal_; }
  // A modal form ends its showing with mrCancel; the main form ends the application;
  // another form is hidden.
  void Close();
  void Show();
  void Hide();
  bool Visible() const;

  TKeyEvent OnKeyDown;
  // The key as it reaches the form; true when the form used it up (the focused control
  // then does not see it).
  bool dispatchKey(WORD key, TShiftState shift);

  TControl* ActiveControl() const { return activeControl_; }

 private:
  friend struct detail::Access;
  bool windowShown() const;
  // The top of the client area in the toolkit window: below the menu bar's rows.
  int clientTop() const;
  void adoptWidget(Fl_Widget* widget);
  void forgetControl(TControl* control);
  void setActiveControl(TControl* control) { activeControl_ = control; }
  void menuChanged();
  // The menu bar laid out on the client width, the controls placed below it.
  void wrapMenuBar();
  // The owning application object, else this layer's one.
  TApplication* application() const;
  std::vector<TControl*> controls() const;
  // The visible Default (or, with cancel, Cancel) button, or null.
  TButton* dialogButton(bool cancel) const;
  void resizeWindow();
  void placeWindow();
  void applyBorder();

  Fl_Window* window_;
  Fl_Widget* menuBar_ = nullptr;
  std::string caption_, shownCaption_;
  TBorderStyle borderStyle_ = bsSizeable;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TColor color_ = clBtnFace;
  TFont font_;
  bool keyPreview_ = false;
  TPosition position_ = poDesigned;
  int helpContext_ = 0;
  TMainMenu* menu_ = nullptr;
  int menuRows_ = 0;
  int clientWidth_ = 200, clientHeight_ = 150;
  int left_ = 0, top_ = 0;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  TControl* activeControl_ = nullptr;
  void* iconImage_ = nullptr;
};

}  // namespace widgets
