// Runs the built morvik in a fresh folder and compares whole files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/testing/small_disk.h"
#include "common/testing/text_pattern.h"
#include "morvik_test.h"

namespace {

const std::string kTemplate = "1 Name 2010/05/08(Sat) 12:34:56.78 ID:abcdefgh\r\n";

// The header with post number n and time hh:mm:ss, as the template above makes it.
std::string header(int n, const std::string& time, const std::string& id = " ID:abcdefgh") {
  // The two wide colons are not in the template; morvik puts them around the name when it builds a
  // header.
  return std::to_string(n) + " " + kColon + " Name " + kColon + "2010/05/08(Sat) " + time + id;
}

// Single quotes keep the shell from splitting or expanding a path. The text must not contain a
// single quote itself, as that would end the quoted word.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// One test runs this after a cd into another folder, so the path has to be absolute.
const std::string kMorvik = quoted(std::string(TARVO_BIN_DIR) + "/morvik");

// The names of a folder's files that look like headed texts.
std::set<std::string> headedTexts(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (matchesPattern(name, "who[0-9-]+\\.txt")) names.insert(name);
  }
  return names;
}

class MorvikRun : public MorvikTest {
 protected:
  // Runs morvik with arguments in the scratch folder; the exit code.
  int run(const std::string& arguments) {
    // The arguments go to the shell unquoted, so "-m -w2" arrives as two. TZ=UTC gives every run
    // the same zone, one without daylight changes, whatever the machine is set to.
    int code = runCommand("TZ=UTC " + quoted(std::string(TARVO_BIN_DIR) + "/morvik") + " " +
                          arguments + " >" + kStdout + " 2>" + kStderr);
    out = fileBytes(kStdout);
    err = fileBytes(kStderr);
    return code;
  }

  // The headed text that the run named on standard output.
  std::string headed() {
    EXPECT_TRUE(matchesPattern(out, "who(-?[0-9]+-)?[0-9]+-[0-9]+\\.txt\r\n"))
        << out;
    return fileBytes(out.substr(0, out.size() - 2));
  }

  // The files of the folder but the captured output streams.
  std::set<std::string> files() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      names.insert(entry.path().filename().string());
    }
    // The shell creates both capture files in the same folder, so they would otherwise turn up
    // among morvik's own files.
    names.erase(kStdout);
    names.erase(kStderr);
    return names;
  }

  static constexpr const char* kStdout = "stdout.bin";
  static constexpr const char* kStderr = "stderr.bin";
  std::string out;
  std::string err;
};

TEST_F(MorvikRun, WorkedExample) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "a\r\nb\r\nc\r\nd\r\ne\r\n");
  EXPECT_EQ(run("-w2"), 0);
  // The template is post 1 at 12:34:56, so the text opens with post 2, 25 seconds later. Later
  // headers have an empty line before them. The fifth line starts a block that stays short, so no
  // header closes it.
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\na\r\nb\r\n\r\n" + header(3, "12:35:46") +
                          "\r\nc\r\nd\r\n\r\n" + header(4, "12:36:11") + "\r\ne\r\n");
  EXPECT_EQ(err, "");
  // Even without -l a run leaves a serial.txt behind, starting at 0.
  EXPECT_EQ(fileBytes("serial.txt"), "0\r\n");
  EXPECT_EQ(fileBytes("remove_e.txt"), "who.txt\r\n");
}

TEST_F(MorvikRun, TemplateWithAByteOrderMark) {
  putFile("morvik.txt", "\xEF\xBB\xBF" + kTemplate);
  putFile("who.txt", "a\r\n");
  EXPECT_EQ(run("-w2"), 0);
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\na\r\n");
}

TEST_F(MorvikRun, BlockEndingWithTheTextEndsWithAHeader) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "a\r\nb\r\nc\r\nd");  // the last line without a line end
  EXPECT_EQ(run("-w2"), 0);
  // A full block is followed by a header even if no line comes after it, so the text ends with
  // post 4 alone. The line end missing after "d" is added.
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\na\r\nb\r\n\r\n" + header(3, "12:35:46") +
                          "\r\nc\r\nd\r\n\r\n" + header(4, "12:36:11") + "\r\n");
}

