#include "platform/locked_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kCommonFlags = O_NONBLOCK | O_CLOEXEC;

// A descriptor on path that is a regular file, for writing where that is allowed (writable
// set then), created when no name exists; -1 otherwise. O_NONBLOCK keeps a FIFO from
// blocking the open; O_EXCL never creates a file through a dangling link.
int openShared(const std::string& path, bool& writable) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    writable = true;
    int fd = ::open(path.c_str(), O_RDWR | kCommonFlags);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
      writable = false;
      fd = ::open(path.c_str(), O_RDONLY | kCommonFlags);
    }
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kCommonFlags, 0666);
      // Created by another run in between (or a dangling link): open it as it is.
      if (fd < 0 && errno == EEXIST) continue;
    }
    if (fd < 0) return -1;
    // Never one of descriptors 0 to 2, where standard output or error would write into it.
    if (fd <= STDERR_FILENO) {
      int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
      ::close(fd);
      fd = moved;
      if (fd < 0) return -1;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  return -1;
}

// Whether fd is still the file that path names (a user may have replaced it by another).
bool stillNamed(int fd, const std::string& path) {
  struct stat held, named;
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool writeAllAt(int fd, const char* data, std::size_t count) {
  off_t offset = 0;
  while (count > 0) {
    ssize_t n = ::pwrite(fd, data, count, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    count -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

}  // namespace

LockedFile::LockedFile(const std::string& path) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    fd_ = openShared(path, writable_);
    if (fd_ < 0) return;
    int locked;
    while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0 || stillNamed(fd_, path)) return;
    // Locked a file that no longer has the name: take the lock on the one that has it.
    ::close(fd_);
    fd_ = -1;
  }
}

LockedFile::~LockedFile() {
  // Closing the descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

bool LockedFile::rewrite(std::string_view text) {
  if (fd_ < 0 || !writable_) return false;
  std::string bytes;
  bytes.reserve(text.size() + 2);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return writeAllAt(fd_, bytes.data(), bytes.size()) &&
         ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0;
}

}  // namespace platform
