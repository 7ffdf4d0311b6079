// The application object, as the class library's TApplication: the title, the help file,
// the creation of the forms (the first created is the main form), the event loop, the
// standard exception box, Terminate and context help. It owns its forms and frees them
// when it goes.
//
// Each program or library that links this layer has its own application object,
// Application(). A library's one goes when the library is unloaded: its forms are freed,
// their timers with them, and the key dispatch hook it set is given back, so no timeout,
// hook or font name of the library outlives its code.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/component.h"

namespace widgets {

class TForm;
namespace detail {
struct Access;
}

using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  std::string Title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title; }
  std::string HelpFile() const { return helpFile_; }
  void setHelpFile(const std::string& file) { helpFile_ = file; }

  // form := a new T(this, args...) owned by the application; the first becomes the main
  // form.
  template <class T, class... Args>
  void CreateForm(T*& form, Args&&... args) {
    form = new T(this, std::forward<Args>(args)...);
    if (mainForm_ == nullptr) mainForm_ = form;
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the event loop until the main form closes or Terminate.
  // Returns at once without a main form or without a display.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // What the layer does with an exception that a form's handler (a click, a menu
  // command, a key, a timer, a cell's painting) lets out: OnException when set, else the
  // exception box; one that is no std::exception comes as one with the text "unknown
  // exception". The event loops go on and the form stays usable.
  TExceptionEvent OnException;
  void HandleException(const std::exception& error);
  // The standard exception box: a modal box with the title and the message (standard
  // error without a display).
  void ShowException(const std::exception& error);
  // Opens the help file with the desktop's opener; the topic number cannot be passed on to
  // it. False without a help file or when the opener did not start.
  bool HelpContext(int context);

  // For tests of form logic: while a driver is set, ShowModal calls it with the form in
  // place of showing the form, and returns the ModalResult it left (mrCancel for none).
  using ModalDriver = std::function<void(TForm& form)>;
  static void setModalDriver(ModalDriver driver);
  static const ModalDriver& modalDriver();

 private:
  friend struct detail::Access;
  // Routes key events of this layer's windows through their forms; knows the form of each
  // window of this layer.
  void hookKeys();
  void addForm(TForm* form);
  void forgetForm(TForm* form);
  TForm* formOfWindow(const void* window) const;

  std::string title_, helpFile_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<TForm*> forms_;
};

TApplication* Application();

}  // namespace widgets
