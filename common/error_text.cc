#include "common/error_text.h"

#include "platform/text_file.h"

namespace {

std::string& lastReport() {
  static std::string text;
  return text;
}

}  // namespace

const std::string& lastErrorText() { return lastReport(); }

void writeErrorText(const std::string& text) {
  lastReport() = text;
  platform::TextOut out(kErrorText, platform::TextOut::Mode::kReplace);
  out << text << "\n";
  if (out.close()) return;
  // The message is not lost with its file: standard error gets it instead.
  platform::TextOut err;
  err.openStandardError();
  err << text << "\n";
}
