#include "tarvo/picture.h"

Picture picture;
Picture mirroredPicture;
std::array<unsigned char, kXbmByteCount> xbmBytes{};

namespace {

std::array<std::string, 256> makeHexTexts() {
  static const char kDigits[] = "0123456789abcdef";
  std::array<std::string, 256> texts;
  for (int value = 0; value < 256; ++value) {
    texts[static_cast<std::size_t>(value)] = {kDigits[value >> 4], kDigits[value & 15]};
  }
  return texts;
}

}  // namespace

// Filled at start, so that no writer can find the table empty ("-y" writes first of all).
std::array<std::string, 256> hexTexts = makeHexTexts();

void initHexTable() { hexTexts = makeHexTexts(); }
