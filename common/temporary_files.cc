#include "common/temporary_files.h"

#include <strings.h>

#include "common/error_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Whether the list on disk is the one this process last wrote.
bool listIsFresh = false;

bool isKept(const TemporaryFileRules& rules, const std::string& name) {
  for (const std::string& kept : rules.keptNames) {
    if (strcasecmp(kept.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

bool matchesPattern(const TemporaryFileRules& rules, const std::string& name) {
  for (const char* pattern : rules.patterns) {
    if (pattern == nullptr) break;
    if (platform::wildcardMatch(pattern, name)) return true;
  }
  return false;
}

bool mayDelete(const TemporaryFileRules& rules, const std::string& name,
               const std::string& inputName) {
  // The list holds bare names; a line with a directory in it is not ours to delete.
  if (name.find(platform::kPathSeparator) != std::string::npos) return false;
  if (!matchesPattern(rules, name) || isKept(rules, name)) return false;
  if (inputName.empty()) return true;
  return strcasecmp(name.c_str(), inputName.c_str()) != 0 &&
         !platform::sameFile(name, inputName);
}

}  // namespace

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
  listIsFresh = false;
  platform::TextOut list(kRemoveErrorText, platform::TextOut::Mode::kReplace);
  if (list.isOpen()) {
    for (const char* pattern : rules.patterns) {
      if (pattern == nullptr) break;
      for (const std::string& name : platform::findFiles(pattern)) {
        // The list holds one name a line; a name with a line feed in it cannot be one.
        if (name.find('\n') != std::string::npos) continue;
        list << name << "\n";
      }
    }
    listIsFresh = list.close();
  }
  if (!listIsFresh) writeErrorText("ofstream remove_e(REMOVE_ERROR_TEXT)");
  return listIsFresh ? 1 : 0;
}

bool removeTemporaryFiles(const TemporaryFileRules& rules, const std::string& inputName) {
  if (!listIsFresh) return false;
  platform::TextIn list(kRemoveErrorText);
  if (!list.isOpen()) return false;
  std::string name;
  while (list.readLine(255, name)) {
    if (mayDelete(rules, name, inputName)) platform::removeFile(name);
  }
  return true;
}
