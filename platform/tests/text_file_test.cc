#include "platform/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "common/testing/small_disk.h"
#include "platform/file_system.h"
#include "platform/write_all.h"

namespace {

// The names in folder, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TextOut, WritesLineEndsAsCrLf) {
  ScratchDir dir;
  {
    platform::TextOut out("a.txt");
    out << "one\ntwo" << '\n' << 42 << "\n\n";
  }
  EXPECT_EQ(fileBytes("a.txt"), "one\r\ntwo\r\n42\r\n\r\n");
}

TEST(TextOut, TruncatesOrAppends) {
  ScratchDir dir;
  putFile("a.txt", "old contents");
  { platform::TextOut out("a.txt"); out << "x\n"; }
  { platform::TextOut out("a.txt", true); out << "y\n"; }
  EXPECT_EQ(fileBytes("a.txt"), "x\r\ny\r\n");
}

TEST(TextOut, FailsOnAPathThatCannotBeCreated) {
  ScratchDir dir;
  platform::TextOut out("no/such/dir/a.txt");
  EXPECT_FALSE(out.isOpen());
  out << "ignored\n";  // writing to a closed stream does nothing
  EXPECT_TRUE(out.failed());
  EXPECT_FALSE(out.close());
}

std::vector<std::string> readAll(const std::string& bytes, std::size_t maxChars) {
  putFile("in.txt", bytes);
  platform::TextIn in("in.txt");
  std::vector<std::string> lines;
  std::string line;
  while (in.readLine(maxChars, line)) lines.push_back(line);
  return lines;
}

