/*
 * Keeps a form's state in its own fields and pushes it to an FLTK window, so sizes, menu and place
 * can be set before anything is shown. The toolkit window holds the menu bar's rows with the
 * client area below them, and both the window's height and the controls' places depend on
 * menuRows_. Changes of size or menu therefore pass through wrapMenuBar, which lays out the
 * titles, corrects clientHeight_ and places the controls again. A modal showing is ended through
 * modalResult_: buttons and Close only set it, and the loop in ShowModal sees it and hides the
 * window.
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

// The menu bar of a form, rebuilt from the item tree whenever the tree changes. As on the
// platform the forms were designed for, the menus that do not fit the form's width wrap
// onto further rows, each kMenuHeight high: every row is a toolkit menu bar of its own
// that holds the menus of that row with their items.
class FormMenuBar : public Fl_Group {
 public:
  FormMenuBar(int w, const TFont& font) : Fl_Group(0, 0, w, TForm::kMenuHeight) {
    // A new Fl_Group makes itself the current group; end() keeps widgets created later from
    // landing in the menu bar.
    end();
    box(FL_FLAT_BOX);
    color(toolkitColor(clBtnFace));
    resizable(nullptr);
    face_ = detail::Access::toolkitFace(font);
  }
  // The bars must go here: members are destroyed before the Fl_Group base deletes its children,
  // and the bars point into rowItems_.
  ~FormMenuBar() override { clearRows(); }

  void rebuild(TMenuItem* root) {
    // Without bars, children() is 0, so layout cannot take its early return and keep entries of
    // the old tree.
    clearRows();
    menus_.clear();
    rowOf_.clear();
    for (int i = 0; i < root->Count(); ++i) {
      TMenuItem* item = root->Items(i);
      if (item->IsLine()) continue;
      std::vector<Fl_Menu_Item> menu;
      menu.push_back(entryOf(item));
      if (item->Count() > 0) {
        addLevel(menu, item);
        // An entry without text ends a sub-menu. A menu with two plain items thus takes four
        // entries: title, two items, end mark.
        menu.push_back(Fl_Menu_Item{});
      }
      menus_.push_back(std::move(menu));
    }
    layout(w());
  }

  // Lays the menus out on rows of width pixels; returns the rows taken (at least one).
  int layout(int width) {
    std::vector<int> widths;
    for (const auto& menu : menus_) widths.push_back(titleWidth(menu.front()));
    std::vector<int> rowOf = wrapMenuTitles(widths, width);
    // Takes the last menu's row as the highest: rows 0, 0, 1 give two rows.
    int rows = rowOf.empty() ? 1 : rowOf.back() + 1;
    if (children() > 0 && rowOf == rowOf_ && width == w()) return rows;
    rowOf_ = rowOf;
    clearRows();
    // A toolkit bar keeps the pointer given to menu() and copies nothing, so its entries live in
    // this member. Each row must be complete, end mark included, before data() is taken, and must
    // not grow while its bar stands.
    rowItems_.assign(static_cast<std::size_t>(rows), {});
    for (std::size_t i = 0; i < menus_.size(); ++i) {
      auto& items = rowItems_[static_cast<std::size_t>(rowOf[i])];
      items.insert(items.end(), menus_[i].begin(), menus_[i].end());
    }
    Fl_Widget::resize(0, 0, width, rows * TForm::kMenuHeight);
    begin();
    for (int row = 0; row < rows; ++row) {
      auto& items = rowItems_[static_cast<std::size_t>(row)];
      items.push_back(Fl_Menu_Item{});
      auto* bar = new Fl_Menu_Bar(0, row * TForm::kMenuHeight, width, TForm::kMenuHeight);
      bar->box(FL_FLAT_BOX);
      bar->color(toolkitColor(clBtnFace));
      bar->textfont(face_);
      bar->textsize(kTextSize);
      bar->menu(items.data());
    }
    end();
    redraw();
    return rows;
  }

 private:
  static constexpr int kTextSize = 12;

  Fl_Menu_Item entryOf(TMenuItem* item) const {
    Fl_Menu_Item entry{};
    // The text is borrowed from the item, so a changed caption or a freed item needs a rebuild
    // before the bar is used again.
    entry.text = detail::Access::shownCaption(*item).c_str();
    entry.shortcut_ = item->ShortCut() != 0 ? toolkitShortcut(item->ShortCut()) : 0;
    // A title with sub-items only opens its menu; an entry without any runs the item's Click.
    entry.callback_ = item->Count() > 0 ? nullptr : menuPicked;
    entry.user_data_ = item;
    entry.flags = (item->Enabled() ? 0 : FL_MENU_INACTIVE) | (item->Count() > 0 ? FL_SUBMENU : 0);
    entry.labelfont_ = static_cast<uchar>(face_);
    entry.labelsize_ = kTextSize;
    return entry;
  }

  // Appends the items of parent in FLTK's flat form, each sub-menu followed by its own end mark.
  // The end mark of this level is left to the caller.
  void addLevel(std::vector<Fl_Menu_Item>& items, TMenuItem* parent) const {
    std::size_t first = items.size();
    for (int i = 0; i < parent->Count(); ++i) {
      TMenuItem* item = parent->Items(i);
      if (item->IsLine()) {
        // FLTK has no separator entry, only a flag that draws a line below an entry. Open, line,
        // Exit becomes two entries with the flag on Open; a line at the start of a level has no
        // entry before it and is dropped.
        if (items.size() > first) lastOfLevel(items, first)->flags |= FL_MENU_DIVIDER;
        continue;
      }
      items.push_back(entryOf(item));
      if (item->Count() > 0) {
        addLevel(items, item);
        items.push_back(Fl_Menu_Item{});
      }
    }
  }

  // The last entry of the level that starts at first (skipping finished sub-menus).
  static Fl_Menu_Item* lastOfLevel(std::vector<Fl_Menu_Item>& items, std::size_t first) {
    Fl_Menu_Item* last = nullptr;
    for (std::size_t i = first; i < items.size();) {
      last = &items[i];
      if (last->flags & FL_SUBMENU) {
        // Steps over a whole sub-menu: its title raises depth to 1, nested titles raise it
        // further, and each end mark lowers it. For A, B (sub-menu), B1, end mark, the walk goes
        // from B past the end mark and returns B, not B1.
        int depth = 0;
        do {
          if (items[i].text == nullptr) --depth;
          else if (items[i].flags & FL_SUBMENU) ++depth;
          ++i;
        } while (depth > 0 && i < items.size());
      } else {
        ++i;
      }
    }
    return last;
  }

  // The width the toolkit's menu bar gives a title (its text and 16 pixels). Text can be
  // measured only on a display; without one nothing is shown, and every title counts as 0.
  static int titleWidth(const Fl_Menu_Item& title) {
    if (!displayOpen()) return 0;
    return title.measure(nullptr, nullptr) + 16;
  }

  void clearRows() {
    while (children() > 0) {
      auto* bar = static_cast<Fl_Menu_Bar*>(child(0));
      remove(bar);
      // The bar lets go of the entries before it is deleted; rowItems_ may be cleared only once no
      // bar points into it.
      bar->menu(nullptr);
      delete bar;
    }
    rowItems_.clear();
  }

  int face_;
  // Layout copies from here, so a new width needs no walk through the item tree.
  std::vector<std::vector<Fl_Menu_Item>> menus_;  // per menu: its title, then its items
  std::vector<std::vector<Fl_Menu_Item>> rowItems_;
  std::vector<int> rowOf_;  // the row of each menu in the bars that stand
};

}  // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {
  // Creating a window makes it FLTK's current group. The previous one is put back, so that
  // creating a form does not redirect widgets the caller is building.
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
  // The controls must go while window_ and the form's fields still exist; the base destructor
  // would free them too late.
  destroyComponents();
  // The owner may be another application object than Application(), where the constructor
  // registered the form, so both are told.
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
  // FLTK keeps the label's pointer, so the converted text has to live as long as the window;
  // caption_ keeps the Shift-JIS bytes for Caption().
  shownCaption_ = shiftJisToUtf8(caption);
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
    // menu_ is already null, so clientTop() is 0 and the controls move up into the place of the
    // bar.
    for (TControl* control : controls()) detail::Access::placeWidget(*control);
  }
  if (menu_ != nullptr && menuBar_ == nullptr) {
    menuBar_ = new FormMenuBar(clientWidth_, font_);
    window_->insert(*menuBar_, 0);
  }
  // With the row count at 0, wrapMenuBar treats the rows as new and leaves clientHeight_ alone, so
  // the window grows instead: a client height of 150 with one row makes it 169 high.
  menuRows_ = 0;
  menuChanged();
  resizeWindow();
}

void TForm::menuChanged() {
  if (menu_ == nullptr || menuBar_ == nullptr) return;
  static_cast<FormMenuBar*>(menuBar_)->rebuild(menu_->Items());
  wrapMenuBar();
}

void TForm::wrapMenuBar() {
  if (menu_ == nullptr || menuBar_ == nullptr) {
    menuRows_ = 0;
    return;
  }
  int before = menuRows_;
  menuRows_ = static_cast<FormMenuBar*>(menuBar_)->layout(clientWidth_);
  // Rows gained are taken from the client area: going from one row to two turns 150 into 150 - 19
  // = 131, and the window stays 169 high. The height stops at 0.
  if (before > 0) clientHeight_ = std::max(0, clientHeight_ - (menuRows_ - before) * kMenuHeight);
  for (TControl* control : controls()) detail::Access::placeWidget(*control);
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

// Counts the menu rows laid out so far; a menu set afterwards adds its rows to the outer height.
// With one row, 196 gives a client height of 196 - 19 - 23 - 4 = 150.
void TForm::setHeight(int height) {
  setClientHeight(height - clientTop() - kFrameTop - kFrameSide);
}

// A shown window is asked for its place, since the user may have moved it; otherwise the stored
// place counts.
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

TModalResult TForm::ShowModal() {
  modalResult_ = mrNone;
  // Set before the driver or the loop runs, because Close then sets the result instead of hiding
  // the form or ending the application.
  modal_ = true;
  if (const TApplication::ModalDriver& driver = TApplication::modalDriver()) {
    detail::guarded([&] { driver(*this); });
  } else if (openDisplay()) {
    detail::Access::hookKeys(*Application());
    placeWindow();
    // FLTK needs the modal state before show(); it is taken back after the loop so that a later
    // Show is not modal.
    window_->set_modal();
    window_->show();
    if (activeControl_ != nullptr) activeControl_->SetFocus();
    while (modalResult_ == mrNone && !application()->Terminated() && windowShown()) {
      // An exception from a handler is reported and the loop goes on. The bounded wait lets the
      // conditions above be checked again even when no event follows.
      detail::guarded([] { Fl::wait(kLoopStep); });
    }
    window_->hide();
    window_->set_non_modal();
  }
  modal_ = false;
  // No result means cancel: no display, application terminated, window gone, or a driver that set
  // nothing. The field is then cleared, so callers must use the returned value.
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
    // The place has to be read before hide(), after which Left() and Top() return the stored
    // values.
    left_ = Left();
    top_ = Top();
  }
  window_->hide();
}

bool TForm::Visible() const { return windowShown(); }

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
      button = dynamic_cast<TButton*>(focused);
      if (button == nullptr || !button->Visible()) button = dialogButton(false);
    }
    if (button != nullptr) {
      button->Click();
      return true;
    }
  }
  if (keyPreview_ && OnKeyDown) {
    // The handler works on a copy of the key and sets it to 0 to use the key up.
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

int TForm::clientTop() const { return menu_ != nullptr ? menuRows_ * kMenuHeight : 0; }

void TForm::adoptWidget(Fl_Widget* widget) { window_->add(widget); }

void TForm::forgetControl(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
}

// Menus and timers are owned by the form too; the cast leaves them out.
std::vector<TControl*> TForm::controls() const {
  std::vector<TControl*> list;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TControl*>(Components(i))) list.push_back(control);
  }
  return list;
}

// With several matching buttons, the first in component order is taken.
TButton* TForm::dialogButton(bool cancel) const {
  for (TControl* control : controls()) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button == nullptr || !button->Visible()) continue;
    if (cancel ? button->Cancel() : button->Default()) return button;
  }
  return nullptr;
}

void TForm::resizeWindow() {
  // Must come first: it can change both menuRows_ and clientHeight_, which the window's size is
  // computed from.
  wrapMenuBar();
  window_->size(clientWidth_, clientTop() + clientHeight_);
  applyBorder();
}

void TForm::placeWindow() {
  TPoint screen = screenSize();
  if (position_ == poScreenCenter && screen.x > 0) {
    // On a screen 1024 wide, a client width of 200 gives an outer width of 208, left_ = 408 and
    // the toolkit window at 412. This overwrites the stored place.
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
    // Equal minimum and maximum fix the size, so this has to run again after each change of size,
    // or the window would be held to the old one.
    window_->size_range(w, h, w, h);
  }
}

}  // namespace widgets
