// libFuzzer target: the weights-file repair. The input is the user's weights file; the
// repair must always write 41 lines, each under its own key (balls 10 to 37 keep the key
// text the user wrote, "012" or "12x", so for them the key's number is checked), with From
// and Repeat as plain integers.
#include <cstdint>
#include <string>

#include "picking/number_text.h"
#include "picking/weights_file.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::writeBinaryFile("in.csv", {reinterpret_cast<const char*>(data), size});
  Options options;
  options.outputLines = size > 0 ? data[0] - 100 : 20;
  if (!editWeights("in.csv", options)) __builtin_trap();
  platform::TextIn in(kTarvoCsv);
  std::string line;
  for (int n = 0; n < kCsvLines; ++n) {
    // A value may run past the reader's limit; read the line whole to check its key.
    if (!in.readLine(1 << 20, line)) __builtin_trap();
    const std::string& key = csvKeys[static_cast<std::size_t>(n)];
    int value = 0;
    bool userKey = n >= 9 && n < 37;
    if (userKey && (!leadingInt(line, value) || value != n + 1)) __builtin_trap();
    if (!userKey && line.compare(0, key.size(), key) != 0) __builtin_trap();
    if ((n == 37 || n == 39) && !leadingInt(line.substr(key.size()), value)) __builtin_trap();
  }
  if (in.readLine(1 << 20, line)) __builtin_trap();
  return 0;
}
