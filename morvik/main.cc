#include <string>
#include <vector>

#include "morvik/morvik.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  platform::TextOut out;
  platform::TextOut err;
  out.openStandardOutput();
  err.openStandardError();
  return runMorvik(arguments, out, err);
}
