// tarvo when something goes wrong, run as the built program in a fresh folder: runs at
// the same time, a full disk, FIFOs under the fixed names, a signal in the middle of a
// run, a file argument that looks like a temporary file. Whatever happens, no file is
// left partial, no success is shown over a failure and nothing blocks.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/testing/running_program.h"
#include "common/testing/scratch_dir.h"
#include "common/testing/small_disk.h"
#include "common/testing/text_pattern.h"
#include "tarvo/tests/program_runner.h"

namespace {

namespace fs = std::filesystem;

// The weights file of these runs: ball b weighs b, lines From + 1 to Repeat.
std::string weightsFile(int from, int repeat) {
  std::string text;
  for (int ball = 1; ball <= 37; ++ball) {
    text += (ball < 10 ? "0" : "") + std::to_string(ball) + "," + std::to_string(ball) + "\r\n";
  }
  return text + "From," + std::to_string(from) + "\r\nLog,TV.LOG\r\nRepeat," +
         std::to_string(repeat) + "\r\nSetting,123456\r\n";
}

// Every line of the log is a whole header or a whole pick line, each with CR LF, and the
// log ends with a line end; no line is empty. The number of pick lines.
std::size_t expectWholeLines(const std::string& log) {
  const char* const kHeader =
      "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} / Adding [0-9]+ lines\\.\\.\\.";
  const char* const kLine = "([0-9]{2} ){7}";
  EXPECT_TRUE(log.empty() || log.ends_with("\r\n"));
  std::size_t lines = 0;
  for (std::size_t at = 0; at < log.size();) {
    std::size_t end = log.find("\r\n", at);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(at, end - at);
    if (matchesPattern(line, kLine)) {
      ++lines;
    } else if (!matchesPattern(line, kHeader)) {
      ADD_FAILURE() << "torn line at byte " << at << ": " << line;
      return lines;
    }
    at = end + 2;
  }
  return lines;
}

// Runs started together, every one of them repairing and reading the same tarvo.csv: the
// file is always whole, so no run reads it empty or half written, and the log they share
// holds whole lines only.
TEST(TarvoReliability, ConcurrentRunsLeaveACompleteWeightsFileAndWholeLogLines) {
  const std::string csv = weightsFile(0, 300);
  for (int runs : {2, 8}) {
    for (int trial = 0; trial < (runs == 2 ? 30 : 8); ++trial) {
      ProgramRunner runner;
      putFile("tarvo.csv", csv);
      std::string script;
      for (int k = 0; k < runs; ++k) script += runner.command("tarvo.csv") + " >/dev/null 2>&1 & ";
      ASSERT_EQ(runCommand(script + "wait"), 0);
      ASSERT_EQ(fileBytes("tarvo.csv"), csv) << runs << " runs, trial " << trial;
      EXPECT_FALSE(fs::exists("error.txt")) << fileBytes("error.txt");
      EXPECT_EQ(expectWholeLines(fileBytes("TV.LOG")), 300u * runs) << runs << " runs";
    }
  }
}

// SIGTERM or SIGINT in the middle of a long run: the log ends in whole lines, and the next
// run's header starts a line of its own.
TEST(TarvoReliability, ASignalLeavesTheLogInWholeLines) {
  for (const char* signal : {"TERM", "INT"}) {
    ProgramRunner runner;
    putFile("tarvo.csv", weightsFile(0, 5000000));
    // Job control gives the background run its own process group, where SIGINT is not
    // ignored as it is for a plain background job.
    std::string script = "set -m; " + runner.command("tarvo.csv") +
                         " >/dev/null 2>&1 & pid=$!; sleep 0.2; kill -" + signal +
                         " $pid; wait $pid; echo $? >status";
    ASSERT_EQ(runCommand("bash -c '" + script + "'"), 0);
    ASSERT_EQ(fileBytes("status"), signal == std::string("TERM") ? "143\n" : "130\n")
        << "the run ended before the signal";
    std::size_t lines = expectWholeLines(fileBytes("TV.LOG"));
    EXPECT_LT(lines, 5000000u);
    putFile("tarvo.csv", weightsFile(0, 3));
    ASSERT_EQ(runner.run("tarvo.csv"), 0);
    EXPECT_EQ(expectWholeLines(fileBytes("TV.LOG")), lines + 3) << signal;
  }
}

// A FIFO under a name that tarvo opens counts as a file that cannot be opened: the run
// ends at once and the FIFO stays as it was.
TEST(TarvoReliability, AFifoUnderAFixedNameEndsTheRunAtOnce) {
  struct Case {
    const char* name;
    const char* arguments;
  };
  const Case cases[] = {{"tarvo.csv", "tarvo.csv"}, {"serial.txt", "w.csv"},
                        {"remove_e.txt", "w.csv"},  {"manage.txt", "w.csv"},
                        {"false.txt", "w.csv"},     {"fenly.txt", "-g w.csv"}};
  for (const Case& c : cases) {
    ProgramRunner runner;
    putFile("w.csv", weightsFile(0, 3));
    ASSERT_EQ(runCommand(std::string("mkfifo ") + c.name), 0);
    int code = runCommand("timeout 20 " + runner.command(c.arguments) + " >/dev/null 2>&1");
    EXPECT_EQ(code, 0) << c.name << ": 124 is a run that blocked";
    EXPECT_TRUE(fs::is_fifo(c.name)) << c.name;
  }
}

// The start-up removal never deletes the file the run was asked to read, even when its
// name matches a temporary-file pattern ("pic*.txt").
TEST(TarvoReliability, ATextDrawingNamedLikeAPickTextSurvivesTheStartUpRemoval) {
  ProgramRunner runner;
  const std::string drawing = "# #\r\n ##\r\n";
  putFile("picture.txt", drawing);
  putFile("pic9-9-9.txt", "an old pick text\r\n");
  ASSERT_EQ(runner.run("picture.txt"), 0);
  EXPECT_EQ(fileBytes("picture.txt"), drawing);
  EXPECT_FALSE(fs::exists("pic9-9-9.txt"));
  EXPECT_TRUE(fs::exists("tarvo.xbm")) << fileBytes("error.txt");
}

// Run by root in a user's folder, a run leaves the files it rewrites to their owner, with
// their permissions, so that the user's next run can read its own weights.
TEST(TarvoReliability, ARunByRootLeavesTheUsersFilesTheirs) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  ProgramRunner runner;
  putFile("tarvo.csv", weightsFile(0, 3));
  putFile("serial.txt", "5\r\n");
  for (const char* name : {"tarvo.csv", "serial.txt"}) {
    ASSERT_EQ(chown(name, 4321, 4322), 0);
    ASSERT_EQ(chmod(name, 0600), 0);
  }
  ASSERT_EQ(runner.run("tarvo.csv"), 0);
  EXPECT_EQ(fileBytes("serial.txt"), "6\r\n");  // both rewritten
  for (const char* name : {"tarvo.csv", "serial.txt"}) {
    struct stat info;
    ASSERT_EQ(stat(name, &info), 0) << name;
    EXPECT_EQ(info.st_uid, 4321u) << name;
    EXPECT_EQ(info.st_gid, 4322u) << name;
    EXPECT_EQ(info.st_mode & 07777, 0600u) << name;
  }
}

