// A timer of a form: OnTimer every Interval milliseconds while Enabled, on the event loop
// (also while a modal form runs its own). Freeing the timer (with its form) removes its
// toolkit timeout, so none outlives the code of a library.
#pragma once

#include "platform/widgets/component.h"

namespace widgets {
namespace detail {
struct Access;
}

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);

  // Runs at each tick, but never inside itself: a tick that comes while the handler still
  // runs (it shows a modal form, say) is skipped.
  TNotifyEvent OnTimer;

 private:
  friend struct detail::Access;
  void tick();
  void restart();
  bool enabled_ = true;
  int interval_ = 1000;
  bool running_ = false;
  // Set while OnTimer runs: tells tick that the handler freed the timer.
  bool* freed_ = nullptr;
};

}  // namespace widgets
