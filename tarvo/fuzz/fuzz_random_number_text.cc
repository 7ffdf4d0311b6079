// libFuzzer target: the reader of the random-number file. The input is "fenly.txt"; the
// table it gives holds at most a third of its bytes, every entry a number 0 to 99, and a
// Tint's refills from any From stay inside it.
#include <cstdint>

#include "picking/pickable.h"
#include "picking/random_table.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::writeBinaryFile(kRandomNumberText, {reinterpret_cast<const char*>(data), size});
  int count = -1;
  if (!readRandomNumberText(count)) __builtin_trap();
  if (count < 0 || static_cast<std::size_t>(count) > size / 3) __builtin_trap();
  for (std::int8_t entry : randomTable) {
    if (entry < 0 || entry > 99) __builtin_trap();
  }
  Tint tint;
  tint.setFrom(size > 0 ? data[0] - 64 : 0);
  tint.drawFromTable(tint.from(), count);  // the first refill
  for (int refill = 1; refill < 4; ++refill) tint.refillBits();
  releaseRandomTable();
  return 0;
}
