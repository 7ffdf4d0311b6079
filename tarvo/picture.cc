#include "tarvo/picture.h"

Picture picture;
Picture mirroredPicture;
std::array<unsigned char, kXbmByteCount> xbmBytes{};
std::array<std::string, 256> hexTexts;

void initHexTable() {
  static const char kDigits[] = "0123456789abcdef";
  for (int value = 0; value < 256; ++value) {
    hexTexts[static_cast<std::size_t>(value)] = {kDigits[value >> 4], kDigits[value & 15]};
  }
}