// Fills the disk of the current folder to its last byte.
void fillDisk() { runCommand("dd if=/dev/zero of=filler bs=4096 >/dev/null 2>&1"); }

// A full disk: the pick run and the "-g" run fail without showing a pick text; the old
// tarvo.csv and fenly.txt stay whole, and no empty fenly.txt is left for later runs.
TEST(TarvoReliability, AFullDiskFailsWithoutSuccessAndKeepsTheOldFiles) {
  struct Case {
    const char* arguments;
    bool fullFirst;     // no byte free before the run, else room for the small files
    bool oldFenly;      // a fenly.txt is there before the run
  };
  const Case cases[] = {{"tarvo.csv", false, false},
                        {"tarvo.csv", true, false},
                        {"-g tarvo.csv", true, false},
                        {"-g tarvo.csv", true, true}};
  for (const Case& c : cases) {
    ProgramRunner runner(MessageLibrary::kReal);
    const std::string work = runner.root() + "/work";
    SmallDisk disk(work, "256k");  // the work folder, the current one, on a small disk
    if (!disk.mounted()) GTEST_SKIP() << kSmallDiskNeedsRoot;
    const std::string csv = weightsFile(0, 100000);
    putFile("tarvo.csv", csv);
    const std::string fenly = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 \r\n";
    if (c.oldFenly) putFile("fenly.txt", fenly);
    if (c.fullFirst) fillDisk();
    const std::string out = runner.root() + "/out.txt";
    ASSERT_EQ(runCommand(runner.command(c.arguments) + " >'" + out + "' 2>&1 </dev/null"), 0);
    std::string shown = fileBytes(out);
    EXPECT_EQ(shown.find("pic"), std::string::npos) << c.arguments << ": " << shown;
    EXPECT_EQ(fileBytes("tarvo.csv"), csv) << c.arguments;
    EXPECT_EQ(fileBytes("fenly.txt"), c.oldFenly ? fenly : "") << c.arguments;
    EXPECT_EQ(fs::exists("fenly.txt"), c.oldFenly) << c.arguments;
    for (const auto& entry : fs::directory_iterator(".")) {
      EXPECT_NE(entry.path().filename().string().substr(0, 3), "pic") << c.arguments;
    }
    // The failure is told: in error.txt, or on standard error when that cannot be written.
    std::string error = fileBytes("error.txt") + shown;
    EXPECT_FALSE(error.empty()) << c.arguments;
  }
}

