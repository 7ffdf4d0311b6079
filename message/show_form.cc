// The export of the library Message.
#include <cstring>

#include "MessageForm.h"
#include "platform/text_file.h"
#include "platform/widgets/display.h"

extern "C" {
__attribute__((visibility("default"))) TForm1* Form1 = nullptr;
}

// Shows text in a new modal pane owned by the library's application object (which frees
// every pane when the library is unloaded) and returns the text's length in bytes once the
// pane has closed. Without a display the text and a line end go to standard output
// instead, so a run on a machine without a desktop still tells its user the name.
extern "C" __attribute__((visibility("default"))) int showForm(const char* text) {
  int length = static_cast<int>(std::strlen(text));
  if (!widgets::openDisplay()) {
    platform::TextOut out;
    out.openStandardOutput();
    out << text << "\n";
    out.flush();
    return length;
  }
  Form1 = new TForm1(widgets::Application(), text);
  Form1->ShowModal();
  return length;
}
