// A small file that runs side by side read and rewrite under an exclusive lock, such as a
// counter they share: the lock is an flock on the file itself, and the file is rewritten
// in place (never replaced by a new file, which would leave the lock on the old one), so
// the lock holder reads and writes the one file every other run waits for.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LockedFile {
 public:
  // Opens path (creating it empty when missing) and waits for the lock. A name that is
  // not a regular file, or a dangling link, is not opened; a file system without locks
  // leaves the file open but unlocked.
  explicit LockedFile(const std::string& path);
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // Rewrites the file with text in text mode ("\n" as CR LF): the new bytes over the old,
  // then the file cut to their length, so the file never goes empty on the way. False when
  // the file is not open for writing or a write failed.
  bool rewrite(std::string_view text);

 private:
  int fd_ = -1;
  bool writable_ = false;
};

}  // namespace platform
