/*
 * Clears leftovers in the current directory in two independent ways. Listing writes the names that
 * match a program's patterns to a file and sets listIsFresh once that file has closed without
 * failure; removal reads the file back only under that flag and puts each line through mayDelete
 * again. Temporaries of killed runs need no list, because their names carry a process number that
 * is checked against the running processes.
 */
#include "common/temporary_files.h"

#include <strings.h>

#include <string_view>

#include "common/error_text.h"
#include "common/time_name.h"
#include "platform/file_system.h"
#include "platform/process.h"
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

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
  for (const std::string& pattern : patterns) {
    if (platform::wildcardMatch(pattern, name)) return true;
  }
  return false;
}

// At most 18 digits, so that std::stol cannot overflow a 64-bit long and throw.
bool allDigits(const std::string& text) {
  return !text.empty() && text.size() <= 18 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// For a temporary ".<name>.<pid>-<n>.tmp": its name and its process; false for any other.
bool splitTemporary(const std::string& temporary, std::string& name, long& pid) {
  constexpr std::string_view kSuffix = ".tmp";
  if (temporary.size() < 8 || temporary[0] != '.' || !temporary.ends_with(kSuffix)) return false;
  std::string stem = temporary.substr(1, temporary.size() - 1 - kSuffix.size());
  // Cut from the right, since the name may itself hold dots and dashes: ".tarvo.csv.123-4.tmp" has
  // the stem "tarvo.csv.123-4", which gives the name "tarvo.csv" and process 123. Without a dash
  // the second search covers the whole stem, and the next test refuses the result.
  std::size_t dash = stem.rfind('-');
  std::size_t dot = stem.rfind('.', dash);
  if (dash == std::string::npos || dot == std::string::npos || dot == 0) return false;
  std::string process = stem.substr(dot + 1, dash - dot - 1);
  if (!allDigits(process) || !allDigits(stem.substr(dash + 1))) return false;
  name = stem.substr(0, dot);
  pid = std::stol(process);
  return true;
}

bool mayDelete(const TemporaryFileRules& rules, const std::string& name,
               const std::string& inputName) {
  // The list holds bare names; a line with a directory in it is not ours to delete.
  if (name.find(platform::kPathSeparator) != std::string::npos) return false;
  if (!matchesPattern(rules, name) || isKept(rules, name)) return false;
  if (inputName.empty()) return true;
  // The name test ignores case; sameFile also spares an input that was given under another path.
  return strcasecmp(name.c_str(), inputName.c_str()) != 0 &&
         !platform::sameFile(name, inputName);
}

}  // namespace

const TemporaryFileRules& tarvoTemporaryFiles() {
  static const TemporaryFileRules rules{
      {"err*.txt", "pic*.txt", "und*.bin", nullptr, nullptr, nullptr, nullptr, nullptr},
      {"true.txt"},
      {"tarvo.csv", "tarvo.xbm", "tarvo.kun", "tarvo.txt", "false.txt", "manage.txt",
       "version.txt", "fenly.txt", "pic*.txt", "tru*.txt", kSerialText, kRemoveErrorText,
       kErrorText}};
  return rules;
}

// Both kept names fall under the patterns "who*.txt" and "tab*.txt", so keptNames is what spares
// them when they are not the input.
const TemporaryFileRules& morvikTemporaryFiles() {
  static const TemporaryFileRules rules{
      {"err*.txt", "cmb*.txt", "tab*.txt", "unq*.txt", "who*.txt", nullptr, nullptr, nullptr},
      {"who.txt", "tabulate.txt"},
      {"who*.txt", kSerialText, kRemoveErrorText, kErrorText}};
  return rules;
}

// With every pattern slot null the list comes out empty, and mayDelete refuses every name.
const TemporaryFileRules& fenlyTemporaryFiles() {
  static const TemporaryFileRules rules{{}, {}, {"fenly.txt", "fenly.csv"}};
  return rules;
}

int listTemporaryFiles(const TemporaryFileRules& rules) {
  // Cleared first, so that a listing that fails part way also blocks removeTemporaryFiles after an
  // earlier success.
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

void removeDeadRunTemporaries(const TemporaryFileRules& rules) {
  for (const std::string& temporary : platform::findFiles(".*.tmp")) {
    std::string name;
    long pid = 0;
    // For tarvo, ".pic7.txt.812-1.tmp" yields "pic7.txt", which matches "pic*.txt", so it goes
    // once process 812 has ended. If an unrelated process has taken that number, the file stays.
    if (!splitTemporary(temporary, name, pid) || !matchesAny(rules.writtenNames, name)) continue;
    if (!platform::processRuns(pid)) platform::removeFile(temporary);
  }
}
