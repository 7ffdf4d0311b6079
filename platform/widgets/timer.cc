#include "platform/widgets/timer.h"

#include <FL/Fl.H>

#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/event_guard.h"

namespace widgets {
namespace {

// Re-arms before the handler runs, so that the interval does not grow by the handler's
// time and the timer goes on ticking through a handler's nested event loop.
void timedOut(void* timer) {
  auto* t = static_cast<TTimer*>(timer);
  Fl::repeat_timeout(t->Interval() / 1000.0, timedOut, timer);
  detail::Access::tick(*t);
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) { restart(); }

TTimer::~TTimer() {
  Fl::remove_timeout(timedOut, this);
  if (freed_ != nullptr) *freed_ = true;
}

void TTimer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

void TTimer::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TTimer::tick() {
  if (running_ || !OnTimer) return;
  bool freed = false;
  freed_ = &freed;
  running_ = true;
  TNotifyEvent handler = OnTimer;  // the handler may set OnTimer anew
  detail::guarded([&] { handler(this); });
  if (freed) return;
  running_ = false;
  freed_ = nullptr;
}

void TTimer::restart() {
  Fl::remove_timeout(timedOut, this);
  if (enabled_ && interval_ > 0) Fl::add_timeout(interval_ / 1000.0, timedOut, this);
}

}  // namespace widgets
