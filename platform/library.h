// A shared library loaded by file name from the running program's own directory (never
// from the current directory, so a file dropped there cannot stand in for it). When that
// directory cannot be found, open() loads nothing and fails.
#pragma once

#include <string>

namespace platform {

class Library {
 public:
  Library() = default;
  ~Library() { close(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool open(const std::string& fileName);
  // The address of an exported name, or null.
  void* symbol(const char* name) const;
  void close();
  bool isOpen() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};

}  // namespace platform
