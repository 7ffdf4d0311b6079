// libFuzzer target: the many-one file of the Mapping chooser. The input is "many_one.txt";
// loading it and mapping every value must stay inside the table.
#include <cstdint>

#include "picking/pickable.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::writeBinaryFile(kManyOneText, {reinterpret_cast<const char*>(data), size});
  Mapping mapping;
  for (int value = -1; value <= 100; ++value) mapping.pick(value);
  if (mapping.label(7) != "07 ") __builtin_trap();
  return 0;
}
