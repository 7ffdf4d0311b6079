#include "common/error_text.h"

#include "platform/text_file.h"

void writeErrorText(const std::string& text) {
  platform::TextOut out(kErrorText);
  out << text << "\n";
}
