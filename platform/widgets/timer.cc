#include "platform/widgets/timer.h"

#include <FL/Fl.H>

namespace widgets {
namespace {

void timedOut(void* timer) {
  auto* t = static_cast<TTimer*>(timer);
  Fl::repeat_timeout(t->Interval() / 1000.0, timedOut, timer);
  t->tick();
}

}  // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner) { restart(); }

TTimer::~TTimer() { Fl::remove_timeout(timedOut, this); }

void TTimer::setEnabled(bool on) {
  enabled_ = on;
  restart();
}

void TTimer::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TTimer::tick() {
  if (OnTimer) OnTimer(this);
}

void TTimer::restart() {
  Fl::remove_timeout(timedOut, this);
  if (enabled_ && interval_ > 0) Fl::add_timeout(interval_ / 1000.0, timedOut, this);
}

}  // namespace widgets
