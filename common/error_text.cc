#include "common/error_text.h"

#include "platform/text_file.h"

void writeErrorText(const std::string& text) {
  platform::TextOut out(kErrorText, platform::TextOut::Mode::kReplace);
  out << text << "\n";
  if (out.close()) return;
  // The message is not lost with its file: standard error gets it instead.
  platform::TextOut err;
  err.openStandardError();
  err << text << "\n";
}