TEST_F(MorvikRun, LinesPerPost) {
  struct Case {
    const char* arguments;
    int lines;
    std::vector<int> headersAfter;  // source lines after which a header follows
  };
  const Case cases[] = {
      {"-w", 3, {1, 2, 3}},
      {"-w1", 3, {1, 2, 3}},
      {"", 61, {30, 60}},
      {"-w45 my-work.txt", 61, {30, 60}},  // a file name with "-w" resets N to 30
      {"-w3 -r- -l -w2", 5, {2, 4}},
  };
  for (const Case& c : cases) {
    // Each case starts from an emptied folder, so no source, serial number or headed text of the
    // case before can affect it. files returns a copy, which makes removing inside the loop
    // possible.
    for (const std::string& name : files()) std::filesystem::remove(name);
    putFile("morvik.txt", kTemplate);
    std::string source;
    for (int k = 1; k <= c.lines; ++k) source += std::to_string(k) + "\r\n";
    putFile(std::string(c.arguments).find("my-work") != std::string::npos ? "my-work.txt"
                                                                          : "who.txt",
            source);
    ASSERT_EQ(run(c.arguments), 0) << c.arguments << err;
    std::string expected = header(2, "12:35:21") + "\r\n";
    int post = 3;
    std::size_t next = 0;
    for (int k = 1; k <= c.lines; ++k) {
      expected += std::to_string(k) + "\r\n";
      // next points at the header still expected. Its bound is checked first, because after the
      // last header there is no entry left to compare with k.
      if (next == c.headersAfter.size() || c.headersAfter[next] != k) continue;
      ++next;
      // Seconds since 12:00:00: post 3 gives 2096 + 50 = 2146, which is 35:46. The fixed "12:" and
      // the unpadded minutes suffice because these cases stop at post 5, at 36:36.
      int seconds = 34 * 60 + 56 + 25 * (post - 1);
      std::string time = "12:" + std::to_string(seconds / 60) + ":" +
                         (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
      expected += "\r\n" + header(post, time) + "\r\n";
      ++post;
    }
    EXPECT_EQ(headed(), expected) << c.arguments;
  }
}

TEST_F(MorvikRun, MatrixModeWaitsForACompleteBlock) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "x\r\n01 a\r\n16 b\r\n26 c\r\ny\r\n");
  EXPECT_EQ(run("-m -w2"), 0);
  // With -w2 alone a header would follow "01 a". In matrix mode it waits until 01, 16 and 26 are
  // complete, and the count starts again after it, so "y" alone brings no further header.
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\nx\r\n01 a\r\n16 b\r\n26 c\r\n\r\n" +
                          header(3, "12:35:46") + "\r\ny\r\n");
}

TEST_F(MorvikRun, UsageEndsTheRunBeforeAnythingElse) {
  // The blanks that fill each command to 19 characters are part of the output, in the plain list
  // too. Commands and comments are paired by index.
  const std::string commands[] = {"morvik             ", "morvik -l          ",
                                  "morvik -m          ", "morvik -r-         ",
                                  "morvik -V          ", "morvik -VC         ",
                                  "morvik -w30        ", "morvik file_name   "};
  const std::string comments[] = {"# Read who.txt ",
                                  "# serial number ",
                                  "# Ensure the integrity of each 3 x 3 matrix. ",
                                  "# Do not remove temporary files. ",
                                  "# version ",
                                  "# version with comments ",
                                  "# Add a date line whenever 30 lines appear. ",
                                  "# Read file_name. "};
  std::string plain = "morvik BC Version 1.07\r\n\r\n";
  std::string commented = plain;
  for (int k = 0; k < 8; ++k) {
    plain += commands[k] + "\r\n";
    commented += commands[k] + comments[k] + "\r\n";
  }
  putFile("morvik.txt", kTemplate);
  putFile("who2.txt", "a\r\n");
  // Whichever of -V and -VC comes first decides the form of the list. It goes to standard error
  // and the exit code is 1.
  EXPECT_EQ(run("-V -VC"), 1);
  EXPECT_EQ(err, plain);
  EXPECT_EQ(out, "");
  EXPECT_EQ(run("-m -VC -V"), 1);
  EXPECT_EQ(err, commented);
  // No serial.txt and no remove_e.txt appear, and who2.txt is still there although its name is of
  // the kind the clean-up removes.
  EXPECT_EQ(files(), (std::set<std::string>{"morvik.txt", "who2.txt"}));
}

