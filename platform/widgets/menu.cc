/*
 * Keeps a form's tree of menu items, runs the item of a shortcut key and lays out bar titles in
 * rows. Items enter their parent's list when built and leave it when destroyed. Changes travel
 * through menu_ to the TMainMenu, which tells the form only while it is the form's current menu.
 */
#include "platform/widgets/menu.h"

#include <algorithm>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/form.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

// Searches depth first, so the earliest match wins. A disabled item hides its whole subtree, and
// an item with sub-items is not matched by its own shortcut.
TMenuItem* findShortCut(TMenuItem* item, TShortCut shortCut) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* child = item->Items(i);
    if (!child->Enabled()) continue;
    if (child->Count() > 0) {
      if (TMenuItem* found = findShortCut(child, shortCut)) return found;
    } else if (child->ShortCut() == shortCut && !child->IsLine()) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

TMenuItem::TMenuItem(TMenuItem* parent) : TComponent(parent), parent_(parent) {
  if (parent_ == nullptr) return;
  parent_->items_.push_back(this);
  menu_ = parent_->menu_;
  changed();
}

TMenuItem::~TMenuItem() {
  // Sub-items go while items_ still exists, because each erases itself from it.
  destroyComponents();
  if (parent_ == nullptr) return;
  auto& list = parent_->items_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  parent_->changed();
}

void TMenuItem::setCaption(const std::string& caption) {
  caption_ = caption;
  shownCaption_ = shiftJisToUtf8(caption);
  changed();
}

void TMenuItem::setShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  changed();
}

void TMenuItem::setEnabled(bool on) {
  enabled_ = on;
  changed();
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

void TMenuItem::changed() {
  if (menu_ != nullptr) detail::Access::menuChanged(*menu_);
}

TMainMenu::TMainMenu(TForm* form) : TComponent(form), form_(form), root_(nullptr) {
  detail::Access::setMenu(root_, this);
}

TMainMenu::~TMainMenu() {
  if (form_->Menu() == this) form_->setMenu(nullptr);
  root_.Clear();
}

bool TMainMenu::IsShortCut(TShortCut shortCut) {
  // 0 is the default of items without a shortcut, so it would match the first such leaf.
  if (shortCut == 0) return false;
  TMenuItem* item = findShortCut(&root_, shortCut);
  if (item == nullptr) return false;
  item->Click();
  return true;
}

std::vector<int> wrapMenuTitles(const std::vector<int>& titleWidths, int width) {
  constexpr int kIndent = 6, kRightMargin = 8;
  std::vector<int> rows;
  int row = 0, x = kIndent;
  for (int titleWidth : titleWidths) {
    // Widths {100, 40} in a bar of 50: the first stays at x 6; the second gives 106 + 40 - 8 = 138
    // and moves to row 1.
    if (x > kIndent && x + titleWidth - kRightMargin > width) {
      ++row;
      x = kIndent;
    }
    rows.push_back(row);
    x += titleWidth;
  }
  return rows;
}

void TMainMenu::changed() {
  if (form_->Menu() == this) detail::Access::menuChanged(*form_);
}

}  // namespace widgets
