#include <string>
#include <vector>

#include "morvik/morvik.h"
#include "platform/process.h"
#include "platform/text_file.h"

int main(int argc, char** argv) {
  // With a standard descriptor closed, the headed text would take its number and receive
  // what is meant for standard output or error.
  if (!platform::reopenStandardDescriptors()) return 1;
  std::vector<std::string> arguments(argv + 1, argv + argc);
  platform::TextOut out;
  platform::TextOut err;
  out.openStandardOutput();
  err.openStandardError();
  return runMorvik(arguments, out, err);
}