TEST(TextIn, ReadsLinesAsATextModeStreamDoes) {
  ScratchDir dir;
  using Lines = std::vector<std::string>;
  struct Case { const char* name; std::string bytes; std::size_t max; Lines lines; };
  const Case cases[] = {
      {"crlf", "a\r\nbc\r\n", 10, {"a", "bc"}},
      {"lone lf", "a\nb\n", 10, {"a", "b"}},
      {"last line without end", "a\r\nb", 10, {"a", "b"}},
      {"lone cr is a character", "a\rb\r\n", 10, {"a\rb"}},
      {"empty lines", "\r\n\r\nx\r\n", 10, {"", "", "x"}},
      {"nothing after the last end", "a\r\n", 10, {"a"}},
      {"empty file", "", 10, {}},
      {"line of exactly max", "abc\r\nd\r\n", 3, {"abc", "d"}},
      {"longer line ends the reading", "ab\r\nabcd\r\ne\r\n", 3, {"ab"}},
      {"binary bytes pass", std::string("\x00\xff\x1a", 3) + "\r\n", 10,
       {std::string("\x00\xff\x1a", 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(readAll(c.bytes, c.max), c.lines) << c.name;
}

// The skipping read passes over a long line (tooLong) and reads on, also over a line
// that spans several blocks and a long last line without a line end.
TEST(TextIn, SkipsALongLineAndReadsOn) {
  ScratchDir dir;
  const std::string huge(3 * platform::TextOut::kBufferSize, 'h');
  putFile("in.txt", "ab\r\nabcd\r\nabc\r\n" + huge + "\r\nabc\r\r\n\r\n" + huge);
  platform::TextIn in("in.txt");
  std::vector<std::string> seen;
  std::string line;
  bool tooLong = false;
  while (in.readLine(3, line, tooLong)) seen.push_back(tooLong ? "<long>" : line);
  EXPECT_EQ(seen, (std::vector<std::string>{"ab", "<long>", "abc", "<long>", "<long>", "",
                                            "<long>"}));
}

TEST(TextIn, ReadGivesCrLfAsOneLineEnd) {
  ScratchDir dir;
  putFile("in.txt", "12 34\r\n56\r\n");
  platform::TextIn in("in.txt");
  char buffer[16];
  std::size_t n = in.read(buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, n), "12 34\n56\n");
}

TEST(TextIn, SkipsAByteOrderMarkAtTheStartOnly) {
  ScratchDir dir;
  struct Case {
    std::string bytes;
    bool skipped;
    const char* text;  // what read() gives after the skip
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF" "01,5\r\n", true, "01,5\n"},
      {"\xEF\xBB\xBF", true, ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", true, "\xEF\xBB\xBFx"},  // only the first
      {"\xEF\xBB" "x", false, "\xEF\xBBx"},
      {"", false, ""},
      {"01,5", false, "01,5"},
  };
  for (const Case& c : cases) {
    putFile("in.txt", c.bytes);
    platform::TextIn in("in.txt");
    EXPECT_EQ(in.skipByteOrderMark(), c.skipped) << c.text;
    EXPECT_FALSE(in.skipByteOrderMark()) << c.text;
    char buffer[16];
    std::size_t n = in.read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n), c.text);
  }
  platform::TextIn closed;
  EXPECT_FALSE(closed.skipByteOrderMark());
}

TEST(BinaryFile, RoundTripsEveryByte) {
  ScratchDir dir;
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  ASSERT_TRUE(platform::writeBinaryFile("b.bin", bytes));
  std::string back;
  ASSERT_TRUE(platform::readBinaryFile("b.bin", back));
  EXPECT_EQ(back, bytes);
  EXPECT_FALSE(platform::readBinaryFile("missing.bin", back));
  // The same into page-aligned memory, kept from one read to the next.
  platform::PageBuffer buffer;
  std::string_view view;
  platform::FileIdentity identity;
  for (std::size_t size : {0, 1, 65535, 65536, 65537, 800000}) {
    std::string sized(size, 'x');
    if (size > 0) sized.back() = 'y';
    putFile("s.bin", sized);
    ASSERT_TRUE(platform::readBinaryFile("s.bin", back)) << size;
    EXPECT_EQ(back, sized) << size;
    ASSERT_TRUE(platform::readBinaryFile("s.bin", buffer, view, identity)) << size;
    EXPECT_TRUE(view == sized) << size;
    EXPECT_EQ(identity.size, static_cast<long long>(size));
  }
}

// A file that holds more than its size said, as one that grew after the open: a /proc
// file tells size 0 and is still read to its end.
TEST(BinaryFile, ReadsOnPastTheSizeToTheEnd) {
  std::string status;
  ASSERT_TRUE(platform::readBinaryFile("/proc/self/status", status));
  EXPECT_NE(status.find("Name:"), std::string::npos);
  EXPECT_EQ(status.back(), '\n');
  platform::PageBuffer buffer;
  std::string_view view;
  platform::FileIdentity identity;
  ASSERT_TRUE(platform::readBinaryFile("/proc/self/status", buffer, view, identity));
  EXPECT_NE(view.find("Name:"), std::string::npos);
  EXPECT_EQ(view.back(), '\n');
}

// Every mode over an old file, and what close leaves.
TEST(TextOut, ModesTruncateAppendAndReplace) {
  using Mode = platform::TextOut::Mode;
  struct Case { const char* name; Mode mode; const char* bytes; };
  const Case cases[] = {
      {"truncate", Mode::kTruncate, "new\r\n"},
      {"append", Mode::kAppend, "old\r\nnew\r\n"},
      {"replace", Mode::kReplace, "new\r\n"},
      {"replace synced", Mode::kReplaceSynced, "new\r\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    putFile("a.txt", "old\r\n");
    platform::TextOut out("a.txt", c.mode);
    ASSERT_TRUE(out.isOpen()) << c.name;
    out << "new\n";
    EXPECT_TRUE(out.close()) << c.name;
    EXPECT_EQ(fileBytes("a.txt"), c.bytes) << c.name;
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"a.txt"}) << c.name << ": no temporary";
  }
}

TEST(TextOut, ReplaceShowsTheOldFileUntilClose) {
  ScratchDir dir;
  putFile("a.txt", "old\r\n");
  chmod("a.txt", 0640);
  {
    platform::TextOut out("a.txt", platform::TextOut::Mode::kReplace);
    out << "new\n";
    out.flush();
    EXPECT_EQ(fileBytes("a.txt"), "old\r\n");
    ASSERT_EQ(namesIn(".").size(), 2u);
    // The temporary matches none of the programs' temporary-file patterns.
    for (const char* pattern : {"err*.txt", "pic*.txt", "und*.bin", "cmb*.txt", "tab*.txt",
                                "unq*.txt", "who*.txt", "a*.txt"}) {
      EXPECT_TRUE(platform::findFiles(pattern).size() <= 1u) << pattern;
    }
    EXPECT_TRUE(out.close());
  }
  EXPECT_EQ(fileBytes("a.txt"), "new\r\n");
  struct stat info;
  ASSERT_EQ(stat("a.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";
}

TEST(TextOut, ReplaceNotClosedOrDiscardedKeepsTheOldFile) {
  ScratchDir dir;
  putFile("a.txt", "old\r\n");
  {
    platform::TextOut out("a.txt", platform::TextOut::Mode::kReplace);
    out << "half a fi";
  }
  EXPECT_EQ(fileBytes("a.txt"), "old\r\n");
  platform::TextOut out("a.txt", platform::TextOut::Mode::kReplace);
  out << "new\n";
  out.discard();
  EXPECT_EQ(fileBytes("a.txt"), "old\r\n");
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"a.txt"});
}

// A write past the file-size limit fails as a full disk does: the stream says so at once,
// close says so, and a replacement leaves the old file whole.
TEST(TextOut, FailedWritesAreReportedAndKeepTheOldFile) {
  using Mode = platform::TextOut::Mode;
  const std::string line(99, 'x');
  for (Mode mode : {Mode::kTruncate, Mode::kAppend, Mode::kReplace}) {
    ScratchDir dir;
    putFile("a.txt", "old\r\n");
    platform::TextOut out("a.txt", mode);
    {
      FileSizeLimit limit(4096);
      for (int i = 0; i < 1000 && !out.failed(); ++i) out << line << "\n";
      EXPECT_TRUE(out.failed());
      EXPECT_FALSE(out.close());
    }
    if (mode == Mode::kReplace) {
      EXPECT_EQ(fileBytes("a.txt"), "old\r\n");
      EXPECT_EQ(namesIn("."), std::vector<std::string>{"a.txt"});
    }
  }
}

TEST(TextOut, ReplaceRefusesAFileThatCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  ScratchDir dir;
  putFile("a.txt", "old\r\n");
  chmod("a.txt", 0444);
  platform::TextOut out("a.txt", platform::TextOut::Mode::kReplace);
  EXPECT_FALSE(out.isOpen());
  EXPECT_EQ(fileBytes("a.txt"), "old\r\n");
}

// A full disk: a 64 KB tmpfs, filled by the new file itself.
TEST(TextOut, ReplaceOnAFullDiskKeepsTheOldFile) {
  ScratchDir dir;
  SmallDisk disk("disk", "64k");
  if (!disk.mounted()) GTEST_SKIP() << kSmallDiskNeedsRoot;
  putFile("disk/a.txt", "old\r\n");
  platform::TextOut out("disk/a.txt", platform::TextOut::Mode::kReplace);
  for (int i = 0; i < 10000 && !out.failed(); ++i) out << "0123456789012345678901234\n";
  EXPECT_FALSE(out.close());
  EXPECT_EQ(fileBytes("disk/a.txt"), "old\r\n");
  EXPECT_EQ(namesIn("disk"), std::vector<std::string>{"a.txt"});
  std::string bytes(200000, 'b');
  EXPECT_FALSE(platform::writeBinaryFile("disk/a.txt", bytes));
  EXPECT_EQ(fileBytes("disk/a.txt"), "old\r\n");
}

TEST(TextOut, StandardOutputReportsAFullDiskAndAClosedPipe) {
  // /dev/full as standard output fails every write with ENOSPC.
  int saved = dup(STDOUT_FILENO);
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  dup2(full, STDOUT_FILENO);
  platform::TextOut out;
  out.openStandardOutput();
  out << "lost\n";
  EXPECT_FALSE(out.close());
  EXPECT_TRUE(out.failed());
  dup2(saved, STDOUT_FILENO);
  close(full);
  close(saved);

  // A pipe whose reader is gone, with SIGPIPE ignored: EPIPE.
  auto previous = std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  saved = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
  platform::TextOut piped;
  piped.openStandardOutput();
  piped << "lost\n";
  EXPECT_FALSE(piped.flush());
  dup2(saved, STDOUT_FILENO);
  close(ends[1]);
  close(saved);
  std::signal(SIGPIPE, previous);
}

// Until close, the file holds whole lines only: the buffer is written up to its last line
// end, and one line longer than the buffer is the one thing written in pieces.
TEST(TextOut, WritesWholeLinesOnly) {
  ScratchDir dir;
  platform::TextOut out("a.txt");
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    std::string line(static_cast<std::size_t>(i * 7), 'x');
    out << line << "\n";
    expected += line + "\r\n";
  }
  std::string before = fileBytes("a.txt");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.substr(before.size() - 2), "\r\n");
  EXPECT_EQ(expected.compare(0, before.size(), before), 0);
  std::string longLine(200000, 'y');
  out << longLine;
  EXPECT_GT(fileBytes("a.txt").size(), expected.size());
  out << "\n";
  EXPECT_TRUE(out.close());
  EXPECT_EQ(fileBytes("a.txt"), expected + longLine + "\r\n");
}

