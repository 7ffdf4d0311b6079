// Runs the built tarvo in a fresh folder: the program is copied into <scratch>/bin (with a
// stand-in message library when asked) and runs in <scratch>/work, the current directory
// of the test while the runner lives.
#pragma once

#include <string>
#include <vector>

#include "common/testing/scratch_dir.h"

// kReal is the built libMessage.so, which without a display prints its text.
enum class MessageLibrary { kNone, kFake, kWithoutExport, kReal };

class ProgramRunner {
 public:
  explicit ProgramRunner(MessageLibrary library = MessageLibrary::kFake);

  // The exit code of "tarvo arguments" run in the work folder; -1 when it did not exit.
  int run(const std::string& arguments) const;
  // The shell command that runs tarvo with arguments, for tests that redirect or signal it.
  std::string command(const std::string& arguments) const;
  const std::string& root() const { return root_.path(); }

 private:
  ScratchDir root_;
};

// The names in the current directory, sorted; pick texts and true-pass drawings are
// shown as "pic*.txt" and "tru*.txt".
std::vector<std::string> filesLeft();
// The one time-stamped file prefix<serial>-<min>-<sec>suffix (suffix starting with "."),
// or the empty text when there is not exactly one.
std::string onlyTimeNamed(const std::string& prefix, const std::string& suffix);
