#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "common/error_text.h"
#include "common/temporary_files.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"
#include "common/time_name.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

TEST(ErrorText, HoldsOnlyTheLastMessage) {
  ScratchDir dir;
  writeErrorText("first failure");
  writeErrorText("sum < EPSILON");
  EXPECT_EQ(fileBytes("error.txt"), "sum < EPSILON\r\n");
}

// An error file that cannot be written (a directory stands in its way) does not swallow
// the message: standard error gets it.
TEST(ErrorText, GoesToStandardErrorWhenItsFileCannotBeWritten) {
  ScratchDir dir;
  // A directory of that name makes opening the file for writing fail, whatever the user's
  // permissions.
  mkdir("error.txt", 0755);
  testing::internal::CaptureStderr();
  writeErrorText("sum < EPSILON");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "sum < EPSILON\r\n");
}

// Sorting makes the comparison independent of directory order. It goes by byte value, so
// upper-case names come before lower-case ones, and subdirectories are included.
std::vector<std::string> remaining() {
  std::vector<std::string> names = platform::findFiles("*");
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TemporaryFiles, TarvoRemovesItsPatternsButTrueTxt) {
  ScratchDir dir;
  for (const char* name : {"error.txt", "err.txt", "pic1-2-3.txt", "und4-5-6.bin", "true.txt",
                           "TRUE.TXT", "tarvo.csv", "pic.csv", "und.txt"}) {
    putFile(name, "x");
  }
  EXPECT_EQ(listTemporaryFiles(tarvoTemporaryFiles()), 1);
  EXPECT_TRUE(removeTemporaryFiles(tarvoTemporaryFiles(), ""));
  // The list file is itself left behind, so remove_e.txt appears among the remaining names.
  EXPECT_EQ(remaining(), (std::vector<std::string>{"TRUE.TXT", "pic.csv", "remove_e.txt",
                                                   "tarvo.csv", "true.txt", "und.txt"}));
}

TEST(TemporaryFiles, MorvikKeepsWhoAndTabulateInAnySpelling) {
  ScratchDir dir;
  for (const char* name : {"who.txt", "WHO.TXT", "who1.txt", "who30-7.txt", "tabulate.txt",
                           "tab1.txt", "cmb.txt", "unq.txt", "error.txt", "pic1.txt"}) {
    putFile(name, "x");
  }
  listTemporaryFiles(morvikTemporaryFiles());
  removeTemporaryFiles(morvikTemporaryFiles(), "");
  // Only the exact names who.txt and tabulate.txt are spared, in either case; who1.txt and
  // tab1.txt go. The file pic1.txt stays because it belongs to the other program's patterns.
  EXPECT_EQ(remaining(), (std::vector<std::string>{"WHO.TXT", "pic1.txt", "remove_e.txt",
                                                   "tabulate.txt", "who.txt"}));
}

TEST(TemporaryFiles, EmptyListWhenNothingMatches) {
  ScratchDir dir;
  // Finding nothing counts as success: the result is 1, while 0 is kept for a list that could not
  // be written.
  EXPECT_EQ(listTemporaryFiles(tarvoTemporaryFiles()), 1);
  EXPECT_EQ(fileBytes("remove_e.txt"), "");
}

// The list read after a fresh listing (here replaced by hand to hold what a listing
// cannot): names in order, up to a line too long, and only names that match a pattern.
TEST(TemporaryFiles, RemovesListedMatchingNamesInOrderUntilALongLine) {
  ScratchDir dir;
  mkdir("sub", 0755);
  for (const char* name : {"err1.txt", "err2.txt", "TV.LOG", "notes.dat", "sub/err3.txt"}) {
    putFile(name, "x");
  }
  // The listing has to succeed first, because removal refuses to run without it; only then is the
  // list's content swapped.
  ASSERT_EQ(listTemporaryFiles(tarvoTemporaryFiles()), 1);
  // Of these names only err1.txt is deleted. TV.LOG, notes.dat and the path into sub match no
  // pattern, and the line of 256 characters ends the reading, so err2.txt survives although it
  // matches.
  putFile(kRemoveErrorText, "err1.txt\r\nTV.LOG\r\nnotes.dat\r\nsub/err3.txt\r\n" +
                                std::string(256, 'n') + "\r\nerr2.txt\r\n");
  EXPECT_TRUE(removeTemporaryFiles(tarvoTemporaryFiles(), ""));
  EXPECT_EQ(remaining(), (std::vector<std::string>{"TV.LOG", "err2.txt", "notes.dat",
                                                   "remove_e.txt", "sub"}));
  EXPECT_TRUE(platform::fileExists("sub/err3.txt"));
}