TEST_F(MorvikRun, SerialNumberOnRequest) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "a\r\n");
  putFile("serial.txt", "11\r\n");
  EXPECT_EQ(run("-l"), 0);
  EXPECT_TRUE(matchesPattern(out, "who12-[0-9]+-[0-9]+\\.txt\r\n")) << out;
  EXPECT_EQ(fileBytes("serial.txt"), "12\r\n");
  EXPECT_EQ(run("-r-"), 0);
  EXPECT_TRUE(matchesPattern(out, "who[0-9]+-[0-9]+\\.txt\r\n")) << out;
  // No serial in the name; who12-<sec> is a name of minute 12.
  EXPECT_FALSE(matchesPattern(out, "who12-[0-9]+-[0-9]+\\.txt\r\n")) << out;
  EXPECT_EQ(fileBytes("serial.txt"), "12\r\n");
}

TEST_F(MorvikRun, CleanUpRemovesEarlierOutputsButNotAMatchingSource) {
  putFile("morvik.txt", kTemplate);
  // who7-8.txt, error.txt, tab1.txt, cmb.txt and unq2.txt have to go. tabulate.txt shows that
  // "tab" at the start of a name is not enough, and who2.txt stays because it is the source of
  // this run.
  for (const char* name : {"who.txt", "who7-8.txt", "error.txt", "tabulate.txt", "tab1.txt",
                           "cmb.txt", "unq2.txt", "keep.txt", "who2.txt"}) {
    putFile(name, "x\r\n");
  }
  EXPECT_EQ(run("who2.txt"), 0);
  EXPECT_EQ(err, "");
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\nx\r\n");
  std::set<std::string> left = files();
  // The new text's name depends on when the test runs, so it is taken out before the comparison.
  left.erase(out.substr(0, out.size() - 2));
  EXPECT_EQ(left, (std::set<std::string>{"morvik.txt", "who.txt", "tabulate.txt", "keep.txt",
                                         "remove_e.txt", "serial.txt", "who2.txt"}));
}

TEST_F(MorvikRun, IdsFromTheRandomNumberFile) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  std::string numbers;
  for (int k = 0; k < 20; ++k) numbers += "05 ";
  putFile("fenly.txt", numbers + "\r\n");
  EXPECT_EQ(run("-w1"), 0);
  std::string text = headed();
  // Post 8 is the seventh header and still has the template's ID. The ID drawn in that step shows
  // from post 9 on.
  EXPECT_NE(text.find(header(8, "12:37:51") + "\r\n"), std::string::npos);
  EXPECT_NE(text.find(header(9, "12:38:16", " ID:KKKKKKKK") + "\r\n"), std::string::npos);
  EXPECT_EQ(err, "");
}

TEST_F(MorvikRun, MissingRandomNumberFile) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  EXPECT_EQ(run("-w1"), 0);  // six headers: no ID drawn yet
  putFile("who.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  // The failed draw changes the exit code, but the text is still finished and named on standard
  // output.
  EXPECT_EQ(run("-w1"), 1);
  EXPECT_EQ(err, "No error | ifstream in( FENLY_TEXT.c_str(), ios::binary)\r\n");
  std::string text = headed();
  // The eighth header and those after it end with the time.
  EXPECT_NE(text.find("\r\n" + header(9, "12:38:16", "") + "\r\n8\r\n\r\n"),
            std::string::npos);
  // Eleven bytes are a blank, the eight of the time and the line end, so nothing stands where the
  // ID would be.
  EXPECT_EQ(text.substr(text.size() - 11), " 12:38:41\r\n");
}

TEST_F(MorvikRun, FixedHeaderRepeats) {
  // The "^" at byte 5 makes this a fixed header: it needs no date, time or ID, and neither its
  // number nor its text changes from one block to the next.
  const std::string fixed = "1 Nam^e whatever comes here";
  putFile("morvik.txt", fixed + "\r\n");
  putFile("who.txt", "a\r\nb\r\n");
  EXPECT_EQ(run("-w1"), 0);
  EXPECT_EQ(headed(), fixed + "\r\na\r\n\r\n" + fixed + "\r\nb\r\n\r\n" + fixed + "\r\n");
}

