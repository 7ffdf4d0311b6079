// A fresh temporary folder that a test works in: made and entered on construction, left
// (the earlier current directory restored) and removed on destruction.
#pragma once

#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// The bytes of a file, empty when it is missing.
std::string fileBytes(const std::string& name);
void writeBytes(const std::string& name, const std::string& bytes);
bool exists(const std::string& name);
