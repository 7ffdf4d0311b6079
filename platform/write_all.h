// The loop under every write of the file layer, kept apart so that tests can hand it the
// answers a device or file system may give (short writes, EINTR, nothing taken). Internal
// to platform/.
#pragma once

#include <cstddef>

namespace platform::detail {

using WriteFunction = std::ptrdiff_t (*)(int fd, const void* data, std::size_t count);

// write(2).
std::ptrdiff_t systemWrite(int fd, const void* data, std::size_t count);

// Writes all count bytes of data through write, retrying EINTR and short writes; false on
// an error, and when a write takes nothing, which repeated would never end.
bool writeAll(int fd, const char* data, std::size_t count, WriteFunction write = systemWrite);

}  // namespace platform::detail
