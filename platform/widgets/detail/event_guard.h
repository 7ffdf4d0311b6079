// Inside the layer only. Every place where the toolkit calls into a form's handler runs it
// through one of these, so that no exception unwinds through the toolkit: the exception
// goes to Application()->HandleException and the event goes on. One that is no
// std::exception reaches it as a std::exception whose text is kUnknownException.
#pragma once

#include <exception>
#include <utility>

namespace widgets::detail {

inline constexpr const char* kUnknownException = "unknown exception";

// Hands the exception now in flight to the application object.
void handleCurrentException();
// The same from within a window's painting, where no modal box may run: the exception is
// handed over from the event loop right after. While one waits, later ones are dropped
// (a faulty painting fails again at every repaint).
void handleCurrentExceptionLater();

// Runs handler(); true when it returned without an exception.
template <class Handler>
bool guarded(Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    handleCurrentException();
    return false;
  }
}

}  // namespace widgets::detail
