// Every run's headed text is its own: runs side by side never share a name (one second,
// the clock fixed, in processes of this test; and the built program started together), a
// source named like the text the run is about to write is read and kept, and a signal in
// the middle of a run leaves no text under any name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <vector>

#include "common/testing/running_program.h"
#include "morvik/morvik.h"
#include "morvik_test.h"

namespace {

namespace fs = std::filesystem;

const std::string kTemplate = "1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh\r\n";
const std::string kMorvik = std::string(TARVO_BIN_DIR) + "/morvik";

// Header n of the template above: 12:35:21 for the first, 25 seconds more each (the ID
// stays the template's up to the seventh header).
std::string header(int n) {
  int seconds = 34 * 60 + 56 + 25 * (n - 1);
  std::string second = std::to_string(seconds % 60);
  return std::to_string(n) + " " + kColon + " Name " + kColon + "2010/05/08(Sat) 12:" +
         std::to_string(seconds / 60) + ":" + (second.size() < 2 ? "0" : "") + second +
         " ID:abcdefgh\r\n";
}

// The source lines 1 to count, and the headed text that "-w<perPost>" makes of them.
std::string numberedLines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += std::to_string(k) + "\r\n";
  return text;
}
std::string headedText(int count, int perPost) {
  std::string text = header(2);
  for (int k = 1; k <= count; ++k) {
    text += std::to_string(k) + "\r\n";
    if (k % perPost == 0) text += "\r\n" + header(2 + k / perPost);
  }
  return text;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    found.push_back(text.substr(at, end - at));
  }
  return found;
}

// The names in the folder that are headed texts or temporaries.
std::set<std::string> outputsLeft() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if ((name.starts_with("who") && name != "who.txt") || name.ends_with(".tmp")) {
      names.insert(name);
    }
  }
  return names;
}

class MorvikOutputs : public MorvikTest {
 protected:
  // runMorvik in this process, at 10:30:07; standard output goes to outName.
  static int runHere(const std::vector<std::string>& arguments, const std::string& outName) {
    platform::TextOut out(outName);
    platform::TextOut err("err.txt", true);
    int code = runMorvik(arguments, out, err);
    out.close();
    return code;
  }
};

// "morvik who30-7.txt" at 10:30:07: the source is the name the run would take first. It is
// read whole and kept; the headed text takes the next free serial.
TEST_F(MorvikOutputs, ASourceNamedLikeTheHeadedTextIsReadAndKept) {
  struct Case {
    std::vector<std::string> arguments;
    const char* serialBefore;  // nullptr: no serial.txt
    const char* source;
    const char* headed;
    const char* serialAfter;
  };
  const Case cases[] = {
      {{"who30-7.txt"}, nullptr, "who30-7.txt", "who1-30-7.txt", "1\r\n"},
      {{"-l", "who5-30-7.txt"}, "4\r\n", "who5-30-7.txt", "who6-30-7.txt", "6\r\n"},
  };
  const std::string source = numberedLines(40);
  for (const Case& c : cases) {
    ScratchDir own;
    putFile("morvik.txt", kTemplate);
    if (c.serialBefore != nullptr) putFile("serial.txt", c.serialBefore);
    putFile(c.source, source);
    EXPECT_EQ(runHere(c.arguments, "out.txt"), 0) << c.source << fileBytes("err.txt");
    EXPECT_EQ(fileBytes(c.source), source) << c.source;
    EXPECT_EQ(fileBytes("out.txt"), std::string(c.headed) + "\r\n");
    EXPECT_EQ(fileBytes(c.headed), headedText(40, 30)) << c.headed;
    EXPECT_EQ(fileBytes("serial.txt"), c.serialAfter) << c.source;
    EXPECT_EQ(outputsLeft(), (std::set<std::string>{c.source, c.headed}));
  }
}

// Runs without "-l" in one second all want who30-7.txt: one has it, each other takes the
// next free serial, and every text is whole and its run's own.
TEST_F(MorvikOutputs, RunsInOneSecondNeverShareAName) {
  constexpr int kRuns = 6;
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", numberedLines(50000));
  std::vector<pid_t> children;
  for (int run = 0; run < kRuns; ++run) {
    pid_t child = fork();
    if (child == 0) _exit(runHere({"-r-", "-w10000"}, "out" + std::to_string(run) + ".txt"));
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileBytes("err.txt");
  }
  std::set<std::string> named;
  for (int run = 0; run < kRuns; ++run) {
    std::vector<std::string> out = lines(fileBytes("out" + std::to_string(run) + ".txt"));
    ASSERT_EQ(out.size(), 1u) << run;
    named.insert(out[0]);
  }
  ASSERT_EQ(named.size(), static_cast<std::size_t>(kRuns));
  EXPECT_TRUE(named.count("who30-7.txt"));
  for (int serial = 1; serial < kRuns; ++serial) {
    EXPECT_TRUE(named.count("who" + std::to_string(serial) + "-30-7.txt")) << serial;
  }
  const std::string expected = headedText(50000, 10000);
  for (const std::string& name : named) EXPECT_EQ(fileBytes(name), expected) << name;
  EXPECT_EQ(outputsLeft(), named);
  EXPECT_EQ(fileBytes("serial.txt"), std::to_string(kRuns - 1) + "\r\n");
}

