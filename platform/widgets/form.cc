/*
 * Runs a form as an FLTK window: it builds the window and the menu bar, shows the form plainly or
 * modally, and offers keys to menu, buttons and handler in turn. The window object exists from the
 * constructor on, but Show and ShowModal put it on screen only after openDisplay succeeds. A menu
 * adds a strip above the client area, and clientTop carries that offset into the placing of
 * controls, the window size and Height. Close and the modal loop work together through
 * modalResult_.
 */
#include "platform/widgets/form.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_RGB_Image.H>

#include <algorithm>

#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/control.h"
#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/event_guard.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/display.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

// The close box. FLTK also calls this for an Escape that no control took, which must not
// close a form.
void windowClosed(Fl_Widget*, void* form) {
  if (Fl::event() == FL_CLOSE) static_cast<TForm*>(form)->Close();
}

void menuPicked(Fl_Widget*, void* item) {
  detail::guarded([item] { static_cast<TMenuItem*>(item)->Click(); });
}

// The menu bar of a form, rebuilt from the item tree whenever the tree changes.
class FormMenuBar : public Fl_Menu_Bar {
 public:
  FormMenuBar(int w, const TFont& font) : Fl_Menu_Bar(0, 0, w, TForm::kMenuHeight) {
    box(FL_FLAT_BOX);
    color(toolkitColor(clBtnFace));
    face_ = detail::Access::toolkitFace(font);
    textfont(face_);
    textsize(12);
  }
  // items_ is destroyed before the base class destructor runs, so the menu must let go of the
  // array first.
  ~FormMenuBar() override { menu(nullptr); }

  // The menu points straight into items_, so it is detached before the vector changes and attached
  // again only after the last push_back, which may still move the entries.
  void rebuild(TMenuItem* root) {
    menu(nullptr);
    items_.clear();
    addLevel(root);
    items_.push_back(Fl_Menu_Item{});
    menu(items_.data());
    redraw();
  }

 private:
  // Flattens the tree into FLTK's layout, where a sub-menu's entries follow it and a null-text
  // entry ends each level. File (Open, line, Exit) and Help become File, Open with a divider,
  // Exit, null, Help; rebuild adds the final null.
  void addLevel(TMenuItem* parent) {
    std::size_t first = items_.size();
    for (int i = 0; i < parent->Count(); ++i) {
      TMenuItem* item = parent->Items(i);
      if (item->IsLine()) {
        // A line is a flag on the entry above it, not an entry of its own; one at the start of a
        // level has nothing above it and is dropped.
        if (items_.size() > first) lastOfLevel(first)->flags |= FL_MENU_DIVIDER;
        continue;
      }
      Fl_Menu_Item entry{};
      entry.text = detail::Access::shownCaption(*item).c_str();
      entry.shortcut_ = item->ShortCut() != 0 ? toolkitShortcut(item->ShortCut()) : 0;
      entry.callback_ = menuPicked;
      entry.user_data_ = item;
      entry.flags = item->Enabled() ? 0 : FL_MENU_INACTIVE;
      entry.labelfont_ = static_cast<uchar>(face_);
      entry.labelsize_ = 12;
      if (item->Count() > 0) {
        entry.flags |= FL_SUBMENU;
        entry.callback_ = nullptr;
        items_.push_back(entry);
        addLevel(item);
        items_.push_back(Fl_Menu_Item{});
      } else {
        items_.push_back(entry);
      }
    }
  }

  // The last entry of the level that starts at first (skipping finished sub-menus).
  Fl_Menu_Item* lastOfLevel(std::size_t first) {
    Fl_Menu_Item* last = nullptr;
    for (std::size_t i = first; i < items_.size();) {
      last = &items_[i];
      if (last->flags & FL_SUBMENU) {
        // The sub-menu's own entry raises depth to 1 and its closing null brings it back to 0,
        // with nested ones counted in between, so i ends at the next entry of the starting level.
        int depth = 0;
        do {
          if (items_[i].text == nullptr) --depth;
          else if (items_[i].flags & FL_SUBMENU) ++depth;
          ++i;
        } while (depth > 0 && i < items_.size());
      } else {
        ++i;
      }
    }
    return last;
  }

