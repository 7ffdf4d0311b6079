/*
 * Mounts a tmpfs over a folder and moves the current directory along with it; the later steps act
 * only on a mount that succeeded.
 */
#include "common/testing/small_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

SmallDisk::SmallDisk(const std::string& folder, const std::string& size)
    : folder_(folder), size_(size) {
  if (geteuid() != 0) return;
  std::error_code error;
  fs::create_directories(folder, error);
  // Compared before mounting: afterwards the path leads to the new disk, while the current
  // directory is still the covered folder.
  inside_ = fs::equivalent(folder, fs::current_path(), error);
  mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  // The old current directory is the folder under the mount: step onto the disk.
  if (mounted_ && inside_) fs::current_path(folder);
}

SmallDisk::~SmallDisk() {
  if (!mounted_) return;
  // A mount holding a current directory is busy, and umount would refuse it.
  if (inside_) fs::current_path(fs::absolute(folder_).parent_path());
  umount(folder_.c_str());
}

bool SmallDisk::makeReadOnly() {
  return mounted_ && mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                           ("size=" + size_).c_str()) == 0;
}
