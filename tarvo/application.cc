#include "tarvo/application.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "platform/widgets/application.h"
#include "platform/widgets/display.h"
#include "tarvo/forms/window_forms.h"
#include "tarvo/win_main.h"

void runApplication() {
  widgets::TApplication* application = widgets::Application();
  // An exhausted memory in a handler ends the application as it ends a command-line run;
  // every other exception is shown and the window goes on.
  application->OnException = [application](widgets::TObject*, const std::exception& error) {
    if (reportedOutOfMemory(error)) {
      application->Terminate();
    } else {
      application->ShowException(error);
    }
  };
  try {
    application->Initialize();
    application->setTitle("Tarvo");  // before anything can fail: the box shows the title
    application->setHelpFile(helpFilePath());
    // Without a display no window can show: the forms are not made (nor their undo files).
    if (!widgets::openDisplay()) throw std::runtime_error("no display to open the window on");
    createWindowForms(*application);
    application->Run();
  } catch (const std::bad_alloc&) {
    throw;  // WinMain reports it
  } catch (const std::exception& error) {
    application->ShowException(error);
  }
}