  int face_;
  std::vector<Fl_Menu_Item> items_;
};

}  // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {
  // Building a window changes FLTK's current group, into which new widgets are put, so the
  // caller's group is saved and restored.
  Fl_Group* current = Fl_Group::current();
  window_ = new Fl_Double_Window(clientWidth_, clientHeight_);
  window_->end();
  Fl_Group::current(current);
  window_->callback(windowClosed, this);
  window_->color(toolkitColor(color_));
  window_->xclass("Tarvo");
  detail::Access::addForm(*Application(), this);
  applyBorder();
}

TForm::~TForm() {
  // The controls' destructors call forgetControl and take their widgets out of the window, so they
  // must run while form and window still exist.
  destroyComponents();
  if (auto* owner = dynamic_cast<TApplication*>(Owner())) detail::Access::forgetForm(*owner, this);
  detail::Access::forgetForm(*Application(), this);
  if (menuBar_ != nullptr) {
    window_->remove(menuBar_);
    delete menuBar_;
  }
  window_->hide();
  delete window_;
  delete static_cast<Fl_RGB_Image*>(iconImage_);
}

void TForm::setCaption(const std::string& caption) {
  caption_ = caption;
  shownCaption_ = shiftJisToUtf8(caption);
  // label() keeps the pointer without copying, so the converted text has to live in a member.
  window_->label(shownCaption_.c_str());
}

void TForm::setBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  applyBorder();
}

void TForm::setBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  applyBorder();
}

void TForm::setColor(TColor color) {
  color_ = color;
  window_->color(toolkitColor(color));
  window_->redraw();
}

void TForm::setMenu(TMainMenu* menu) {
  menu_ = menu;
  if (menu_ == nullptr && menuBar_ != nullptr) {
    window_->remove(menuBar_);
    delete menuBar_;
    menuBar_ = nullptr;
  }
  if (menu_ != nullptr && menuBar_ == nullptr) {
    menuBar_ = new FormMenuBar(clientWidth_, font_);
    window_->insert(*menuBar_, 0);
  }
  // menu_ is already set, so clientTop gives the new offset. When a menu appears, the controls
  // move down by kMenuHeight and the window grows as much, while the client height stays the same.
  menuChanged();
  for (TControl* control : controls()) detail::Access::placeWidget(*control);
  resizeWindow();
}

void TForm::menuChanged() {
  if (menu_ != nullptr && menuBar_ != nullptr) {
    static_cast<FormMenuBar*>(menuBar_)->rebuild(menu_->Items());
  }
}

void TForm::setIcon(const TPicture& icon) {
  delete static_cast<Fl_RGB_Image*>(iconImage_);
  auto* image = new Fl_RGB_Image(icon.rgba().data(), icon.Width(), icon.Height(), 4);
  iconImage_ = image;
  window_->icon(image);
}

void TForm::setClientWidth(int width) {
  clientWidth_ = width;
  resizeWindow();
}

void TForm::setClientHeight(int height) {
  clientHeight_ = height;
  resizeWindow();
}

int TForm::Width() const { return clientWidth_ + 2 * kFrameSide; }

int TForm::Height() const { return clientHeight_ + clientTop() + kFrameTop + kFrameSide; }

// The inverse of Height: the menu strip and the frame are taken off, and the rest becomes the
// client height.
void TForm::setHeight(int height) {
  setClientHeight(height - clientTop() - kFrameTop - kFrameSide);
}

// A shown window may have been moved by the user, so its real place counts. FLTK gives the place
// inside the frame, hence the subtraction.
int TForm::Left() const { return windowShown() ? window_->x() - kFrameSide : left_; }

int TForm::Top() const { return windowShown() ? window_->y() - kFrameTop : top_; }

void TForm::setLeft(int left) {
  left_ = left;
  if (windowShown()) window_->position(left_ + kFrameSide, Top() + kFrameTop);
}

void TForm::setTop(int top) {
  top_ = top;
  if (windowShown()) window_->position(Left() + kFrameSide, top_ + kFrameTop);
}

