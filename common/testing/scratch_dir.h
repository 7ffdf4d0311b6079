// A fresh temporary directory made the current one for the life of the object; the
// previous current directory comes back and the folder is removed at the end.
#pragma once

#include <string>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string previous_;
  std::string path_;
};

// The whole file as bytes; empty when it is missing.
std::string fileBytes(const std::string& name);
// Writes bytes as they are.
void putFile(const std::string& name, const std::string& bytes);
// Runs a command through the shell in the current directory; its exit code.
int runCommand(const std::string& command);
