// Inside the layer only: its .cc files and its own tests include this, forms never do.
// The window classes keep their toolkit side private; this is the one way the layer's
// pieces (the toolkit widgets behind the controls, the key hook, the form that holds the
// controls) reach it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/widgets/application.h"
#include "platform/widgets/control.h"
#include "platform/widgets/font.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/string_grid.h"
#include "platform/widgets/timer.h"

// Forwards calls to private members of the window classes, which name this struct as a friend. It
// holds no state and adds no checks, so the preconditions are those of the member behind each
// function. Controls use it to reach their form (menu offset, focus record, adopting a widget),
// and the form uses it to place its controls and to register with the application object.
class Fl_Widget;
class Fl_Window;

namespace widgets::detail {

struct Access {
  static int toolkitFace(const TFont& font) { return font.toolkitFace(); }
  // Replaces any callback set before, so a font reports to one listener; TControl sets it in its
  // constructor.
  static void setOnFontChange(TFont& font, std::function<void()> onChange) {
    font.onChange_ = std::move(onChange);
  }

  // Null until the control's subclass has called attach.
  static Fl_Widget* widget(const TControl& control) { return control.widget_; }
  static void placeWidget(TControl& control) { control.placeWidget(); }
  static bool wantsReturn(const TControl& control) { return control.wantsReturn(); }

  static Fl_Window* window(const TForm& form) { return form.window_; }
  static bool windowShown(const TForm& form) { return form.windowShown(); }
  static int clientTop(const TForm& form) { return form.clientTop(); }
  static void adoptWidget(TForm& form, Fl_Widget* widget) { form.adoptWidget(widget); }
  // Called from ~TControl, so that the form drops its pointer to the active control before the
  // object is gone.
  static void forgetControl(TForm& form, TControl* control) { form.forgetControl(control); }
  static void setActiveControl(TForm& form, TControl* control) {
    form.setActiveControl(control);
  }
  // Rebuilds the form's menu bar from the item tree; does nothing for a form without a menu.
  static void menuChanged(TForm& form) { form.menuChanged(); }

  static void setMenu(TMenuItem& item, TMainMenu* menu) { item.setMenu(menu); }
  // The menu bar keeps the c_str() of this string in its entries, so the string must stay as it is
  // until the next rebuild.
  static const std::string& shownCaption(const TMenuItem& item) { return item.shownCaption(); }
  static void menuChanged(TMainMenu& menu) { menu.changed(); }

  static const std::string& shownCaption(const TLabel& label) { return label.shownCaption(); }
  static const std::string& shownText(const TRichEdit& edit) { return edit.shownText(); }

  static void paintGrid(TStringGrid& grid, bool whole) { grid.paint(whole); }
  static void pressGrid(TStringGrid& grid, TMouseButton button, TShiftState shift, int x,
                        int y) {
    grid.press(button, shift, x, y);
  }
  static bool moveGridByKey(TStringGrid& grid, WORD key) { return grid.moveByKey(key); }
  static constexpr int gridFrame() { return TStringGrid::kFrame; }

  static void tick(TTimer& timer) { timer.tick(); }

  static void hookKeys(TApplication& application) { application.hookKeys(); }
  static void addForm(TApplication& application, TForm* form) { application.addForm(form); }
  static void forgetForm(TApplication& application, TForm* form) {
    application.forgetForm(form);
  }
  static TForm* formOfWindow(const TApplication& application, const void* window) {
    return application.formOfWindow(window);
  }
};

}  // namespace widgets::detail
