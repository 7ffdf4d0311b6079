#include "platform/library.h"

#include <dlfcn.h>

#include "platform/file_system.h"

namespace platform {

bool Library::open(const std::string& fileName) {
  close();
  if (fileName.empty() || fileName.find('/') != std::string::npos) return false;
  // Without the program's own directory nothing is loaded: any other folder could hold
  // a stand-in.
  std::string directory = programDirectory();
  if (directory.empty()) return false;
  std::string path = directory + kPathSeparator + fileName;
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  return isOpen();
}

void* Library::symbol(const char* name) const {
  return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

void Library::close() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace platform