// Lines already in the file's form go out as they are, in order with what << wrote: small
// ones and one that continues a line begun in the buffer through the buffer, large ones
// in one write straight from the caller's text; in every mode.
TEST(TextOut, WritesLinesInTheFilesFormAsTheyAre) {
  ScratchDir dir;
  std::string big;
  for (int i = 0; big.size() < platform::TextOut::kBufferSize; ++i) {
    big += "line " + std::to_string(i) + "\r\n";
  }
  const std::string expected = "head\r\none\r\nhalf" + big + big + "tail\r\n";
  putFile("log.txt", "old\r\n");
  for (auto mode : {platform::TextOut::Mode::kTruncate, platform::TextOut::Mode::kAppend,
                    platform::TextOut::Mode::kReplace}) {
    std::string name = mode == platform::TextOut::Mode::kAppend ? "log.txt" : "a.txt";
    platform::TextOut out(name, mode);
    out << "head\n";
    out.writeCrLfLines("one\r\n");
    out << "half";
    out.writeCrLfLines(big);
    out.writeCrLfLines(big);
    out.writeCrLfLines("");
    out << "tail\n";
    EXPECT_TRUE(out.close());
    EXPECT_EQ(fileBytes(name), (name == "log.txt" ? "old\r\n" : "") + expected);
  }
}

