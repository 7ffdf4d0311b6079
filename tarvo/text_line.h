// The one buffer size of tarvo's file readers: a whole KUN file fills at most 9728 bytes,
// and a text line (manage.txt, XBM files, text drawings, pattern files) at most 9727
// characters, one less. A longer line ends the reading.
#pragma once

#include <cstddef>

inline constexpr std::size_t kTextBufferBytes = 9728;
inline constexpr std::size_t kMaxTextLine = kTextBufferBytes - 1;
