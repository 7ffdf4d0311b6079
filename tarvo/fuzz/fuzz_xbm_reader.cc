// libFuzzer target: an XBM file's lines through the header and data rules, then unpacked
// into the picture as the input-file step does.
#include <cstdint>
#include <string>

#include "tarvo/kun.h"
#include "tarvo/xbm_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  XbmScan scan;
  std::size_t at = 0;
  bool header = true;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (header) {
      header = scan.headerLine(line);
      if (!header && !scan.fits()) return 0;
      continue;
    }
    scan.dataLine(line);
  }
  if (scan.byteCount() > xbmBytes.size()) __builtin_trap();
  if (!scan.fits()) return 0;
  Kun kun(0);
  kun.readXbmBytes(picture, scan.width(), scan.height());
  return 0;
}
