#include "platform/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

TEST(Clock, TheTimeSourceCanBeFixed) {
  platform::setTimeSource([] { return std::time_t{1000}; });
  EXPECT_EQ(platform::now(), 1000);
  platform::setTimeSource(nullptr);
  EXPECT_GT(platform::now(), 1000);
}

}  // namespace