// A list that could not be written afresh (here a disk that takes no byte) is someone
// else's: nothing it names is deleted.
TEST(TemporaryFiles, AStaleListDeletesNothing) {
  ScratchDir dir;
  for (const char* name : {"err1.txt", "TV.LOG", "notes.dat"}) putFile(name, "x");
  putFile(kRemoveErrorText, "TV.LOG\r\nnotes.dat\r\nerr1.txt\r\n");
  // The read-only mode does not bind root, whereas the size limit of 0 below stops any user's
  // write.
  chmod(kRemoveErrorText, 0444);
  {
    FileSizeLimit full(0);
    EXPECT_EQ(listTemporaryFiles(tarvoTemporaryFiles()), 0);
  }
  // The size limit has been lifted by now, so the refusal comes from the failed listing and not
  // from a full disk.
  EXPECT_FALSE(removeTemporaryFiles(tarvoTemporaryFiles(), ""));
  EXPECT_EQ(remaining(), (std::vector<std::string>{"TV.LOG", "err1.txt", "notes.dat",
                                                   "remove_e.txt"}));
  EXPECT_EQ(fileBytes(kRemoveErrorText), "TV.LOG\r\nnotes.dat\r\nerr1.txt\r\n");
  EXPECT_EQ(fileBytes("error.txt"), "") << "the message goes to standard error";
}

// The file the run was asked to read is never deleted, however it is spelt.
TEST(TemporaryFiles, TheRunsInputIsKept) {
  struct Case { const char* input; const char* kept; };
  const Case cases[] = {
      {"picture.txt", "picture.txt"}, {"./picture.txt", "picture.txt"},
      {"PICTURE.TXT", "picture.txt"}, {"who2.txt", "who2.txt"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    putFile(c.kept, "x");
    putFile("pic1.txt", "x");
    putFile("who3.txt", "x");
    // The rules are picked by the kept file's first letter, so that each input is tried against
    // the program whose patterns cover its kind of name.
    const TemporaryFileRules& rules =
        c.kept[0] == 'w' ? morvikTemporaryFiles() : tarvoTemporaryFiles();
    ASSERT_EQ(listTemporaryFiles(rules), 1);
    EXPECT_TRUE(removeTemporaryFiles(rules, c.input));
    EXPECT_TRUE(platform::fileExists(c.kept)) << c.input;
    // This shows that removal really ran: pic1.txt is gone under tarvo's rules and stays under
    // morvik's, which do not cover it.
    EXPECT_EQ(platform::fileExists("pic1.txt"), c.kept[0] == 'w') << c.input;
  }
}

// A name with a line feed in it would be two lines of the list, and its second part a
// file that matches no pattern.
TEST(TemporaryFiles, NamesHoldingALineFeedAreNotListed) {
  ScratchDir dir;
  // Written to the list as it is, this name would read back as "who" and "important.txt", putting
  // the unrelated file at risk.
  putFile("who\nimportant.txt", "x");
  putFile("important.txt", "x");
  putFile("who1.txt", "x");
  EXPECT_EQ(listTemporaryFiles(morvikTemporaryFiles()), 1);
  EXPECT_EQ(fileBytes(kRemoveErrorText), "who1.txt\r\n");
  removeTemporaryFiles(morvikTemporaryFiles(), "");
  EXPECT_TRUE(platform::fileExists("important.txt"));
  EXPECT_FALSE(platform::fileExists("who1.txt"));
}

TEST(TemporaryFiles, ReportsAListThatCannotBeWritten) {
  ScratchDir dir;
  mkdir(kRemoveErrorText, 0755);  // a directory stands in the list's way
  EXPECT_EQ(listTemporaryFiles(tarvoTemporaryFiles()), 0);
  EXPECT_EQ(fileBytes("error.txt"), "ofstream remove_e(REMOVE_ERROR_TEXT)\r\n");
  EXPECT_FALSE(removeTemporaryFiles(tarvoTemporaryFiles(), ""));
}

// Names made at 14:05:09 local time.
class TimeNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the zone set to UTC, 50709 seconds after the epoch is 14:05:09 on any machine, so names
    // contain minute 5 and second 9.
    setenv("TZ", "UTC", 1);
    tzset();
    platform::setTimeSource([] { return std::time_t{14 * 3600 + 5 * 60 + 9}; });
  }
  // The time source outlives the fixture, so it is reset to keep the fixed time out of later
  // tests.
  void TearDown() override { platform::setTimeSource(nullptr); }

  static TimeName made(const char* prefix, const char* suffix) { return TimeName(prefix, suffix); }
  ScratchDir dir_;
};

