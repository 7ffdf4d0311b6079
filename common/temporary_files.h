// The removal of a program's temporary files at start, in two steps that meet in the list
// "remove_e.txt": listTemporaryFiles writes the names in the current directory that match
// the program's patterns, removeTemporaryFiles deletes the listed files but the kept ones.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr const char* kRemoveErrorText = "remove_e.txt";

struct TemporaryFileRules {
  // Searched in order up to the first empty slot.
  std::array<const char*, 8> patterns;
  // Never deleted; compared whole, without regard to case.
  std::vector<std::string> keptNames;
};

// tarvo: errors, pick texts and undo journals, but its pattern file "true.txt".
const TemporaryFileRules& tarvoTemporaryFiles();
// morvik: errors and its outputs, but its input "who.txt" and "tabulate.txt".
const TemporaryFileRules& morvikTemporaryFiles();

// 1 when the list was written; 0 (and "error.txt" says so) when it could not be created.
int listTemporaryFiles(const TemporaryFileRules& rules);
// True when the list was read. Stops at a line longer than 255 characters.
bool removeTemporaryFiles(const TemporaryFileRules& rules);
