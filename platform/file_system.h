// The file system as the programs see it: names relative to the current directory, the
// last-write age of a file, a directory search with Windows wildcards, file removal.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Joins a directory and a name on this platform, where the Windows programs used "\".
inline constexpr char kPathSeparator = '/';

// The current directory as an absolute path, or "" when it cannot be read (longer than
// PATH_MAX, removed, outside the root): callers treat "" as a failure, never as "/".
std::string currentDirectory();
// The directory that holds the running program (no trailing separator), or "" when it
// cannot be found (no /proc); never the current directory in its place.
std::string programDirectory();

// The last-write time in local time as a packed DOS date and time (date in the high 16
// bits, time in the low 16, 2-second steps); -1 for a missing name or a directory.
int fileAge(const std::string& name);

// A finer stamp of a file than its age: the modification time to the nanosecond, the size
// and the file's identity (device and inode, which a replacement by rename changes). Two
// stamps are equal only when nothing was seen to change; a missing name has exists false.
struct FileStamp {
  bool exists = false;
  long long modifiedNs = 0;
  long long size = 0;
  unsigned long long device = 0, inode = 0;

  bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::string& name);

// Names in the current directory matching pattern ("*" any run, "?" one character),
// letters compared without regard to case, as the Windows search compared them.
// Directories that match are listed too; "." and ".." never are.
std::vector<std::string> findFiles(const std::string& pattern);
bool wildcardMatch(const std::string& pattern, const std::string& name);

bool removeFile(const std::string& name);

// What giving a file a new name came to: done, the name taken (a file or a link has it,
// and keeps it), or failed otherwise.
enum class NewName { kGiven, kTaken, kFailed };
// Gives the file from the name to, atomically and never over an existing name: a name
// that exists is left as it is (kTaken), and from keeps its own name then.
NewName renameNoReplace(const std::string& from, const std::string& to);
bool fileExists(const std::string& name);
// True when both names exist and are the same file (one inode, by any spelling).
bool sameFile(const std::string& a, const std::string& b);

}  // namespace platform
