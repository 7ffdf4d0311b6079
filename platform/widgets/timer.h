// A timer of a form: OnTimer every Interval milliseconds while Enabled, on the event loop
// (also while a modal form runs its own). Freeing the timer (with its form) removes its
// toolkit timeout, so none outlives the code of a library.
#pragma once

#include "platform/widgets/component.h"

namespace widgets {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);

  TNotifyEvent OnTimer;
  // Inside the layer: one tick.
  void tick();

 private:
  void restart();
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace widgets
