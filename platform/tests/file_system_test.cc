/*
 * Exercises the file functions on real files, mostly inside a ScratchDir that serves as the
 * current directory, so the tests can use bare relative names. Expected values are written out or
 * computed apart from the tested code. The wildcard table alone touches no disk.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "common/testing/scratch_dir.h"

namespace {

// The rows pin the edges: "err.txt" lets '*' match nothing, "xerror.txt" and "error.txt.bak" show
// that the pattern must cover the whole name, and "ac" shows that '?' needs a character.
TEST(WildcardMatch, MatchesLikeTheWindowsSearch) {
  struct Case { const char* pattern; const char* name; bool match; };
  const Case cases[] = {
      {"err*.txt", "error.txt", true},   {"err*.txt", "err.txt", true},
      {"err*.txt", "ERROR.TXT", true},   {"err*.txt", "xerror.txt", false},
      {"err*.txt", "error.txt.bak", false}, {"pic*.txt", "pic12-5-9.txt", true},
      {"und*.bin", "und3-1-2.bin", true}, {"und*.bin", "und3-1-2.txt", false},
      {"a?c", "abc", true},              {"a?c", "ac", false},
      {"*", "anything", true},           {"*.*", "noext", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::wildcardMatch(c.pattern, c.name), c.match)
        << c.pattern << " " << c.name;
  }
}

TEST(FindFiles, ListsMatchesInTheCurrentDirectoryIncludingDirectories) {
  ScratchDir dir;
  putFile("error.txt", "x");
  putFile("Err2.TXT", "x");
  putFile("other.txt", "x");
  mkdir("err-dir.txt", 0755);
  std::vector<std::string> names = platform::findFiles("err*.txt");
  // Directory order is unspecified, so the names are sorted first; byte order puts 'E' before 'e'
  // and '-' before 'o'.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Err2.TXT", "err-dir.txt", "error.txt"}));
  EXPECT_TRUE(platform::findFiles("none*.txt").empty());
}

TEST(FileAge, PacksTheLocalWriteTimeAsDosDateAndTime) {
  ScratchDir dir;
  // fileAge converts to local time, so the zone is fixed at UTC to give back the same hour that
  // timegm takes in below.
  setenv("TZ", "UTC", 1);
  tzset();
  putFile("a.txt", "x");
  std::tm when{};
  when.tm_year = 2024 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 15;
  when.tm_hour = 13;
  when.tm_min = 45;
  when.tm_sec = 31;  // odd seconds fall to the 2-second step below
  utimbuf times;
  times.actime = times.modtime = timegm(&when);
  ASSERT_EQ(utime("a.txt", &times), 0);
  unsigned date = ((2024 - 1980) << 9) | (3 << 5) | 15;
  unsigned time = (13 << 11) | (45 << 5) | (31 / 2);
  // Here date is 22639 and time is 28079; 31 / 2 drops the odd second.
  EXPECT_EQ(platform::fileAge("a.txt"), static_cast<int>((date << 16) | time));
}

TEST(FileAge, IsMinusOneForMissingNamesAndDirectories) {
  ScratchDir dir;
  mkdir("sub", 0755);
  EXPECT_EQ(platform::fileAge("missing.csv"), -1);
  EXPECT_EQ(platform::fileAge("sub"), -1);
}

TEST(RemoveFile, RemovesFilesOnly) {
  ScratchDir dir;
  putFile("a.txt", "x");
  mkdir("sub", 0755);
  EXPECT_TRUE(platform::removeFile("a.txt"));
  EXPECT_FALSE(platform::fileExists("a.txt"));
  EXPECT_FALSE(platform::removeFile("a.txt"));
  // An empty directory stays, as the Windows file removal leaves it.
  EXPECT_FALSE(platform::removeFile("sub"));
  EXPECT_TRUE(platform::fileExists("sub"));
}

TEST(Directories, CurrentAndProgramDirectory) {
  ScratchDir dir;
  EXPECT_EQ(platform::currentDirectory(), dir.path());
  EXPECT_NE(platform::programDirectory(), dir.path());
  EXPECT_FALSE(platform::programDirectory().empty());
}

// A current directory that cannot be read is "", never the root: one removed, and one
// deeper than PATH_MAX.
TEST(Directories, CurrentDirectoryThatCannotBeReadIsEmpty) {
  ScratchDir dir;
  mkdir("gone", 0755);
  ASSERT_EQ(chdir("gone"), 0);
  // Removing the directory the process stands in leaves it without a path, so getcwd fails.
  rmdir((dir.path() + "/gone").c_str());
  EXPECT_EQ(platform::currentDirectory(), "");
  ASSERT_EQ(chdir(dir.path().c_str()), 0);

  const std::string step(200, 'd');
  // Each step adds 201 characters. From a start of 20 and a PATH_MAX of 4096, 21 steps reach 4241;
  // relative calls keep each argument short while the full path outgrows the limit.
  for (std::size_t depth = dir.path().size(); depth <= PATH_MAX; depth += step.size() + 1) {
    ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
    ASSERT_EQ(chdir(step.c_str()), 0);
  }
  EXPECT_EQ(platform::currentDirectory(), "");
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
}

}  // namespace
