// Runs the built tarvo in a fresh folder: the program is copied into root/bin (with a
// stand-in message library when asked) and runs in root/work, the current directory of
// the test while the runner lives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

enum class MessageLibrary { kNone, kFake, kWithoutExport };

class ProgramRunner {
 public:
  explicit ProgramRunner(MessageLibrary library = MessageLibrary::kFake);
  ~ProgramRunner();
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  // The wait status of "tarvo arguments" run in the work folder; 0 is a normal exit 0.
  int run(const std::string& arguments) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path root_;
};

// The names in the current directory, sorted; pick texts and true-pass drawings are
// shown as "pic*.txt" and "tru*.txt".
std::vector<std::string> filesLeft();
// The one time-stamped file prefix<serial>-<min>-<sec>suffix (suffix starting with "."),
// or the empty text when there is not exactly one.
std::string onlyTimeNamed(const std::string& prefix, const std::string& suffix);