// The built program, several runs started together, with and without "-l": each names a
// text of its own on standard output, and each text is whole.
TEST_F(MorvikOutputs, ProgramsStartedTogetherEachWriteTheirOwnText) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", numberedLines(100000));
  const std::string expected = headedText(100000, 20000);
  for (const char* option : {"", "-l"}) {
    for (int trial = 0; trial < 5; ++trial) {
      constexpr int kRuns = 4;
      std::string script;
      for (int run = 0; run < kRuns; ++run) {
        script += "'" + kMorvik + "' -r- -w20000 " + option + " >out" + std::to_string(run) +
                  ".txt 2>&1 & ";
      }
      ASSERT_EQ(runCommand(script + "wait"), 0);
      std::set<std::string> named;
      for (int run = 0; run < kRuns; ++run) {
        std::vector<std::string> out = lines(fileBytes("out" + std::to_string(run) + ".txt"));
        ASSERT_EQ(out.size(), 1u) << option << " run " << run;
        named.insert(out[0]);
      }
      ASSERT_EQ(named.size(), static_cast<std::size_t>(kRuns)) << option << " trial " << trial;
      for (const std::string& name : named) {
        EXPECT_EQ(fileBytes(name), expected) << name;
        fs::remove(name);
      }
      EXPECT_EQ(outputsLeft(), std::set<std::string>{}) << option;
    }
  }
}

// SIGTERM, SIGINT or SIGHUP in the middle of a large text: the run ends by the signal,
// names nothing and leaves neither a headed text nor its temporary.
TEST_F(MorvikOutputs, ASignalInTheMiddleLeavesNoHeadedText) {
  putFile("morvik.txt", kTemplate);
  std::string source;
  const std::string line(62, 'x');
  while (source.size() < 96u << 20) source += line + "\r\n";
  putFile("big.txt", source);
  source.clear();
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    int caught = 0;
    for (int trial = 0; trial < 5 && caught == 0; ++trial) {
      RunningProgram morvik(kMorvik, {"-r-", "-l", "big.txt"}, "out.txt");
      if (!morvik.stopOnceWritten(".who", ".tmp")) {
        // Done before it could be caught: its text is whole; try again.
        for (const std::string& name : outputsLeft()) fs::remove(name);
        continue;
      }
      ++caught;
      int status = morvik.endBy(signal);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
      EXPECT_EQ(fileBytes("out.txt"), "") << signal;
      EXPECT_EQ(outputsLeft(), std::set<std::string>{}) << signal;
    }
    EXPECT_EQ(caught, 1) << "no run of signal " << signal << " was caught in the middle";
  }
}

// SIGKILL leaves the temporary behind; the next run's clean-up removes it (unless "-r-"),
// but never the temporary of a run that is still going, stopped here in the middle.
TEST_F(MorvikOutputs, TheCleanUpRemovesOnlyTheTemporariesOfEndedRuns) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "a\r\n");
  std::string source;
  const std::string line(62, 'x');
  while (source.size() < 96u << 20) source += line + "\r\n";
  putFile("big.txt", source);
  source.clear();
  auto temporaries = [] {
    std::set<std::string> names = outputsLeft();
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".tmp"); });
    return names;
  };
  for (int trial = 0; trial < 5 && temporaries().empty(); ++trial) {
    RunningProgram killed(kMorvik, {"-r-", "big.txt"});
    if (killed.stopOnceWritten(".who", ".tmp")) killed.endBy(SIGKILL);
  }
  const std::set<std::string> left = temporaries();
  ASSERT_EQ(left.size(), 1u) << "no run was caught in the middle";
  EXPECT_EQ(runCommand("'" + kMorvik + "' -r- >/dev/null 2>&1"), 0);
  EXPECT_EQ(temporaries(), left);

  RunningProgram live(kMorvik, {"-r-", "big.txt"});
  ASSERT_TRUE(live.stopOnceWritten(".who", ".tmp"));
  std::set<std::string> both = temporaries();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(runCommand("'" + kMorvik + "' >/dev/null 2>&1"), 0);
  std::set<std::string> kept = temporaries();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FALSE(left.count(*kept.begin())) << "the ended run's temporary is still there";
  EXPECT_NE(kept.begin()->find("." + std::to_string(live.pid()) + "-"), std::string::npos);
}

}  // namespace
