// The ownership tree of the window classes: a component frees every component it owns,
// the last created first, when it goes. The application object owns the forms, a form
// its controls, menus and timers, a menu item its sub-items.
#pragma once

#include <vector>

#include "platform/widgets/types.h"

namespace widgets {

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_[index]; }

 protected:
  // Frees the owned components now; an owner whose destructor must outlive them (a form
  // with its window) calls it first.
  void destroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace widgets
