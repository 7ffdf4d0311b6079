/*
 * Reads a text bitmap in two phases, header lines first and data lines after. The scan object
 * carries the sizes and the write position between calls, while the bytes themselves go to the
 * shared xbmBytes. Use a new scan for each file, because its count is never reset.
 */
#include "tarvo/xbm_reader.h"

#include <cstdlib>

#include "common/numbered.h"
#include "platform/text_file.h"
#include "tarvo/picture.h"
#include "tarvo/text_line.h"

namespace {


// The decimal number at the first digit of line, saturating; 0 when there is no digit.
int firstNumber(const std::string& line) {
  std::size_t start = line.find_first_of("0123456789");
  if (start == std::string::npos) return 0;
  std::size_t end = line.find_first_not_of("0123456789", start);
  // In "width 38" the digits run to the line's end, so npos takes the rest; in "38 " the count is
  // 2.
  return digitValue(line.substr(start, end == std::string::npos ? end : end - start));
}

}  // namespace

bool XbmScan::headerLine(const std::string& line) {
  if (line.find('w') != std::string::npos) {
    width_ = firstNumber(line);
    hasWidth_ = true;
    return true;
  }
  if (line.find('g') != std::string::npos) {
    height_ = firstNumber(line);
    hasHeight_ = true;
    return true;
  }
  return false;
}

void XbmScan::dataLine(const std::string& line) {
  if (line.find('s') != std::string::npos) return;
  for (std::size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2)) {
    if (byteCount_ == xbmBytes.size()) return;
    std::size_t comma = line.find(',', at);
    std::string text = line.substr(at, comma == std::string::npos ? comma : comma - at);
    // Base 0 reads "0x1F" as 31, and strtol stops at the brace in "0x00};".
    long value = std::strtol(text.c_str(), nullptr, 0);
    xbmBytes[byteCount_++] = static_cast<unsigned char>(value & 0xFF);
  }
}

// Sizes start at 0, so a file without a header also fits; hasWidth and hasHeight tell the
// difference.
bool XbmScan::fits() const { return width_ <= Picture::kSide && height_ <= Picture::kSide; }

XbmRead readXbmFile(const std::string& fileName, XbmScan& scan) {
  platform::TextIn in(fileName);
  if (!in.isOpen()) return XbmRead::kNotOpened;
  std::string line;
  while (in.readLine(kMaxTextLine, line) && scan.headerLine(line)) {
  }
  if (!scan.fits()) return XbmRead::kTooLarge;
  while (in.readLine(kMaxTextLine, line)) scan.dataLine(line);
  return XbmRead::kRead;
}
