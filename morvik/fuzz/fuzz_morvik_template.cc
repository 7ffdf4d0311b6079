// libFuzzer target: morvik's header template. The input is written as "morvik.txt" in the
// current directory and read as morvik reads it; its first line then goes through both
// date-line types: the consecutive headers of a run (three ID draws, from a fenly.txt that
// is not there) and every layout of the second type.
#include <cstdint>
#include <string>

#include "morvik/consecutive.h"
#include "morvik/date_followed.h"
#include "morvik/matrix_complete.h"
#include "morvik/morvik.h"
#include "platform/text_file.h"

namespace {

// Every made line is put together from parts of the template and a few fixed texts.
void checkLength(const std::string& made, const std::string& line) {
  if (made.size() > 3 * line.size() + 64) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!platform::writeBinaryFile("morvik.txt",
                                 std::string(reinterpret_cast<const char*>(data), size))) {
    return 0;
  }
  platform::TextOut quiet;  // nothing open: the messages go nowhere
  std::string line;
  if (!readTemplate(line, quiet)) return 0;
  if (line.size() > kMainLineBytes) __builtin_trap();

  Consecutive consecutive(line);
  if (consecutive.dateLine() > 0) {
    for (int k = 0; k < 22; ++k) checkLength(consecutive.nextDateLine(), line);
  }
  DateFollowed followed(line);
  followed.dateLine();
  for (const std::string& made :
       {followed.anchorLine(), followed.commaLine(), followed.headerLine(), followed.nameLine(),
        followed.nextDateLine()}) {
    checkLength(made, line);
  }
  matrixComplete(line);
  return 0;
}
