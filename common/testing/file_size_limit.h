// Makes every write past limit bytes of any file fail (EFBIG) for the life of the object,
// as a full disk would, without root: the process's soft file-size limit is lowered and
// SIGXFSZ ignored, then both are restored.
#pragma once

#include <cstddef>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t limit);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long previous_;
  void (*previousHandler_)(int);
};
