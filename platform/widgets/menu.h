// A form's main menu: a tree of items with captions ("&" marks the accelerator letter, a
// caption "-" is a separator line), shortcut keys, help topics and click events. The form
// draws it as a menu bar once it is its Menu; IsShortCut is how the form's key dispatch
// finds the item of a shortcut.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/component.h"

namespace widgets {

class TForm;
class TMainMenu;
namespace detail {
struct Access;
}

class TMenuItem : public TComponent {
 public:
  // A new item at the end of parent's sub-items (parent owns it).
  explicit TMenuItem(TMenuItem* parent);
  ~TMenuItem() override;

  std::string Caption() const { return caption_; }
  void setCaption(const std::string& caption);
  TShortCut ShortCut() const { return shortCut_; }
  void setShortCut(TShortCut shortCut);
  int HelpContext() const { return helpContext_; }
  void setHelpContext(int context) { helpContext_ = context; }
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool IsLine() const { return caption_ == "-"; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_[index]; }
  TMenuItem* Parent() const { return parent_; }

  // Frees every sub-item.
  void Clear() { destroyComponents(); }

  TNotifyEvent OnClick;
  void Click();

 private:
  friend struct detail::Access;
  // The menu the item belongs to, told of every change.
  void setMenu(TMainMenu* menu) { menu_ = menu; }
  const std::string& shownCaption() const { return shownCaption_; }
  void changed();
  TMenuItem* parent_;
  TMainMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::string caption_, shownCaption_;
  TShortCut shortCut_ = 0;
  int helpContext_ = 0;
  bool enabled_ = true;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TForm* form);
  ~TMainMenu() override;

  // The root; the menu bar's menus are its sub-items.
  TMenuItem* Items() { return &root_; }
  // Clicks the enabled item with this shortcut; false when there is none.
  bool IsShortCut(TShortCut shortCut);

 private:
  friend struct detail::Access;
  void changed();

  TForm* form_;
  TMenuItem root_;
};

// The row (from 0) of each title of a menu bar width pixels wide whose titles take these
// widths (each with its 8-pixel margins on both sides), after a 6-pixel indent on every
// row: a title whose caption and left margin would cross the right edge starts the next
// row (its right margin alone may be cut), unless it is the first of its row (a title
// wider than the bar keeps a row of its own).
std::vector<int> wrapMenuTitles(const std::vector<int>& titleWidths, int width);

}  // namespace widgets
