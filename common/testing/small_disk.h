// A full disk for tests: a tmpfs of a few kilobytes mounted on a folder (made when missing)
// for the life of the object. Mounting needs root; when it is refused, mounted() is false
// and the test skips with kSmallDiskNeedsRoot. When the folder is the current directory,
// the current directory moves onto the new disk and back off it before the unmount.
#pragma once

#include <string>

inline constexpr const char* kSmallDiskNeedsRoot = "mounting a small tmpfs needs root";

class SmallDisk {
 public:
  // size is tmpfs's size option, such as "64k".
  SmallDisk(const std::string& folder, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Mounts the disk again read-only, its files kept: nothing can be created there, not
  // even by root. False when that is refused.
  bool makeReadOnly();

 private:
  std::string folder_;
  std::string size_;
  bool inside_ = false;
  bool mounted_ = false;
};
