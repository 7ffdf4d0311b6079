// New files that never take a name that exists, the lock of a shared small file, and the
// removal of temporaries when a signal ends the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "platform/file_system.h"
#include "platform/interrupt_cleanup.h"
#include "platform/locked_file.h"
#include "platform/process.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

// The names of the folder's hidden temporaries.
std::vector<std::string> temporaries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// A new text appears only when published, and only under a name no file has: a taken
// name (a file, a folder, a dangling link) stays as it is and the text waits for another.
TEST(NewText, IsPublishedOnlyUnderAFreeName) {
  ScratchDir dir;
  putFile("taken.txt", "old\r\n");
  fs::create_directory("folder.txt");
  fs::create_symlink("nowhere", "link.txt");
  platform::TextOut out("taken.txt", platform::TextOut::Mode::kNew);
  ASSERT_TRUE(out.isOpen());
  out << "new\n";
  EXPECT_EQ(temporaries().size(), 1u);
  for (const char* name : {"taken.txt", "folder.txt", "link.txt"}) {
    EXPECT_EQ(out.publishAs(name), platform::NewName::kTaken) << name;
  }
  EXPECT_EQ(fileBytes("taken.txt"), "old\r\n");
  EXPECT_TRUE(fs::is_directory("folder.txt"));
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_FALSE(fs::exists("nowhere"));
  EXPECT_EQ(out.publishAs("free.txt"), platform::NewName::kGiven);
  EXPECT_EQ(fileBytes("free.txt"), "new\r\n");
  EXPECT_TRUE(temporaries().empty());
  EXPECT_TRUE(out.close());
}

// close() publishes under the open's name; a taken name, a discard or a stream destroyed
// unpublished leaves no file and no temporary.
TEST(NewText, CloseDiscardAndDestructionLeaveNothingHalfMade) {
  ScratchDir dir;
  {
    platform::TextOut out("a.txt", platform::TextOut::Mode::kNew);
    out << "a\n";
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_TRUE(out.close());
  }
  EXPECT_EQ(fileBytes("a.txt"), "a\r\n");
  {
    platform::TextOut out("a.txt", platform::TextOut::Mode::kNew);
    out << "b\n";
    EXPECT_FALSE(out.close());
  }
  EXPECT_EQ(fileBytes("a.txt"), "a\r\n");
  {
    platform::TextOut out("b.txt", platform::TextOut::Mode::kNew);
    out << "b\n";
    out.discard();
  }
  {
    platform::TextOut out("c.txt", platform::TextOut::Mode::kNew);
    out << "c\n";
    EXPECT_EQ(out.publishAs("a.txt"), platform::NewName::kTaken);
  }
  EXPECT_FALSE(fs::exists("b.txt"));
  EXPECT_FALSE(fs::exists("c.txt"));
  EXPECT_TRUE(temporaries().empty());
}

TEST(NewBinary, CreateNeverTruncatesAFileOfTheName) {
  ScratchDir dir;
  putFile("und1-2-3.bin", "records");
  platform::BinaryOut out;
  EXPECT_EQ(out.create("und1-2-3.bin"), platform::NewName::kTaken);
  EXPECT_FALSE(out.isOpen());
  EXPECT_EQ(fileBytes("und1-2-3.bin"), "records");
  EXPECT_EQ(out.create("und2-2-3.bin"), platform::NewName::kGiven);
  EXPECT_TRUE(out.writeAt(0, "ab"));
  out.close();
  EXPECT_EQ(fileBytes("und2-2-3.bin"), "ab");
  EXPECT_EQ(out.create("no/such/folder.bin"), platform::NewName::kFailed);
}

// The lock is exclusive between processes, and the rewrite keeps the one file (so the
// lock stays on the file every run opens), shorter or longer than before.
TEST(LockedFile, IsExclusiveAndRewritesInPlace) {
  ScratchDir dir;
  putFile("count.txt", "100\r\n");
  struct stat before;
  ASSERT_EQ(stat("count.txt", &before), 0);
  {
    platform::LockedFile locked("count.txt");
    ASSERT_TRUE(locked.isOpen());
    pid_t child = fork();
    if (child == 0) {
      int fd = open("count.txt", O_RDONLY);
      _exit(flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "another process took the lock";
    EXPECT_TRUE(locked.rewrite("99\n"));
    EXPECT_EQ(fileBytes("count.txt"), "99\r\n");
    EXPECT_TRUE(locked.rewrite("1000\n"));
  }
  EXPECT_EQ(fileBytes("count.txt"), "1000\r\n");
  struct stat after;
  ASSERT_EQ(stat("count.txt", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);

  // A missing name is created empty; a folder, a FIFO or a dangling link is not opened.
  EXPECT_TRUE(platform::LockedFile("new.txt").isOpen());
  EXPECT_EQ(fileBytes("new.txt"), "");
  fs::create_directory("folder");
  ASSERT_EQ(mkfifo("fifo", 0666), 0);
  fs::create_symlink("nowhere", "link");
  for (const char* name : {"folder", "fifo", "link"}) {
    platform::LockedFile locked(name);
    EXPECT_FALSE(locked.isOpen()) << name;
    EXPECT_FALSE(locked.rewrite("1\n")) << name;
  }
  EXPECT_FALSE(fs::exists("nowhere"));
}

// SIGTERM, SIGINT and SIGHUP remove the registered files and still end the process by
// the signal; a file taken off the list stays, and an ignored signal stays ignored.
TEST(InterruptCleanup, EndingSignalsRemoveRegisteredFiles) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ScratchDir dir;
    pid_t child = fork();
    if (child == 0) {
      putFile("temporary", "x");
      putFile("renamed", "x");
      platform::removeOnInterrupt("temporary");
      platform::removeOnInterrupt("renamed");
      platform::keepOnInterrupt("renamed");
      raise(signal);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_FALSE(fs::exists("temporary")) << signal;
    EXPECT_TRUE(fs::exists("renamed")) << signal;
  }
  ScratchDir dir;
  pid_t child = fork();
  if (child == 0) {
    ::signal(SIGHUP, SIG_IGN);
    putFile("temporary", "x");
    platform::removeOnInterrupt("temporary");
    raise(SIGHUP);
    _exit(fs::exists("temporary") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A text being written is removed by the signal that ends its writer.
TEST(InterruptCleanup, ASignalRemovesTheTemporaryOfATextBeingWritten) {
  for (auto mode : {platform::TextOut::Mode::kNew, platform::TextOut::Mode::kReplace}) {
    ScratchDir dir;
    putFile("old.txt", "old\r\n");
    pid_t child = fork();
    if (child == 0) {
      platform::TextOut out(mode == platform::TextOut::Mode::kNew ? "new.txt" : "old.txt", mode);
      out << std::string(300000, 'x') << "\n";
      out.flush();
      raise(SIGTERM);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(temporaries().empty());
    EXPECT_FALSE(fs::exists("new.txt"));
    EXPECT_EQ(fileBytes("old.txt"), "old\r\n");
  }
}

TEST(ProcessRuns, TellsARunningProcessFromAnEndedOne) {
  EXPECT_TRUE(platform::processRuns(getpid()));
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  EXPECT_FALSE(platform::processRuns(child));
  EXPECT_FALSE(platform::processRuns(0));
  EXPECT_FALSE(platform::processRuns(-5));
  EXPECT_FALSE(platform::processRuns(1L << 40));
}

}  // namespace
