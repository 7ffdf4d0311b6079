/*
 * Moves the whole process into a fresh temporary folder, so that bare file names resolve there
 * until destruction.
 */
#include "tarvo/tests/scratch_dir.h"

#include <fstream>
#include <random>
#include <sstream>

ScratchDir::ScratchDir() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  auto base = std::filesystem::temp_directory_path();
  // create_directory returns false for a folder that already exists, so a name clash draws another
  // number.
  do {
    path_ = base / ("tarvo-test-" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::filesystem::current_path(previous_);
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string fileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

bool exists(const std::string& name) { return std::filesystem::exists(name); }