// Returns mrCancel when no result was set: without a display, after the window was hidden or the
// application terminated, or when a driver left none. While modal_ is set, Close records a result
// and leaves the hiding to this method.
TModalResult TForm::ShowModal() {
  modalResult_ = mrNone;
  modal_ = true;
  if (const TApplication::ModalDriver& driver = TApplication::modalDriver()) {
    detail::guarded([&] { driver(*this); });
  } else if (openDisplay()) {
    detail::Access::hookKeys(*Application());
    placeWindow();
    window_->set_modal();
    window_->show();
    if (activeControl_ != nullptr) activeControl_->SetFocus();
    while (modalResult_ == mrNone && !application()->Terminated() && windowShown()) {
      // Guarded step by step, so that a std::exception from one handler is reported and the loop
      // goes on.
      detail::guarded([] { Fl::wait(kLoopStep); });
    }
    window_->hide();
    window_->set_non_modal();
  }
  modal_ = false;
  TModalResult result = modalResult_ != mrNone ? modalResult_ : mrCancel;
  modalResult_ = mrNone;
  return result;
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (application()->MainForm() == this) application()->Terminate();
  Hide();
}

void TForm::Show() {
  if (!openDisplay()) return;
  detail::Access::hookKeys(*Application());
  placeWindow();
  window_->show();
  if (activeControl_ != nullptr) activeControl_->SetFocus();
}

void TForm::Hide() {
  if (windowShown()) {
    // Saved before hiding, since Left and Top fall back to these fields once the window is no
    // longer shown.
    left_ = Left();
    top_ = Top();
  }
  window_->hide();
}

bool TForm::Visible() const { return windowShown(); }

// True means the key is used up. Menu shortcuts come first, then Enter and Escape without
// modifiers for the buttons, then OnKeyDown if key preview is on.
bool TForm::dispatchKey(WORD key, TShiftState shift) {
  if (menu_ != nullptr && menu_->IsShortCut(ShortCut(key, shift))) return true;
  if ((shift & (ssCtrl | ssAlt | ssShift)) == 0 && (key == VK_RETURN || key == VK_ESCAPE)) {
    TControl* focused = nullptr;
    for (TControl* control : controls()) {
      if (control->Focused()) focused = control;
    }
    TButton* button = nullptr;
    if (key == VK_ESCAPE) {
      button = dialogButton(true);
    } else if (focused == nullptr || !detail::Access::wantsReturn(*focused)) {
      // A focused visible button takes Enter ahead of the Default one. For a control that wants
      // Enter itself this branch is skipped and button stays null, so the key goes on.
      button = dynamic_cast<TButton*>(focused);
      if (button == nullptr || !button->Visible()) button = dialogButton(false);
    }
    if (button != nullptr) {
      button->Click();
      return true;
    }
  }
  if (keyPreview_ && OnKeyDown) {
    WORD left = key;
    OnKeyDown(this, left, shift);
    if (left == 0) return true;
  }
  return false;
}

TApplication* TForm::application() const {
  auto* owner = dynamic_cast<TApplication*>(Owner());
  return owner != nullptr ? owner : Application();
}

bool TForm::windowShown() const { return window_->shown() && window_->visible(); }

int TForm::clientTop() const { return menu_ != nullptr ? kMenuHeight : 0; }

void TForm::adoptWidget(Fl_Widget* widget) { window_->add(widget); }

void TForm::forgetControl(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
}

std::vector<TControl*> TForm::controls() const {
  std::vector<TControl*> list;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TControl*>(Components(i))) list.push_back(control);
  }
  return list;
}

TButton* TForm::dialogButton(bool cancel) const {
  for (TControl* control : controls()) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button == nullptr || !button->Visible()) continue;
    if (cancel ? button->Cancel() : button->Default()) return button;
  }
  return nullptr;
}

void TForm::resizeWindow() {
  window_->size(clientWidth_, clientTop() + clientHeight_);
  if (menuBar_ != nullptr) menuBar_->size(clientWidth_, kMenuHeight);
  // A fixed-size form's limits are its current size, so they are renewed after each resize.
  applyBorder();
}

void TForm::placeWindow() {
  TPoint screen = screenSize();
  // Centring is redone at each showing: a screen 1024 wide and a Width() of 624 give left_ = 200.
  // Without a screen size the stored place is used.
  if (position_ == poScreenCenter && screen.x > 0) {
    left_ = (screen.x - Width()) / 2;
    top_ = (screen.y - Height()) / 2;
  }
  window_->position(left_ + kFrameSide, top_ + kFrameTop);
}

void TForm::applyBorder() {
  int w = clientWidth_, h = clientTop() + clientHeight_;
  if (borderStyle_ == bsSizeable) {
    window_->size_range(1, 1);
  } else {
    window_->size_range(w, h, w, h);
  }
}

}  // namespace widgets