// Eight processes append lines of many lengths to one file at once: every line of the
// file is one process's whole line.
TEST(TextOut, ConcurrentAppendsLeaveWholeLines) {
  ScratchDir dir;
  constexpr int kWriters = 8, kLines = 3000;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t child = fork();
    if (child == 0) {
      platform::TextOut out("log.txt", true);
      for (int i = 0; i < kLines; ++i) {
        out << std::to_string(w) << ":" << std::string(static_cast<std::size_t>(i % 97), 'a' + w)
            << ":end\n";
      }
      _exit(out.close() ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  platform::TextIn in("log.txt");
  std::string line;
  int lines = 0;
  while (in.readLine(1000, line)) {
    ++lines;
    ASSERT_GE(line.size(), 6u);
    char w = line[0];
    std::string expected = std::string(1, w) + ":" +
                           std::string(line.size() - 6, static_cast<char>('a' + (w - '0'))) +
                           ":end";
    ASSERT_EQ(line, expected);
  }
  EXPECT_EQ(lines, kWriters * kLines);
}

// Runs that share a log, each starting on a new line with a header, then appending long
// lines in large writes: a run's check of the last byte never sees another's write half
// done, so no empty line appears.
TEST(TextOut, StartOnNewLineNeverSeesHalfAnAppend) {
  ScratchDir dir;
  constexpr int kWriters = 8, kRuns = 40, kLines = 400;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t child = fork();
    if (child == 0) {
      bool ok = true;
      for (int run = 0; run < kRuns && ok; ++run) {
        platform::TextOut log("TV.LOG", platform::TextOut::Mode::kAppend);
        ok = log.startOnNewLine();
        log << "header " << w << "\n";
        for (int i = 0; i < kLines; ++i) log << std::string(300, static_cast<char>('a' + w)) << "\n";
        ok = log.close() && ok;
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string log = fileBytes("TV.LOG");
  EXPECT_EQ(log.find("\r\n\r\n"), std::string::npos);
  EXPECT_NE(log.substr(0, 2), "\r\n");
  EXPECT_EQ(log.size(), kWriters * kRuns * (10 + kLines * 302u));
}

// A flush of a shared log writes its whole lines; the rest of a line waits.
TEST(TextOut, AFlushOfAnAppendedFileWritesWholeLines) {
  ScratchDir dir;
  platform::TextOut log("TV.LOG", true);
  log << "one\ntw";
  EXPECT_TRUE(log.flush());
  EXPECT_EQ(fileBytes("TV.LOG"), "one\r\n");
  log << "o\n";
  EXPECT_TRUE(log.close());
  EXPECT_EQ(fileBytes("TV.LOG"), "one\r\ntwo\r\n");
}

// A program started with standard output closed: the file it opens does not take
// descriptor 1, so what it prints cannot land in the file.
TEST(TextOut, AFileNeverTakesAStandardDescriptor) {
  ScratchDir dir;
  pid_t child = fork();
  if (child == 0) {
    close(STDOUT_FILENO);
    platform::TextOut file("a.txt");
    file << "file\n";
    platform::TextOut out;
    out.openStandardOutput();
    out << "a.txt\n";
    bool printed = out.close();
    _exit(file.close() && !printed ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(fileBytes("a.txt"), "file\r\n");
}

// Eight processes replace one file over and over while this one reads it: every read
// sees one writer's whole file, never a mixture or a partial one.
TEST(TextOut, ConcurrentReplacementsAreSeenWhole) {
  ScratchDir dir;
  auto contents = [](int w) {
    std::string text;
    for (int line = 0; line < 40; ++line) text += std::to_string(w) + std::string(50, 'w') + "\r\n";
    return text;
  };
  platform::writeBinaryFile("w.csv", contents(0));
  constexpr int kWriters = 8;
  std::vector<pid_t> children;
  for (int w = 1; w <= kWriters; ++w) {
    pid_t child = fork();
    if (child == 0) {
      bool ok = true;
      for (int i = 0; i < 200 && ok; ++i) {
        platform::TextOut out("w.csv", platform::TextOut::Mode::kReplace);
        for (int line = 0; line < 40; ++line) out << std::to_string(w) << std::string(50, 'w') << "\n";
        ok = out.close();
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  std::vector<std::string> whole;
  for (int w = 0; w <= kWriters; ++w) whole.push_back(contents(w));
  for (int i = 0; i < 2000; ++i) {
    std::string bytes;
    ASSERT_TRUE(platform::readBinaryFile("w.csv", bytes));
    ASSERT_NE(std::find(whole.begin(), whole.end(), bytes), whole.end()) << bytes.size();
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"w.csv"});
}

// A run killed by SIGTERM while it writes its log leaves the log ending in a whole line.
TEST(TextOut, AKilledWriterLeavesWholeLines) {
  ScratchDir dir;
  pid_t child = fork();
  if (child == 0) {
    // Bounded, so that a parent that dies first never leaves it filling the disk.
    alarm(20);
    platform::TextOut log("TV.LOG", true);
    for (long i = 0; i < 2000000; ++i) log << "01 05 12 19 23 30 " << i << "\n";
    _exit(0);
  }
  struct stat info {};
  while ((stat("TV.LOG", &info) != 0 ||
          info.st_size < static_cast<off_t>(3 * platform::TextOut::kBufferSize)) &&
         waitpid(child, nullptr, WNOHANG) == 0) {
    usleep(1000);
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  std::string bytes = fileBytes("TV.LOG");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// A link stays a link and its target is replaced, through a chain of links, from another
// folder, and when the target does not exist yet (a dangling link).
TEST(TextOut, ReplacingALinkRewritesItsTarget) {
  struct Case {
    const char* name;
    bool targetExists;
    std::vector<std::pair<const char*, const char*>> links;  // link, what it holds
    const char* replaced;
  };
  const Case cases[] = {
      {"link", true, {{"link.csv", "target.csv"}}, "link.csv"},
      {"dangling", false, {{"link.csv", "target.csv"}}, "link.csv"},
      {"chain", false, {{"a.csv", "b.csv"}, {"b.csv", "target.csv"}}, "a.csv"},
      {"other folder", false, {{"sub/link.csv", "../target.csv"}}, "sub/link.csv"},
      {"absolute", true, {{"link.csv", ""}}, "link.csv"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    mkdir("sub", 0755);
    if (c.targetExists) putFile("target.csv", "old\r\n");
    const std::string absolute = std::filesystem::current_path() / "target.csv";
    for (const auto& [link, target] : c.links) {
      ASSERT_EQ(symlink(*target ? target : absolute.c_str(), link), 0) << c.name;
    }
    platform::TextOut out(c.replaced, platform::TextOut::Mode::kReplace);
    out << "new\n";
    EXPECT_TRUE(out.close()) << c.name;
    for (const auto& [link, target] : c.links) {
      struct stat info;
      ASSERT_EQ(lstat(link, &info), 0) << c.name;
      EXPECT_TRUE(S_ISLNK(info.st_mode)) << c.name << " " << link;
    }
    EXPECT_EQ(fileBytes("target.csv"), "new\r\n") << c.name;
    EXPECT_TRUE(platform::writeBinaryFile(c.replaced, "bin")) << c.name;
    EXPECT_EQ(fileBytes("target.csv"), "bin") << c.name;
  }
  // A loop of links is no file.
  ScratchDir dir;
  ASSERT_EQ(symlink("b", "a"), 0);
  ASSERT_EQ(symlink("a", "b"), 0);
  EXPECT_FALSE(platform::TextOut("a", platform::TextOut::Mode::kReplace).isOpen());
  EXPECT_EQ(namesIn("."), (std::vector<std::string>{"a", "b"}));
}

// Names up to the folder's limit of 255 bytes are replaced, new or old, like short ones.
TEST(TextOut, ReplacesNamesOfAnyLengthTheFolderAllows) {
  for (std::size_t length : {200, 243, 244, 250, 255}) {
    ScratchDir dir;
    const std::string name = std::string(length - 4, 'n') + ".csv";
    for (const char* bytes : {"first\r\n", "second\r\n"}) {
      platform::TextOut out(name, platform::TextOut::Mode::kReplaceSynced);
      out << std::string(bytes, std::strlen(bytes) - 2) << "\n";
      EXPECT_TRUE(out.close()) << length;
      EXPECT_EQ(fileBytes(name), bytes) << length;
    }
    EXPECT_TRUE(platform::writeBinaryFile(name, "third", true)) << length;
    EXPECT_EQ(fileBytes(name), "third") << length;
    EXPECT_EQ(namesIn("."), std::vector<std::string>{name}) << length;
  }
}

// The write loop ends on every answer a write may give: short writes and EINTR go on, a
// write that takes nothing fails at once instead of trying for ever.
TEST(WriteAll, EndsOnEveryAnswer) {
  static std::vector<std::ptrdiff_t> answers;
  static std::size_t calls;
  platform::detail::WriteFunction scripted = [](int, const void*, std::size_t count) {
    std::ptrdiff_t answer = calls < answers.size() ? answers[calls] : 0;
    ++calls;
    if (answer < 0) errno = static_cast<int>(-answer);
    return answer < 0 ? std::ptrdiff_t{-1} : std::min(answer, static_cast<std::ptrdiff_t>(count));
  };
  struct Case {
    const char* name;
    std::vector<std::ptrdiff_t> answers;  // bytes taken, or -errno
    bool written;
    std::size_t calls;
  };
  const Case cases[] = {
      {"whole", {10}, true, 1},
      {"short writes", {3, 3, 4}, true, 3},
      {"interrupted", {-EINTR, 10}, true, 2},
      {"nothing taken", {3, 0, 7}, false, 2},
      {"error", {-EIO}, false, 1},
  };
  for (const Case& c : cases) {
    answers = c.answers;
    calls = 0;
    EXPECT_EQ(platform::detail::writeAll(-1, "0123456789", 10, scripted), c.written) << c.name;
    EXPECT_EQ(calls, c.calls) << c.name;
  }
}

// A replacement keeps the old file's owner, group and permissions; only root can give a
// file to another owner, so the case needs root.
TEST(TextOut, ReplaceKeepsOwnerGroupAndPermissions) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  ScratchDir dir;
  putFile("a.csv", "old\r\n");
  ASSERT_EQ(chown("a.csv", 4321, 4322), 0);
  ASSERT_EQ(chmod("a.csv", 0604), 0);
  for (platform::TextOut::Mode mode :
       {platform::TextOut::Mode::kReplace, platform::TextOut::Mode::kReplaceSynced}) {
    platform::TextOut out("a.csv", mode);
    out << "new\n";
    ASSERT_TRUE(out.close());
    struct stat info;
    ASSERT_EQ(stat("a.csv", &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
  }
  ASSERT_TRUE(platform::writeBinaryFile("a.csv", "bin"));
  struct stat info;
  ASSERT_EQ(stat("a.csv", &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 4322u);
  // A new file is the process's own.
  ASSERT_TRUE(platform::writeBinaryFile("b.csv", "bin"));
  ASSERT_EQ(stat("b.csv", &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
}

TEST(TextOut, StartOnNewLineEndsALogLeftByAKilledRun) {
  struct Case { const char* name; const char* before; const char* after; };
  const Case cases[] = {
      {"missing", nullptr, "head\r\n"},
      {"empty", "", "head\r\n"},
      {"whole lines", "a\r\n", "a\r\nhead\r\n"},
      {"cut mid-line", "a\r\nb", "a\r\nb\r\nhead\r\n"},
      {"cut after CR", "a\r", "a\r\r\nhead\r\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    if (c.before != nullptr) putFile("TV.LOG", c.before);
    platform::TextOut log("TV.LOG", true);
    EXPECT_TRUE(log.startOnNewLine()) << c.name;
    log << "head\n";
    EXPECT_TRUE(log.close());
    EXPECT_EQ(fileBytes("TV.LOG"), c.after) << c.name;
  }
}

// Names that are no regular file fail at once, in every open, and are left as they were.
TEST(Files, NonRegularNamesCannotBeOpened) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  mkdir("sub", 0755);
  using Mode = platform::TextOut::Mode;
  for (const char* name : {"fifo", "sub", "/dev/null"}) {
    for (Mode mode : {Mode::kTruncate, Mode::kAppend, Mode::kReplace}) {
      EXPECT_FALSE(platform::TextOut(name, mode).isOpen()) << name;
    }
    EXPECT_FALSE(platform::TextIn(name).isOpen()) << name;
    std::string bytes;
    EXPECT_FALSE(platform::readBinaryFile(name, bytes)) << name;
    EXPECT_FALSE(platform::writeBinaryFile(name, "x")) << name;
  }
  // A FIFO with a reader waiting is refused too, without writing to it.
  int reader = open("fifo", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(platform::TextOut("fifo").isOpen());
  char c;
  EXPECT_LE(read(reader, &c, 1), 0);
  close(reader);
  struct stat info;
  ASSERT_EQ(stat("fifo", &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(namesIn("."), (std::vector<std::string>{"fifo", "sub"}));
}

TEST(TextIn, ReadsLinesAcrossBlocks) {
  ScratchDir dir;
  // Lines that straddle the blocks read, one with its CR LF cut between two blocks.
  std::string bytes;
  std::vector<std::string> lines;
  for (int i = 0; bytes.size() < 3 * platform::TextIn::kReadBytes; ++i) {
    std::string line(static_cast<std::size_t>((i * 131) % 5000), static_cast<char>('a' + i % 26));
    lines.push_back(line);
    bytes += line + "\r\n";
  }
  std::string cut(platform::TextIn::kReadBytes - 1, 'z');
  bytes = cut + "\r\n" + bytes;
  lines.insert(lines.begin(), cut);
  EXPECT_EQ(readAll(bytes, 2 * platform::TextIn::kReadBytes), lines);
  putFile("in.txt", bytes);
  platform::TextIn in("in.txt");
  std::string text(bytes.size(), '\0');
  text.resize(in.read(text.data(), text.size()));
  std::string expected;
  for (const std::string& line : lines) expected += line + "\n";
  EXPECT_EQ(text, expected);
}

// What one take of plain lines holds and where it stops; the text after it reads as before.
TEST(TextIn, PlainLinesGoOverAsTheyLieOnDisk) {
  ScratchDir dir;
  struct Case { const char* name; std::string bytes; std::size_t wanted; std::string run;
                std::string last; std::string rest; };
  // Plain lines here are shorter than 4 characters.
  const Case cases[] = {
      {"crlf lines", "ab\r\ncd\r\nef\r\n", 9, "ab\r\ncd\r\nef\r\n", "ef", ""},
      {"as many as wanted", "ab\r\ncd\r\nef\r\n", 2, "ab\r\ncd\r\n", "cd", "ef\n"},
      {"a lone lf stops", "ab\r\ncd\nef\r\n", 9, "ab\r\n", "ab", "cd\nef\n"},
      {"a lone lf first", "\nab\r\n", 9, "", "", "\nab\n"},
      {"cr cr lf: a cr in the text", "a\r\r\nb\r\n", 9, "a\r\r\nb\r\n", "b", ""},
      {"a line of 4 stops", "abc\r\nabcd\r\n", 9, "abc\r\n", "abc", "abcd\n"},
      {"no end at the end", "ab\r\ncd", 9, "ab\r\n", "ab", "cd"},
      {"a cr at the end", "ab\r\ncd\r", 9, "ab\r\n", "ab", "cd\r"},
      {"empty lines", "\r\n\r\nx\n", 9, "\r\n\r\n", "", "x\n"},
      {"empty file", "", 9, "", "", ""},
  };
  for (const Case& c : cases) {
    putFile("in.txt", c.bytes);
    platform::TextIn in("in.txt");
    std::string_view run, last;
    std::size_t taken = in.readPlainLines(c.wanted, 4, run, last);
    EXPECT_EQ(taken, static_cast<std::size_t>(std::count(c.run.begin(), c.run.end(), '\n')))
        << c.name;
    EXPECT_EQ(run, c.run) << c.name;
    EXPECT_EQ(last, c.last) << c.name;
    std::string rest(c.bytes.size(), '\0');
    rest.resize(in.read(rest.data(), rest.size()));
    EXPECT_EQ(rest, c.rest) << c.name;
  }
}

// Taken in runs across many blocks, plain lines give the file back byte for byte, also
// where a block ends inside a line or between its CR and LF.
TEST(TextIn, PlainLinesAcrossBlocks) {
  ScratchDir dir;
  std::string bytes;
  while (bytes.size() + 102 < platform::TextIn::kReadBytes) bytes += std::string(100, 'a') + "\r\n";
  // The CR ends the first block, its LF begins the next.
  bytes += std::string(platform::TextIn::kReadBytes - 1 - bytes.size(), 'b') + "\r\n";
  for (int i = 0; bytes.size() < 3 * platform::TextIn::kReadBytes; ++i) {
    const std::size_t length = static_cast<std::size_t>((i * 131) % 4000);
    bytes += std::string(length, static_cast<char>('c' + i % 20)) + "\r\n";
  }
  putFile("in.txt", bytes);
  platform::TextIn in("in.txt");
  std::string copy;
  std::string_view run, last;
  while (std::size_t taken = in.readPlainLines(7, 4223, run, last)) {
    ASSERT_LE(taken, 7u);
    // last is the text of the run's last line: the bytes before its CR LF, after the LF
    // before it.
    const std::size_t before = run.rfind('\n', run.size() - 2);
    const std::size_t lastStart = before == std::string_view::npos ? 0 : before + 1;
    EXPECT_EQ(last, run.substr(lastStart, run.size() - 2 - lastStart));
    copy += run;
  }
  EXPECT_EQ(copy.size(), bytes.size());
  EXPECT_TRUE(copy == bytes);
}

// The identity of a file read whole, once its times have settled.
platform::FileIdentity settledIdentity(const std::string& name) {
  platform::PageBuffer buffer;
  std::string_view bytes;
  platform::FileIdentity identity;
  for (int wait = 0; wait < 200; ++wait) {
    EXPECT_TRUE(platform::readBinaryFile(name, buffer, bytes, identity));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()) % 4096, 0u);
    if (identity.settled) break;
    usleep(5000);
  }
  EXPECT_TRUE(identity.settled);
  return identity;
}

// A file left alone stays unchanged; every way of changing or replacing it shows, also
// one that keeps its size and its inode.
TEST(FileIdentity, ChangesAndReplacementsShow) {
  ScratchDir dir;
  struct Change { const char* name; void (*apply)(); };
  const Change changes[] = {
      {"same size in place", [] {
         int fd = open("f.txt", O_WRONLY);
         ASSERT_EQ(pwrite(fd, "9", 1, 0), 1);
         close(fd);
       }},
      {"truncate and write", [] { putFile("f.txt", "9123456789"); }},
      {"rename over", [] {
         putFile("g.txt", "9123456789");
         ASSERT_EQ(rename("g.txt", "f.txt"), 0);
       }},
      {"unlink and create", [] {
         ASSERT_EQ(unlink("f.txt"), 0);
         putFile("f.txt", "9123456789");
       }},
      {"times put back", [] {
         struct stat info;
         ASSERT_EQ(stat("f.txt", &info), 0);
         int fd = open("f.txt", O_WRONLY);
         ASSERT_EQ(pwrite(fd, "9", 1, 0), 1);
         close(fd);
         const struct timespec times[2] = {info.st_atim, info.st_mtim};
         ASSERT_EQ(utimensat(AT_FDCWD, "f.txt", times, 0), 0);
       }},
      {"removed", [] { ASSERT_EQ(unlink("f.txt"), 0); }},
  };
  for (const Change& change : changes) {
    putFile("f.txt", "0123456789");
    const platform::FileIdentity identity = settledIdentity("f.txt");
    EXPECT_TRUE(platform::unchangedSince("f.txt", identity)) << change.name;
    change.apply();
    EXPECT_FALSE(platform::unchangedSince("f.txt", identity)) << change.name;
  }
}

// A file whose times are not yet a few clock ticks old (here: ahead of the clock) is read
// again every time: a change in the same tick could keep its times.
TEST(FileIdentity, AFileChangedJustNowIsNotVouchedFor) {
  ScratchDir dir;
  putFile("f.txt", "0123456789");
  struct timespec ahead;
  clock_gettime(CLOCK_REALTIME, &ahead);
  ahead.tv_sec += 60;
  const struct timespec times[2] = {ahead, ahead};
  ASSERT_EQ(utimensat(AT_FDCWD, "f.txt", times, 0), 0);
  platform::PageBuffer buffer;
  std::string_view bytes;
  platform::FileIdentity identity;
  ASSERT_TRUE(platform::readBinaryFile("f.txt", buffer, bytes, identity));
  EXPECT_EQ(bytes, "0123456789");
  EXPECT_FALSE(identity.settled);
  EXPECT_FALSE(platform::unchangedSince("f.txt", identity));
  EXPECT_FALSE(platform::readBinaryFile("missing.txt", buffer, bytes, identity));
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(platform::unchangedSince("missing.txt", identity));
}

TEST(BinaryFile, WritesInPlaceAndReadsExactPieces) {
  ScratchDir dir;
  platform::BinaryOut out;
  ASSERT_EQ(out.create("r.bin"), platform::NewName::kGiven);
  ASSERT_TRUE(out.writeAt(0, std::string("ab\0\r\n", 5)));
  ASSERT_TRUE(out.writeAt(5, "cdef"));
  ASSERT_TRUE(out.writeAt(3, "XY"));  // over bytes already written
  EXPECT_EQ(fileBytes("r.bin"), std::string("ab\0XYcdef", 9));  // on disk before the close
  std::string piece;
  EXPECT_TRUE(platform::readBinaryAt("r.bin", 4, 3, piece));
  EXPECT_EQ(piece, "Ycd");
  EXPECT_FALSE(platform::readBinaryAt("r.bin", 7, 3, piece));  // only two bytes there
  EXPECT_EQ(piece, "");
  EXPECT_FALSE(platform::readBinaryAt("r.bin", -1, 1, piece));
  EXPECT_FALSE(platform::readBinaryAt("missing.bin", 0, 1, piece));
  out.close();
  EXPECT_FALSE(out.writeAt(0, "z"));
  EXPECT_EQ(out.create("no/such/dir/r.bin"), platform::NewName::kFailed);
}

}  // namespace
