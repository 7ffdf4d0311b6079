/*
 * Asks the kernel about files by name and turns its answers into plain values, so a failure comes
 * back as an empty string, -1, false, an empty list or kFailed. Nothing is kept between calls, and
 * each answer holds only for the moment of the call. Relative names are resolved against the
 * current directory. The stat calls follow symbolic links, so a link is judged by its target.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <ctime>

namespace platform {

std::string currentDirectory() {
  char buffer[PATH_MAX];
  // getcwd fails for a directory too long or removed; a name that is not absolute (a
  // directory outside this process's root) is no usable path either.
  if (getcwd(buffer, sizeof buffer) == nullptr || buffer[0] != '/') return std::string();
  return buffer;
}

std::string programDirectory() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the path is built from the returned length.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  std::string path(buffer, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos || path[0] != '/') return std::string();
  // A program directly in the root keeps "/", since substr(0, 0) would give the empty text that
  // means failure.
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

int fileAge(const std::string& name) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return -1;
  std::tm tm;
  if (localtime_r(&info.st_mtime, &tm) == nullptr) return -1;
  // The DOS date counts years from 1980.
  int year = tm.tm_year + 1900 - 1980;
  if (year < 0) year = 0;
  // Year, month and day take 7, 4 and 5 bits; hour, minute and half-seconds take 5, 6 and 5. For
  // 2024-03-05 10:20:31, date is 44<<9 | 3<<5 | 5 = 22629 and time is 10<<11 | 20<<5 | 15 = 21135;
  // second 30 gives the same value.
  unsigned date = (static_cast<unsigned>(year & 0x7F) << 9) |
                  (static_cast<unsigned>(tm.tm_mon + 1) << 5) |
                  static_cast<unsigned>(tm.tm_mday);
  unsigned time = (static_cast<unsigned>(tm.tm_hour) << 11) |
                  (static_cast<unsigned>(tm.tm_min) << 5) |
                  static_cast<unsigned>(tm.tm_sec / 2);
  return static_cast<int>((date << 16) | time);
}

FileStamp fileStamp(const std::string& name) {
  FileStamp stamp;
  struct stat info;
  if (stat(name.c_str(), &info) != 0) return stamp;
  stamp.exists = true;
  stamp.modifiedNs = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                     info.st_mtim.tv_nsec;
  stamp.size = static_cast<long long>(info.st_size);
  stamp.device = static_cast<unsigned long long>(info.st_dev);
  stamp.inode = static_cast<unsigned long long>(info.st_ino);
  return stamp;
}

bool wildcardMatch(const std::string& pattern, const std::string& name) {
  std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    // The star is tested before a literal match, so it stays a wildcard even where the name itself
    // holds "*".
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string::npos) {
      // On a mismatch the latest star swallows one more character and matching resumes after it.
      // With "*ab" on "aab", "b" fails at index 1, starN becomes 1, and "ab" then matches to the
      // end.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> findFiles(const std::string& pattern) {
  std::vector<std::string> names;
  DIR* dir = opendir(".");
  // An unreadable directory gives the same empty list as no match. Names come in readdir order,
  // unsorted.
  if (dir == nullptr) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (wildcardMatch(pattern, name)) names.push_back(name);
  }
  closedir(dir);
  return names;
}

// unlink, not remove: remove would take an empty directory too, which the Windows file
// removal never deletes.
bool removeFile(const std::string& name) { return unlink(name.c_str()) == 0; }

NewName renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return NewName::kGiven;
  }
  if (errno == EEXIST) return NewName::kTaken;
  // A file system without the flag: a second link, which also refuses a name that exists,
  // then the first name removed.
  if (errno != EINVAL && errno != ENOSYS) return NewName::kFailed;
  if (link(from.c_str(), to.c_str()) != 0) {
    return errno == EEXIST ? NewName::kTaken : NewName::kFailed;
  }
  unlink(from.c_str());
  return NewName::kGiven;
}

bool fileExists(const std::string& name) {
  struct stat info;
  // True for a directory, but false for a dangling link, whose name renameNoReplace still reports
  // as taken.
  return stat(name.c_str(), &info) == 0;
}

bool sameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace platform