TEST_F(MorvikRun, TemplateFailures) {
  struct Case {
    std::string bytes;  // of morvik.txt; "-" for none
    std::string err;
  };
  std::string binary;
  for (int k = 0; k < 256; ++k) binary += static_cast<char>(k);
  const std::string kNotHeader = "lineType->dateLine(): r <= 0\r\n";
  // Only the first line of the template is examined, so a good header on the second line does not
  // help. A rejected line is repeated on standard error before the reason, cut to 4223 bytes if it
  // is longer.
  const Case cases[] = {
      {"-", "morvik.txt\r\n"},
      {"", "morvikt_text.getline(c, MAIN_BUFFER_SIZE): morvik.txt\r\n"},
      {"\r\n", "\r\n" + kNotHeader},
      {"no header\r\n" + kTemplate, "no header\r\n" + kNotHeader},
      {"1 Name 2010/05/08(Sat) 12:34:56.78\r\n",
       "1 Name 2010/05/08(Sat) 12:34:56.78\r\n" + kNotHeader},
      {"1/05/08 12:34:56 ID:abcdefgh\r\n", "1/05/08 12:34:56 ID:abcdefgh\r\n" + kNotHeader},
      {binary, binary.substr(0, 10) + "\r\n" + kNotHeader},  // the first line ends at byte 10
      {std::string(5000, '7'), std::string(4223, '7') + "\r\n" + kNotHeader},
  };
  for (const Case& c : cases) {
    // The file of the previous case has to go first, or the case marked "-" would find it.
    std::filesystem::remove("morvik.txt");
    if (c.bytes != "-") putFile("morvik.txt", c.bytes);
    putFile("who.txt", "a\r\n");
    EXPECT_EQ(run(""), 1) << c.bytes;
    EXPECT_EQ(err, c.err) << c.bytes;
    EXPECT_EQ(out, "");
  }
}

TEST_F(MorvikRun, SourceThatCannotBeOpened) {
  putFile("morvik.txt", kTemplate);
  std::filesystem::create_directory("folder.txt");
  for (const std::string name : {"missing.txt", "folder.txt"}) {
    EXPECT_EQ(run(name), 1);
    EXPECT_EQ(err, name + "\r\n");
    // The first header is written before the source is opened, so a failed open still leaves a
    // named text with that header in it.
    EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\n");  // the first header stays
  }
  std::filesystem::remove("morvik.txt");
  // A folder under the template's name gives the same message as a missing template.
  std::filesystem::create_directory("morvik.txt");
  EXPECT_EQ(run(""), 1);
  EXPECT_EQ(err, "morvik.txt\r\n");
}

TEST_F(MorvikRun, HeadedTextThatCannotBeCreated) {
  // A folder where nothing can be created, not even the headed text's temporary.
  SmallDisk disk("disk", "64k");
  if (!disk.mounted()) GTEST_SKIP() << kSmallDiskNeedsRoot;
  putFile("disk/morvik.txt", kTemplate);
  putFile("disk/who.txt", "a\r\n");
  ASSERT_TRUE(disk.makeReadOnly());
  EXPECT_EQ(runCommand("cd disk && TZ=UTC " + kMorvik + " -r- >../" + kStdout + " 2>../" +
                       kStderr),
            1);
  EXPECT_TRUE(matchesPattern(fileBytes(kStderr), "who[0-9]+-[0-9]+\\.txt\r\n"))
      << fileBytes(kStderr);
  EXPECT_EQ(fileBytes(kStdout), "");
}

TEST_F(MorvikRun, LongLinesAreCopiedInPieces) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", std::string(5000, 'a') + "\r\n" + std::string(4223, 'b') + "\r\n");
  EXPECT_EQ(run("-w2"), 0);
  // Pieces count as lines for -w2. The 5000 bytes make two, 4223 and 777, and fill the first
  // block. The line of exactly 4223 bytes is followed by an empty piece, which fills the second.
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\n" + std::string(4223, 'a') + "\r\n" +
                          std::string(777, 'a') + "\r\n\r\n" + header(3, "12:35:46") + "\r\n" +
                          std::string(4223, 'b') + "\r\n\r\n\r\n" + header(4, "12:36:11") +
                          "\r\n");
}

