#include "platform/widgets/shift_jis.h"

#include <iconv.h>

#include <cerrno>

namespace widgets {
namespace {

// Converts with iconv, putting `replacement` in place of each character it cannot convert
// and going on behind it.
std::string convert(const char* to, const char* from, std::string_view text,
                    std::string_view replacement) {
  std::string out;
  bool plain = true;  // ASCII is the same in both
  for (unsigned char c : text) plain = plain && c < 0x80;
  if (plain) return std::string(text);
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (r != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL: one bad byte (or a cut last character) is replaced.
    out.append(replacement);
    if (std::string_view(from) == "UTF-8") {
      do {
        ++in;
        --inLeft;
      } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
    } else {
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string shiftJisToUtf8(std::string_view text) {
  return convert("UTF-8", "CP932", text, "\xEF\xBF\xBD");
}

std::string utf8ToShiftJis(std::string_view text) {
  return convert("CP932", "UTF-8", text, "?");
}

}  // namespace widgets