TEST_F(TimeNameTest, AdvancesTheSerialKeptInSerialTxt) {
  putFile("serial.txt", "11\r\n");
  TimeName::readSerial();
  TimeName pic = made("pic", ".txt");
  // The serial read, 11, is raised before use, and minute and second are not zero-padded: "pic" +
  // "12-" + "5-" + "9" + ".txt".
  EXPECT_EQ(pic.name(true), "pic12-5-9.txt");
  EXPECT_EQ(fileBytes("serial.txt"), "12\r\n");
  EXPECT_EQ(pic.name(true), "pic13-5-9.txt");
}

TEST_F(TimeNameTest, WithoutAdvanceASecondEqualNameTakesASerial) {
  putFile("serial.txt", "12\r\n");
  TimeName::readSerial();
  TimeName who = made("who", ".txt");
  EXPECT_EQ(who.name(false), "who5-9.txt");
  EXPECT_EQ(fileBytes("serial.txt"), "12\r\n");
  // The clock stands still, so the second name would equal the first; the object notices this and
  // takes serial 13.
  EXPECT_EQ(who.name(false), "who13-5-9.txt");
}

TEST_F(TimeNameTest, ReadsSerialTxtLikeStrtol) {
  struct Case { const char* name; const char* contents; const char* next; const char* file; };
  // Only a missing or empty file is rewritten with 0. Text without a number also reads as 0 but
  // stays as it is, and -3 advances to -2, whose minus sign ends up in the name.
  const Case cases[] = {
      {"missing", nullptr, "pic1-5-9.txt", "0\r\n"},
      {"empty", "", "pic1-5-9.txt", "0\r\n"},
      {"negative", "-3\r\n", "pic-2-5-9.txt", "-3\r\n"},
      {"leading blanks and junk", "  +41xyz\r\n", "pic42-5-9.txt", "  +41xyz\r\n"},
      {"no number", "abc\r\n", "pic1-5-9.txt", "abc\r\n"},
  };
  for (const Case& c : cases) {
    platform::removeFile("serial.txt");
    if (c.contents != nullptr) putFile("serial.txt", c.contents);
    TimeName::readSerial();
    // This must be checked before a name is made, because advancing the serial rewrites the file.
    EXPECT_EQ(fileBytes("serial.txt"), c.file) << c.name << ": read leaves the file";
    EXPECT_EQ(made("pic", ".txt").name(true), c.next) << c.name;
  }
}

// Made, a namer has read the serial: a missing serial.txt is written as 0.
TEST_F(TimeNameTest, MadeItHasReadTheSerial) {
  TimeName who("who", ".txt");
  EXPECT_EQ(fileBytes("serial.txt"), "0\r\n");
  EXPECT_EQ(who.name(false), "who5-9.txt");
  EXPECT_EQ(who.name(true), "who1-5-9.txt");
  EXPECT_EQ(who.lastName(), "who1-5-9.txt");
}

TEST_F(TimeNameTest, TwoObjectsTakeConsecutiveSerials) {
  // The serial is static and keeps its value from earlier tests in the same process, so it is set
  // to 0 first.
  TimeName::resetSerial();
  EXPECT_EQ(made("und", ".bin").name(true), "und1-5-9.bin");
  EXPECT_EQ(made("und", ".bin").name(true), "und2-5-9.bin");
  EXPECT_EQ(fileBytes("serial.txt"), "2\r\n");
}

// Runs body in count processes started together; false when one of them did not exit 0.
bool sideBySide(int count, const std::function<bool(int)>& body) {
  std::vector<pid_t> children;
  for (int k = 0; k < count; ++k) {
    pid_t child = fork();
    if (child == 0) _exit(body(k) ? 0 : 1);
    children.push_back(child);
  }
  bool ok = true;
  for (pid_t child : children) {
    int status = 0;
    ok = waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0 && ok;
  }
  return ok;
}