// The lines of a text, without their line ends (end: "\r\n", or "\n" for the names the
// stand-in message library records).
std::vector<std::string> linesOf(const std::string& text, const std::string& end = "\r\n") {
  std::vector<std::string> lines;
  for (std::size_t at = 0, next; (next = text.find(end, at)) != std::string::npos;
       at = next + end.size()) {
    lines.push_back(text.substr(at, next - at));
  }
  return lines;
}

// The names in the current directory that begin with prefix and end with suffix.
std::set<std::string> namesLike(const std::string& prefix, const std::string& suffix) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(suffix)) names.insert(name);
  }
  return names;
}

// Pick runs started together each show a pick text of their own, under a name no other
// run took, and each is whole: the lines the weights give. With the start-up clean-up on,
// a run may remove the pick texts of runs that ended before it began (they are temporary
// files), but never one that another run is writing.
TEST(TarvoReliability, PickRunsStartedTogetherEachWriteTheirOwnPickText) {
  ProgramRunner reference;
  putFile("tarvo.csv", weightsFile(0, 300));
  ASSERT_EQ(reference.run("tarvo.csv"), 0);
  const std::vector<std::string> shownOnce = linesOf(fileBytes("shown.txt"), "\n");
  ASSERT_EQ(shownOnce.size(), 1u);
  const std::string picks = fileBytes(shownOnce[0]);
  ASSERT_EQ(linesOf(picks).size(), 300u);
  for (const char* cleanUp : {"-r-", ""}) {
    for (int trial = 0; trial < 10; ++trial) {
      constexpr int kRuns = 4;
      ProgramRunner runner;
      putFile("tarvo.csv", weightsFile(0, 300));
      std::string script;
      for (int k = 0; k < kRuns; ++k) {
        script += runner.command(std::string(cleanUp) + " tarvo.csv") + " >/dev/null 2>&1 & ";
      }
      ASSERT_EQ(runCommand(script + "wait"), 0);
      std::set<std::string> shown;
      for (const std::string& line : linesOf(fileBytes("shown.txt"), "\n")) shown.insert(line);
      ASSERT_EQ(shown.size(), static_cast<std::size_t>(kRuns)) << cleanUp << " trial " << trial;
      for (const std::string& name : shown) {
        if (*cleanUp == '\0' && !fs::exists(name)) continue;
        EXPECT_EQ(fileBytes(name), picks) << cleanUp << " " << name;
      }
      EXPECT_EQ(fileBytes("serial.txt"), std::to_string(kRuns) + "\r\n");
      EXPECT_EQ(namesLike(".", ".tmp"), std::set<std::string>{});
    }
  }
}

