/*
 * Searches forward, restarting one byte past each hit, so the final hit's offset remains.
 */
#include "morvik/zenkaku.h"

int lastPostingDateOffset(const Zenkaku& zenkaku, const std::string& text) {
  int last = -1;
  for (std::size_t at = text.find(zenkaku.postingDate); at != std::string::npos;
       at = text.find(zenkaku.postingDate, at + 1)) {
    last = static_cast<int>(at);
  }
  return last;
}
