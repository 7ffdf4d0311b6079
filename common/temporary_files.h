// The removal of a program's temporary files at start, in two steps that meet in the list
// "remove_e.txt": listTemporaryFiles writes the names in the current directory that match
// the program's patterns, removeTemporaryFiles deletes the listed files but the kept ones.
//
// The removal deletes only what it can vouch for: a listed name that matches one of the
// program's own patterns, is no kept name, and is not the run's input file; and nothing
// at all unless this process has just written the list afresh (a stale list left by
// another user or an older run names nothing to delete).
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
  // The files the program writes through a temporary ".<name>.<pid>-<n>.tmp" (patterns).
  std::vector<std::string> writtenNames;
};

// tarvo: errors, pick texts and undo journals, but its pattern file "true.txt".
const TemporaryFileRules& tarvoTemporaryFiles();
// morvik: errors and its outputs, but its input "who.txt" and "tabulate.txt".
const TemporaryFileRules& morvikTemporaryFiles();
// fenly: no pattern; only its own temporaries.
const TemporaryFileRules& fenlyTemporaryFiles();

// 1 when the list was written whole; 0 (and "error.txt" says so) when it could not be.
int listTemporaryFiles(const TemporaryFileRules& rules);
// True when the list was read. Stops at a line longer than 255 characters. Deletes
// nothing (false) unless the last listTemporaryFiles of this process succeeded, and never
// inputName (the file the run reads, by name or as the same file), "" for none.
bool removeTemporaryFiles(const TemporaryFileRules& rules, const std::string& inputName);
// Removes what runs of the program left when they were killed: the temporaries
// ".<name>.<pid>-<n>.tmp" in the current directory whose name is one of its written names
// and whose process no longer runs. A live run's temporary stays, whatever program it is.
void removeDeadRunTemporaries(const TemporaryFileRules& rules);
