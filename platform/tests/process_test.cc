#include "platform/process.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/testing/scratch_dir.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/library.h"

namespace {

TEST(CommandLine, ProgramTokenEndsInExeAndArgumentsFollowWithSingleBlanks) {
  struct Case { std::vector<const char*> argv; const char* line; };
  const Case cases[] = {
      {{"/usr/bin/tarvo", "-f", "a.xbm"}, "tarvo.exe -f a.xbm"},
      {{"/opt/my dir/tar vo", "w.csv"}, "tarvo.exe w.csv"},
      {{"/x.exe.d/tarvo.exe", "my.exe.csv"}, "tarvo.exe my.exe.csv"},
      {{"tarvo"}, "tarvo.exe"},
      {{"./tarvo", "my file.csv"}, "tarvo.exe my file.csv"},
  };
  for (const Case& c : cases) {
    platform::setCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
    EXPECT_EQ(platform::commandLine(), c.line);
  }
}

// A stand-in opener first on PATH records its arguments, one a line.
class FakeOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    putFile("xdg-open", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + dir_.path() +
                            "/opened.txt\"\n");
    chmod("xdg-open", 0755);
    oldPath_ = getenv("PATH");
    setenv("PATH", (dir_.path() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

  std::string waitForOpened() {
    for (int i = 0; i < 200 && !platform::fileExists("opened.txt"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fileBytes("opened.txt");
  }

  ScratchDir dir_;
  std::string oldPath_;
};

TEST_F(FakeOpener, PassesTheFileAsOneArgumentWithoutAShell) {
  EXPECT_NE(platform::openDocument("tarvo.pdf; touch hacked", ""), 0);
  EXPECT_EQ(waitForOpened(), "tarvo.pdf; touch hacked\n");
  EXPECT_FALSE(platform::fileExists("hacked"));
}

int threadCount() {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    count += task.is_directory();
  }
  return count;
}

// The caller may be a library that is unloaded while the document is still open, so no
// thread of the process may be left waiting for the opener.
TEST_F(FakeOpener, LeavesNoThreadWaitingForAnOpenerThatRuns) {
  putFile("xdg-open",
          "#!/bin/sh\necho \"$1\" > \"" + dir_.path() + "/opened.txt\"\nsleep 2\n");
  int before = threadCount();
  EXPECT_NE(platform::openDocument("tarvo.pdf", ""), 0);
  EXPECT_EQ(waitForOpened(), "tarvo.pdf\n");
  EXPECT_EQ(threadCount(), before);
}

TEST_F(FakeOpener, FailsWhenNoOpenerCanBeStarted) {
  setenv("PATH", "/nonexistent", 1);
  EXPECT_EQ(platform::openDocument("tarvo.pdf", ""), 0);
}

TEST(Library, LoadsOnlyFromTheProgramDirectory) {
  platform::Library library;
  ASSERT_TRUE(library.open("libplatform_test_plugin.so"));
  using Answer = int (*)();
  auto answer = reinterpret_cast<Answer>(library.symbol("answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(library.symbol("missing"), nullptr);
  library.close();
  EXPECT_FALSE(library.isOpen());

  ScratchDir dir;  // a copy in the current directory is never taken
  EXPECT_FALSE(library.open("libnot_there.so"));
  EXPECT_FALSE(library.open("../tests/libplatform_test_plugin.so"));
}

// Without /proc the program's directory is unknown, and nothing is loaded from anywhere.
// The check runs in a child with a private mount table where /proc is unmounted.
TEST(Library, LoadsNothingWhenTheProgramDirectoryIsUnknown) {
  if (getenv("TARVO_WITHOUT_PROC") != nullptr) {
    EXPECT_EQ(platform::programDirectory(), "");
    platform::Library library;
    EXPECT_FALSE(library.open("libplatform_test_plugin.so"));
    return;
  }
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers read their options from /proc and end a run without it";
#endif
  if (geteuid() != 0 || runCommand("unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "a private mount table needs root and unshare";
  }
  std::string self = std::string(TARVO_BIN_DIR) + "/../tests/platform_test";
  EXPECT_EQ(runCommand("TARVO_WITHOUT_PROC=1 unshare -m sh -c 'umount -l /proc && " + self +
                       " --gtest_filter=Library.LoadsNothingWhenTheProgramDirectoryIsUnknown'"
                       " >/dev/null"),
            0);
}

// A child started with descriptors 1 and 2 closed: after the reopening, a file it opens
// does not take their place, and writing to them goes nowhere without failing.
TEST(Process, ReopensClosedStandardDescriptors) {
  pid_t child = fork();
  if (child == 0) {
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    if (!platform::reopenStandardDescriptors()) _exit(1);
    int fd = open("/dev/zero", O_RDONLY);
    if (fd <= STDERR_FILENO) _exit(2);
    if (write(STDOUT_FILENO, "x", 1) != 1 || write(STDERR_FILENO, "x", 1) != 1) _exit(3);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(platform::reopenStandardDescriptors()) << "open descriptors stay as they are";
}

TEST(Clock, TheTimeSourceCanBeFixed) {
  platform::setTimeSource([] { return std::time_t{1000}; });
  EXPECT_EQ(platform::now(), 1000);
  platform::setTimeSource(nullptr);
  EXPECT_GT(platform::now(), 1000);
}

}  // namespace
