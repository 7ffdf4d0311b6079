// libFuzzer target: a KUN file's bytes through the expander's walk, and its cells into the
// picture as expandKun puts them.
#include <cstdint>
#include <string_view>

#include "tarvo/expand_kun.h"
#include "tarvo/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KunCells kun = readKunCells(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!kun.ok) return 0;
  if (kun.rows < 0 || kun.rows > Picture::kSide || kun.width < 0 || kun.width > Picture::kSide ||
      kun.cells.size() != static_cast<std::size_t>(kun.rows * kun.width)) {
    __builtin_trap();
  }
  std::size_t next = 0;
  for (int row = 0; row < kun.rows; ++row) {
    for (int column = 0; column < kun.width; ++column)
      picture.at(row, column) = kun.cells.at(next++);
  }
  return 0;
}
