#include "tarvo/tests/program_runner.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <regex>

namespace fs = std::filesystem;

ProgramRunner::ProgramRunner(MessageLibrary library) : previous_(fs::current_path()) {
  std::random_device random;
  do {
    root_ = fs::temp_directory_path() / ("tarvo-run-" + std::to_string(random()));
  } while (!fs::create_directory(root_));
  fs::create_directory(root_ / "bin");
  fs::create_directory(root_ / "work");
  fs::copy_file(fs::path(TARVO_BIN_DIR) / "tarvo", root_ / "bin" / "tarvo");
  if (library == MessageLibrary::kFake) fs::copy_file(FAKE_MESSAGE_LIBRARY, root_ / "bin" / "libMessage.so");
  if (library == MessageLibrary::kWithoutExport) {
    fs::copy_file(NO_SHOW_FORM_LIBRARY, root_ / "bin" / "libMessage.so");
  }
  fs::current_path(root_ / "work");
}

ProgramRunner::~ProgramRunner() {
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

int ProgramRunner::run(const std::string& arguments) const {
  std::string command = "'" + (root_ / "bin" / "tarvo").string() + "' " + arguments +
                        " >/dev/null 2>&1 </dev/null";
  return std::system(command.c_str());
}

std::vector<std::string> filesLeft() {
  static const std::regex kPick("pic-?[0-9]+-[0-9]+-[0-9]+\\.txt");
  static const std::regex kTrue("tru-?[0-9]+-[0-9]+-[0-9]+\\.txt");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, kPick)) name = "pic*.txt";
    if (std::regex_match(name, kTrue)) name = "tru*.txt";
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string onlyTimeNamed(const std::string& prefix, const std::string& suffix) {
  const std::regex pattern(prefix + "-?[0-9]+-[0-9]+-[0-9]+\\" + suffix);
  std::string found;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (std::regex_match(name, pattern)) {
      found = name;
      ++count;
    }
  }
  return count == 1 ? found : "";
}
