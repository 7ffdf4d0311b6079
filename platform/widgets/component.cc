/*
 * Enters each component in its owner's list on construction and removes it on destruction, which
 * is what lets the owner's deletion loop reach an end.
 */
#include "platform/widgets/component.h"

#include <algorithm>

namespace widgets {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  destroyComponents();
  if (owner_ == nullptr) return;
  auto& list = owner_->components_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TComponent::destroyComponents() {
  while (!components_.empty()) delete components_.back();  // each removes itself
}

}  // namespace widgets
