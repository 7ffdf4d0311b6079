#include "morvik/matrix_complete.h"

int matrixState = 0;

namespace {

// The first digit of the line and the character after it, from the line followed by
// "41"; so a line without digits gives "41".
std::string matrixKey(std::string_view line) {
  std::string text = std::string(line.substr(0, kMatrixLineBytes)) + "41";
  std::size_t digit = text.find_first_of("0123456789");
  return text.substr(digit, 2);
}

bool occursIn(const std::string& key, const char* list) {
  return std::string(list).find(key) != std::string::npos;
}

}  // namespace

bool matrixComplete(std::string_view line) {
  std::string key = matrixKey(line);
  switch (matrixState) {
    case 0:
      if (occursIn(key, "01 02 03 04 05 ")) matrixState = 1;
      return false;
    case 1:
      matrixState = occursIn(key, "16 17 18 19 20 ") ? 2 : 0;
      return false;
    default:
      matrixState = 0;
      return occursIn(key, "26 27 28 29 30 ");
  }
}
