/*
 * Sets up a private copy of the program and runs it through the shell, then helps tests look at
 * the files it left. The constructor moves the whole process into the work folder, and filesLeft
 * and onlyTimeNamed list the current directory, so both see that folder while a runner lives.
 */
#include "tarvo/tests/program_runner.h"

#include <algorithm>
#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "common/testing/text_pattern.h"

namespace fs = std::filesystem;

ProgramRunner::ProgramRunner(MessageLibrary library) {
  const fs::path root = root_.path();
  fs::create_directory(root / "bin");
  fs::create_directory(root / "work");
  fs::copy_file(fs::path(TARVO_BIN_DIR) / "tarvo", root / "bin" / "tarvo");
  // With kNone no branch applies, and the program finds no library beside it.
  if (library == MessageLibrary::kFake)
    fs::copy_file(FAKE_MESSAGE_LIBRARY, root / "bin" / "libMessage.so");
  if (library == MessageLibrary::kWithoutExport) {
    fs::copy_file(NO_SHOW_FORM_LIBRARY, root / "bin" / "libMessage.so");
  }
  if (library == MessageLibrary::kReal) {
    fs::copy_file(fs::path(TARVO_BIN_DIR) / "libMessage.so", root / "bin" / "libMessage.so");
  }
  fs::current_path(root / "work");
}

std::string ProgramRunner::command(const std::string& arguments) const {
  // The path is quoted against spaces; the arguments are not, so the shell splits them and obeys
  // redirections.
  std::string command = "'";
  command += (fs::path(root_.path()) / "bin" / "tarvo").string();
  return command + "' " + arguments;
}

int ProgramRunner::run(const std::string& arguments) const {
  // Output is dropped and input is empty, so a run can neither clutter the test log nor wait for
  // typing.
  return runCommand(command(arguments) + " >/dev/null 2>&1 </dev/null");
}

std::vector<std::string> filesLeft() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    // The numbers change from run to run: "pic1-2-3.txt" becomes "pic*.txt". Two such files give
    // two equal entries.
    if (matchesPattern(name, "pic-?[0-9]+-[0-9]+-[0-9]+\\.txt")) name = "pic*.txt";
    if (matchesPattern(name, "tru-?[0-9]+-[0-9]+-[0-9]+\\.txt")) name = "tru*.txt";
    names.push_back(name);
  }
  // Sorted after the renaming, so the order does not depend on the numbers.
  std::sort(names.begin(), names.end());
  return names;
}

std::string onlyTimeNamed(const std::string& prefix, const std::string& suffix) {
  // The trailing backslash escapes the "." that starts suffix; prefix goes into the pattern as it
  // is.
  const std::string pattern = prefix + "-?[0-9]+-[0-9]+-[0-9]+\\" + suffix;
  std::string found;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (matchesPattern(name, pattern)) {
      found = name;
      ++count;
    }
  }
  return count == 1 ? found : "";
}