TEST_F(MorvikRun, BadSourceAndRandomNumberFiles) {
  putFile("morvik.txt", kTemplate);
  std::string garbage;
  // 37 is odd, so the products run through all 256 byte values before they repeat, digits, blanks
  // and line ends among them.
  for (int k = 0; k < 5000; ++k) garbage += static_cast<char>((k * 37) & 0xFF);
  putFile("fenly.txt", garbage);
  // NUL bytes are copied as they are.
  std::string nuls(100, '\0');
  putFile("who.txt", nuls + "\r\n" + nuls);
  EXPECT_EQ(run("-w1"), 0);
  EXPECT_EQ(headed(), header(2, "12:35:21") + "\r\n" + nuls + "\r\n\r\n" +
                          header(3, "12:35:46") + "\r\n" + nuls + "\r\n\r\n" +
                          header(4, "12:36:11") + "\r\n");
  // A 10 MB line, headers after every piece, IDs from the garbage.
  putFile("who.txt", std::string(10 * 1024 * 1024, 'q'));
  EXPECT_EQ(run("-w1"), 0) << err;
  std::string text = headed();
  std::size_t headers = 0;
  for (std::size_t at = text.find(kColon + " Name"); at != std::string::npos;
       at = text.find(kColon + " Name", at + 1)) {
    ++headers;
  }
  // The line makes 2483 full pieces and a rest of 51 bytes, so 2484 headers follow pieces and one
  // more opens the text. That is the quotient plus 2.
  EXPECT_EQ(headers, 10 * 1024 * 1024 / 4223 + 2);
  // A random-number file of blanks holds no number: the first draw fails.
  putFile("fenly.txt", "   \r\n");
  putFile("who.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  EXPECT_EQ(run("-w1"), 1);
  EXPECT_EQ(err, "No error | fenly.txt: count == 0\r\n");
}

// A full disk: the run fails with the name of the text it could not write, names no
// headed text on standard output and leaves no partial one behind.
TEST_F(MorvikRun, FullDiskFailsAndLeavesNoPartialText) {
  SmallDisk disk("disk", "64k");
  if (!disk.mounted()) GTEST_SKIP() << kSmallDiskNeedsRoot;
  std::string line(60, 'x');
  std::string source;
  while (source.size() < 200 * 1024) source += line + "\r\n";
  putFile("big.txt", source);
  putFile("disk/morvik.txt", kTemplate);
  int code = runCommand("cd disk && TZ=UTC " + kMorvik + " -l ../big.txt >../" + kStdout +
                        " 2>../" + kStderr);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(fileBytes(kStdout), "");
  EXPECT_TRUE(matchesPattern(fileBytes(kStderr),
                              "who[0-9]+-[0-9]+-[0-9]+\\.txt: write failed\r\n"))
      << fileBytes(kStderr);
  EXPECT_EQ(headedTexts("disk"), std::set<std::string>{});
  EXPECT_EQ(fileBytes("disk/serial.txt"), "1\r\n");
}

// Under an address-space limit of 200 MB (set in the child's shell), a fenly.txt too large
// to be read (512 MB) or to be parsed (120 MB of numbers) ends the run at the first drawn ID
// with the message and exit code 1: no name on standard output, no headed text, no
// temporary left behind.
TEST_F(MorvikRun, AnExhaustedMemoryEndsTheRunWithItsMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers need far more address space than the limit leaves";
#endif
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
  const std::string numbers = "yes '01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 "
                              "\r' | head -c 120M >fenly.txt";
  for (const std::string& make : {std::string("truncate -s 512M fenly.txt"), numbers}) {
    ASSERT_EQ(runCommand(make), 0);
    EXPECT_EQ(runCommand("ulimit -v 200000; TZ=UTC " + kMorvik + " -w1 >" + kStdout + " 2>" +
                         kStderr),
              1)
        << make;
    EXPECT_EQ(fileBytes(kStderr), "out of memory (std::bad_alloc)\r\n") << make;
    EXPECT_EQ(fileBytes(kStdout), "") << make;
    EXPECT_EQ(files(), (std::set<std::string>{"fenly.txt", "morvik.txt", "remove_e.txt",
                                              "serial.txt", "who.txt"}))
        << make;
    std::filesystem::remove("fenly.txt");
  }
}

// Closed standard descriptors are no place for the headed text: it holds only its own
// lines, whether standard output or standard error is closed.
TEST_F(MorvikRun, ClosedStandardDescriptors) {
  putFile("morvik.txt", kTemplate);
  putFile("who.txt", "a\r\nb\r\n");
  // POSIX gives a newly opened file the lowest free descriptor, so with standard output closed the
  // headed text could become descriptor 1 and receive the line with its own name. The run still
  // succeeds, and the text is found by looking through the folder.
  EXPECT_EQ(runCommand("TZ=UTC " + kMorvik + " -w2 >&- 2>" + kStderr), 0);
  std::set<std::string> made = headedTexts(".");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(fileBytes(*made.begin()),
            header(2, "12:35:21") + "\r\na\r\nb\r\n\r\n" + header(3, "12:35:46") + "\r\n");
  EXPECT_EQ(fileBytes(kStderr), "");

  // The first text is removed so that the next search can only find the text of the second run.
  std::filesystem::remove(*made.begin());
  EXPECT_EQ(runCommand("TZ=UTC " + kMorvik + " missing.txt >" + kStdout + " 2>&-"), 1);
  made = headedTexts(".");
  ASSERT_EQ(made.size(), 1u);
  // The message about missing.txt has nowhere to go and must not end up behind the header.
  EXPECT_EQ(fileBytes(*made.begin()), header(2, "12:35:21") + "\r\n");
}

// A source named on the command line may be a pipe or a device: standard input through
// /dev/stdin, a FIFO (named like a headed text, so the clean-up would match it), /dev/null.
// It is read as a file would be, and never removed or replaced.
TEST_F(MorvikRun, ReadsAPipedSourceNamedOnTheCommandLine) {
  const std::string headedAbc = header(2, "12:35:21") + "\r\na\r\nb\r\n\r\n" +
                                header(3, "12:35:46") + "\r\nc\r\n";
  struct Case {
    const char* source;
    std::string before;  // the shell's words in front of the run
    std::string headed;
  };
  const Case cases[] = {
      {"/dev/stdin", "printf 'a\\r\\nb\\r\\nc\\r\\n' | ", headedAbc},
      {"who7-8.txt", "mkfifo who7-8.txt && (printf 'a\\r\\nb\\r\\nc\\r\\n' >who7-8.txt &) && ",
       headedAbc},
      {"/dev/null", "", header(2, "12:35:21") + "\r\n"},
  };
  for (const Case& c : cases) {
    ScratchDir own;
    putFile("morvik.txt", kTemplate);
    EXPECT_EQ(runCommand(c.before + "TZ=UTC timeout 20 " + kMorvik + " -w2 " + c.source + " >" +
                         kStdout + " 2>" + kStderr),
              0)
        << c.source;
    out = fileBytes(kStdout);
    EXPECT_EQ(headed(), c.headed) << c.source;
    EXPECT_EQ(fileBytes(kStderr), "") << c.source;
    if (c.source[0] != '/') {
      EXPECT_TRUE(std::filesystem::is_fifo(c.source));
    }
  }
}

// A FIFO under the template's or the source's name is no file: the run ends at once.
TEST_F(MorvikRun, FifoNamesEndTheRunAtOnce) {
  struct Case {
    const char* fifo;
    const char* message;
  };
  const Case cases[] = {{"morvik.txt", "morvik.txt\r\n"}, {"who.txt", "who.txt\r\n"}};
  for (const Case& c : cases) {
    ScratchDir own;
    // The template must not be written where the FIFO is to be made, because mkfifo fails on a
    // name that exists.
    if (std::string(c.fifo) != "morvik.txt") putFile("morvik.txt", kTemplate);
    ASSERT_EQ(runCommand(std::string("mkfifo ") + c.fifo), 0);
    // Opening a FIFO to read normally waits for a writer, and none comes here. timeout would end
    // such a wait with exit code 124, so the expected 1 shows that morvik stopped by itself.
    EXPECT_EQ(runCommand("TZ=UTC timeout 20 " + kMorvik + " -r- >" + kStdout + " 2>" + kStderr),
              1)
        << c.fifo;
    EXPECT_EQ(fileBytes(kStderr), c.message);
  }
}

}  // namespace