// Processes taking serials side by side never take the same one, and the file ends with
// the count of all of them; it is rewritten in place (one file throughout, its mode kept).
TEST_F(TimeNameTest, RunsSideBySideNeverShareASerial) {
  putFile("serial.txt", "100\r\n");
  chmod("serial.txt", 0640);
  struct stat before;
  ASSERT_EQ(stat("serial.txt", &before), 0);
  constexpr int kRuns = 8, kNames = 40;
  ASSERT_TRUE(sideBySide(kRuns, [](int run) {
    platform::TextOut names("names" + std::to_string(run) + ".txt");
    for (int k = 0; k < kNames; ++k) {
      TimeName::readSerial();
      names << made("pic", ".txt").name(true) << "\n";
    }
    return names.close();
  }));
  std::set<std::string> all;
  for (int run = 0; run < kRuns; ++run) {
    std::string text = fileBytes("names" + std::to_string(run) + ".txt");
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
      all.insert(text.substr(at, end - at));
    }
  }
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kRuns * kNames));
  EXPECT_EQ(*all.begin(), "pic101-5-9.txt");
  EXPECT_EQ(fileBytes("serial.txt"), std::to_string(100 + kRuns * kNames) + "\r\n");
  struct stat after;
  ASSERT_EQ(stat("serial.txt", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// A serial file that cannot be written: the serial goes on in memory, so the names a run
// takes still differ.
TEST_F(TimeNameTest, AnUnwritableSerialFileCountsOnInMemory) {
  std::filesystem::create_directory("serial.txt");
  TimeName::readSerial();
  TimeName und = made("und", ".bin");
  EXPECT_EQ(und.name(true), "und1-5-9.bin");
  EXPECT_EQ(und.name(true), "und2-5-9.bin");
  EXPECT_TRUE(std::filesystem::is_directory("serial.txt"));
}

// claim tries the name made, and a name that any file has (a file, a folder, a dangling
// link) gives way to the next serial with the same minute and second, the file untouched.
TEST_F(TimeNameTest, ClaimTakesTheNextFreeSerialForATakenName) {
  putFile("serial.txt", "6\r\n");
  putFile("who5-9.txt", "the source\r\n");
  std::filesystem::create_directory("who7-5-9.txt");
  std::filesystem::create_symlink("nowhere", "who8-5-9.txt");
  TimeName::readSerial();
  TimeName who = made("who", ".txt");
  EXPECT_EQ(who.name(false), "who5-9.txt");
  platform::BinaryOut out;
  EXPECT_EQ(who.claim([&](const std::string& name) { return out.create(name); }),
            "who9-5-9.txt");
  EXPECT_EQ(who.lastName(), "who9-5-9.txt");
  EXPECT_EQ(fileBytes("serial.txt"), "9\r\n");
  EXPECT_EQ(fileBytes("who5-9.txt"), "the source\r\n");
  EXPECT_FALSE(std::filesystem::exists("nowhere"));

  // A failure other than a taken name ends the claim; so do 100 taken names in a row.
  EXPECT_EQ(who.claim([](const std::string&) { return platform::NewName::kFailed; }), "");
  int tries = 0;
  EXPECT_EQ(who.claim([&](const std::string&) {
    ++tries;
    return platform::NewName::kTaken;
  }),
            "");
  EXPECT_EQ(tries, 100);
}

// The clean-up of killed runs' temporaries: a temporary of one of the program's files
// whose process has ended goes; a live run's stays, and so does every other name.
TEST(TemporaryFiles, RemovesTheTemporariesOfRunsThatNoLongerRun) {
  ScratchDir dir;
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string live = std::to_string(getpid());
  const std::vector<std::string> gone = {
      ".tarvo.csv." + dead + "-0.tmp", ".pic12-5-9.txt." + dead + "-3.tmp",
      ".serial.txt." + dead + "-17.tmp", ".error.txt." + dead + "-1.tmp"};
  const std::vector<std::string> kept = {
      ".tarvo.csv." + live + "-0.tmp",   // a live run's
      ".pic12-5-9.txt.1-0.tmp",          // process 1 runs
      ".who3-4.txt." + dead + "-0.tmp",  // morvik's, not tarvo's
      ".tarvo.csv." + dead + ".tmp",     // not the temporaries' form
      ".tarvo.csv.x" + dead + "-0.tmp",  ".tarvo.csv." + dead + "-0.tmp~",
      "tarvo.csv." + dead + "-0.tmp",    ".other.txt." + dead + "-0.tmp"};
  for (const std::string& name : gone) putFile(name, "x");
  for (const std::string& name : kept) putFile(name, "x");
  removeDeadRunTemporaries(tarvoTemporaryFiles());
  for (const std::string& name : gone) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  removeDeadRunTemporaries(morvikTemporaryFiles());
  EXPECT_FALSE(std::filesystem::exists(".who3-4.txt." + dead + "-0.tmp"));
  putFile(".fenly.txt." + dead + "-2.tmp", "x");
  removeDeadRunTemporaries(fenlyTemporaryFiles());
  EXPECT_FALSE(std::filesystem::exists(".fenly.txt." + dead + "-2.tmp"));
}

}  // namespace
