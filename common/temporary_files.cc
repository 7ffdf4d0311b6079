#include "common/temporary_files.h"

#include <strings.h>

#include "common/error_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

const TemporaryFileRules& tarvoTemporaryFiles() {
  static const TemporaryFileRules rules{
      {"err*.txt", "pic*.txt", "und*.bin", nullptr, nullptr, nullptr, nullptr, nullptr},
      {"true.txt"}};
  return rules;
}

const TemporaryFileRules& morvikTemporaryFiles() {
  static const TemporaryFileRules rules{
      {"err*.txt", "cmb*.txt", "tab*.txt", "unq*.txt", "who*.txt", nullptr, nullptr, nullptr},
      {"who.txt", "tabulate.txt"}};
  return rules;
}

int listTemporaryFiles(const TemporaryFileRules& rules) {
  platform::TextOut list(kRemoveErrorText);
  if (!list.isOpen()) {
    writeErrorText("ofstream remove_e(REMOVE_ERROR_TEXT)");
    return 0;
  }
  for (const char* pattern : rules.patterns) {
    if (pattern == nullptr) break;
    for (const std::string& name : platform::findFiles(pattern)) {
      // The list holds one name a line; a name with a line feed in it cannot be one.
      if (name.find('\n') != std::string::npos) continue;
      list << name << "\n";
    }
  }
  return 1;
}

namespace {

bool isKept(const TemporaryFileRules& rules, const std::string& name) {
  for (const std::string& kept : rules.keptNames) {
    if (strcasecmp(kept.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

bool removeTemporaryFiles(const TemporaryFileRules& rules) {
  platform::TextIn list(kRemoveErrorText);
  if (!list.isOpen()) return false;
  std::string name;
  while (list.readLine(255, name)) {
    // The list holds bare names; a line with a directory in it is not ours to delete.
    if (name.find(platform::kPathSeparator) != std::string::npos) continue;
    if (!isKept(rules, name)) platform::removeFile(name);
  }
  return true;
}
