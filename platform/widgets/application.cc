/*
 * Implements the application object: the main event loop, the last stop for exceptions from
 * handlers, and the list that maps a toolkit window back to its form. Key events enter through a
 * dispatcher hooked into FLTK, which offers them to the form before the toolkit sees them.
 * Exceptions end in HandleException, either directly or by way of a zero-delay timeout that holds
 * one of them. The hook and the pending exception are file-wide state, given up by the destructor
 * of the object that Application() returns.
 */
#include "platform/widgets/application.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include <algorithm>
#include <stdexcept>

#include "platform/process.h"
#include "platform/text_file.h"
#include "platform/widgets/detail/access.h"
#include "platform/widgets/detail/event_guard.h"
#include "platform/widgets/detail/toolkit.h"
#include "platform/widgets/display.h"
#include "platform/widgets/form.h"
#include "platform/widgets/shift_jis.h"

namespace widgets {
namespace {

Fl_Event_Dispatch previousDispatch = nullptr;
bool dispatchHooked = false;

TApplication::ModalDriver& driverSlot() {
  static TApplication::ModalDriver driver;
  return driver;
}

std::exception_ptr& pendingException() {
  static std::exception_ptr pending;
  return pending;
}

void handlePending(void*) {
  // The slot is emptied before the rethrow, because the exception box runs its own event loop and
  // a handler called from there may need to store another exception.
  std::exception_ptr pending = pendingException();
  pendingException() = nullptr;
  try {
    std::rethrow_exception(pending);
  } catch (...) {
    detail::handleCurrentException();
  }
}

int passOn(int event, Fl_Window* window) {
  return previousDispatch != nullptr ? previousDispatch(event, window)
                                     : Fl::handle_(event, window);
}

// Key events of this layer's forms go through the form's dispatch first; everything else
// (an open menu's keys come from its own window) goes on as it would have without the
// hook. A handler's exception uses the key up.
int dispatchEvent(int event, Fl_Window* window) {
  if (event != FL_KEYBOARD) return passOn(event, window);
  // While a modal window is open, its form gets the key even if the event was addressed to another
  // window.
  Fl_Window* target = Fl::modal() != nullptr ? Fl::modal() : window;
  TForm* form = detail::Access::formOfWindow(*Application(), target);
  WORD key = keyOfEvent();
  if (form == nullptr || key == 0) return passOn(event, window);
  bool used = true;
  if (detail::guarded([&] { used = form->dispatchKey(key, shiftOfEvent()); }) && !used) {
    return passOn(event, window);
  }
  return 1;
}

}  // namespace

namespace detail {

namespace {

// An exception thrown while handling the first goes straight to ShowException, not back through
// HandleException, so a throwing OnException cannot loop.
void handOver(const std::exception& error) {
  try {
    Application()->HandleException(error);
  } catch (const std::exception& again) {  // from OnException itself
    Application()->ShowException(again);
  } catch (...) {
    Application()->ShowException(std::runtime_error(kUnknownException));
  }
}

}  // namespace

void handleCurrentException() {
  try {
    // The bare rethrow needs an exception in flight: called outside a catch block, it ends the
    // program.
    throw;
  } catch (const std::exception& error) {
    handOver(error);
  } catch (...) {
    handOver(std::runtime_error(kUnknownException));
  }
}

void handleCurrentExceptionLater() {
  // The first exception wins; later ones are dropped until the timeout has emptied the slot.
  if (pendingException() != nullptr) return;
  pendingException() = std::current_exception();
  Fl::add_timeout(0.0, handlePending);
}

}  // namespace detail

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Done here in the body, while forms_ and mainForm_ still exist; members are destroyed before
  // the base class destructor runs.
  destroyComponents();
  // The hook serves every form of this layer; only the layer's own application object,
  // which goes last, gives it back.
  if (this != Application()) return;
  Fl::remove_timeout(handlePending);
  pendingException() = nullptr;
  if (!dispatchHooked) return;
  if (Fl::event_dispatch() == dispatchEvent) Fl::event_dispatch(previousDispatch);
  dispatchHooked = false;
}

void TApplication::Run() {
  if (mainForm_ == nullptr || !openDisplay()) return;
  mainForm_->Show();
  while (!terminated_ && mainForm_ != nullptr && detail::Access::windowShown(*mainForm_)) {
    // The wait is bounded by kLoopStep, so the loop conditions are checked again even when no
    // event arrives.
    detail::guarded([] { Fl::wait(kLoopStep); });
  }
  if (mainForm_ != nullptr) mainForm_->Hide();
}

void TApplication::HandleException(const std::exception& error) {
  if (OnException) {
    OnException(this, error);
  } else {
    ShowException(error);
  }
}

void TApplication::ShowException(const std::exception& error) {
  if (!displayOpen()) {
    platform::TextOut err;
    err.openStandardError();
    err << title_ << ": " << error.what() << "\n";
    return;
  }
  std::string title = shiftJisToUtf8(title_);
  fl_message_title(title.c_str());
  // The message is passed as an argument, so a percent sign in it is not read as a format
  // directive.
  fl_alert("%s", error.what());
}

bool TApplication::HelpContext(int) {
  if (helpFile_.empty()) return false;
  return platform::openDocument(helpFile_, "") != 0;
}

void TApplication::setModalDriver(ModalDriver driver) { driverSlot() = std::move(driver); }

const TApplication::ModalDriver& TApplication::modalDriver() { return driverSlot(); }

void TApplication::hookKeys() {
  // A second hooking would save dispatchEvent as its own predecessor, and passOn would then
  // recurse without end.
  if (dispatchHooked) return;
  previousDispatch = Fl::event_dispatch();
  Fl::event_dispatch(dispatchEvent);
  dispatchHooked = true;
}

void TApplication::addForm(TForm* form) { forms_.push_back(form); }

void TApplication::forgetForm(TForm* form) {
  // Clearing the pointer also ends Run, which tests it on each turn.
  if (mainForm_ == form) mainForm_ = nullptr;
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

TForm* TApplication::formOfWindow(const void* window) const {
  for (TForm* form : forms_) {
    if (detail::Access::window(*form) == window) return form;
  }
  return nullptr;
}

TApplication* Application() {
  static TApplication application;
  return &application;
}

}  // namespace widgets