// SIGTERM, SIGINT or SIGHUP in the middle of a long pick run leaves no pick text and no
// temporary; after SIGKILL the temporary stays until the next start-up clean-up ("-r-"
// keeps it).
TEST(TarvoReliability, ASignalInTheMiddleOfAPickRunLeavesNoPickText) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
    ProgramRunner runner;
    putFile("tarvo.csv", weightsFile(0, 5000000));
    RunningProgram tarvo(runner.root() + "/bin/tarvo", {"tarvo.csv"});
    ASSERT_TRUE(tarvo.stopOnceWritten(".pic", ".tmp")) << signal << ": the run ended first";
    int status = tarvo.endBy(signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(namesLike("pic", ".txt"), std::set<std::string>{}) << signal;
    EXPECT_FALSE(fs::exists("shown.txt")) << signal;
    std::set<std::string> left = namesLike(".pic", ".tmp");
    EXPECT_EQ(left.size(), signal == SIGKILL ? 1u : 0u) << signal;
    if (signal != SIGKILL) continue;
    putFile("tarvo.csv", weightsFile(0, 3));
    ASSERT_EQ(runner.run("-r- tarvo.csv"), 0);
    EXPECT_EQ(namesLike(".pic", ".tmp"), left);
    ASSERT_EQ(runner.run("tarvo.csv"), 0);
    EXPECT_EQ(namesLike(".pic", ".tmp"), std::set<std::string>{});
  }
}

// Runs under an address-space limit of 200 MB (set in the child's shell), with inputs of
// 512 MB that hold no data blocks: the weights file is read in bounded memory whatever its
// size, and a run that runs out of memory (the "-g" run reads "fenly.txt" into its table)
// ends with exit code 0 and its message in error.txt instead of an abort.
TEST(TarvoReliability, AnExhaustedMemoryEndsTheRunWithItsMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers need far more address space than the limit leaves";
#endif
  const std::string limited = "ulimit -v 200000; ";
  {
    // One line of 512 MB of NUL bytes, skipped as too long, then the weights.
    ProgramRunner runner;
    ASSERT_EQ(runCommand("truncate -s 512M big.csv"), 0);
    std::ofstream(std::string("big.csv"), std::ios::app | std::ios::binary)
        << "\r\n" << weightsFile(0, 3);
    ASSERT_EQ(runCommand(limited + runner.command("big.csv") + " >/dev/null 2>&1"), 0);
    EXPECT_EQ(fileBytes("error.txt"),
              "big.csv: line 1 is longer than 383 characters and was skipped\r\n");
    EXPECT_EQ(fileBytes("tarvo.csv"), weightsFile(0, 3));
    EXPECT_EQ(fileBytes(onlyTimeNamed("pic", ".txt")).size(), 3u * 23u);
  }
  {
    ProgramRunner runner;
    ASSERT_EQ(runCommand("truncate -s 512M fenly.txt"), 0);
    putFile("w.csv", weightsFile(0, 3));
    ASSERT_EQ(runCommand(limited + runner.command("-g w.csv") + " >/dev/null 2>&1"), 0);
    EXPECT_EQ(fileBytes("error.txt"), "out of memory (std::bad_alloc)\r\n");
    EXPECT_EQ(onlyTimeNamed("pic", ".txt"), "");
  }
}

}  // namespace
