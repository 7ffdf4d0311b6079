/*
 * These tests pin the exact bytes and return values of four writers that take text items one at a
 * time: plain and line-counted, to a file or to standard output. A file writer is opened, fed and
 * finished; the standard output writers are fed without an open. Each feed returns a running byte
 * total, or INT_MAX once the line limit is reached or a write has failed, so a caller comparing it
 * with a byte budget stops. File tests run in a scratch directory, because names such as "out.txt"
 * and "error.txt" are relative.
 */
#include "common/feedable.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

#include "common/testing/file_size_limit.h"
#include "common/testing/scratch_dir.h"

namespace {

// The random-number file's layout: 20 items of 2 characters a line, CR LF counted as 2.
LineLayout layout(bool pad) { return LineLayout{20, 2, 2, pad ? "," : " "}; }

// Feeds "01", "02", ... count items to a file writer and finishes it; the file's bytes.
std::string written(std::unique_ptr<Feedable> f, int count, bool pad,
                    std::vector<int>* returns = nullptr) {
  EXPECT_TRUE(f->open());
  for (int i = 1; i <= count; ++i) {
    char item[8];
    // The remainder keeps each item at two digits, the item width the layout declares: item 100 is
    // "00", not "100".
    std::snprintf(item, sizeof item, "%02d", i % 100);
    int total = f->feed(item);
    if (returns) returns->push_back(total);
  }
  EXPECT_TRUE(f->finish(pad));
  // The writer is destroyed before the file is read, so the returned bytes also show whatever its
  // destructor does to the file.
  f.reset();
  return fileBytes("out.txt");
}

// The separator follows the last item too, and no line end is added: line(1, 3, ",") is
// "01,02,03,".
std::string line(int from, int to, const char* sep) {
  std::string s;
  for (int i = from; i <= to; ++i) {
    char item[8];
    std::snprintf(item, sizeof item, "%02d%s", i % 100, sep);
    s += item;
  }
  return s;
}

TEST(Feedable, PlainWriterCountsBytesAndEndsTheFile) {
  ScratchDir dir;
  std::vector<int> totals;
  std::string twenty = line(1, 20, " ") + "\r\n";
  EXPECT_EQ(written(std::make_unique<FileOutputNewLine>("out.txt", layout(false)), 21, false, &totals),
            twenty + line(21, 21, " ") + "\r\n");
  // The 20th feed completes a line: 20 items of 2 + 1 bytes are 60, and CR LF makes 62. The 21st
  // adds 3 bytes, giving 65.
  EXPECT_EQ(totals[19], 62);
  EXPECT_EQ(totals[20], 65);

  struct Case { const char* name; int count; bool pad; std::string bytes; };
  // Finish adds a last line even when the items ended exactly at a line end. With padding, every
  // field of that line becomes a bare separator; after 5 items, 15 separators fill it up.
  const Case cases[] = {
      {"full line, no pad: empty last line", 20, false, twenty + "\r\n"},
      {"full line, pad: a line of 20 separators", 20, true,
       line(1, 20, ",") + "\r\n" + std::string(20, ',') + "\r\n"},
      {"partial line, pad: filled to 20 fields", 5, true,
       line(1, 5, ",") + std::string(15, ',') + "\r\n"},
      {"partial line, no pad", 5, false, line(1, 5, " ") + "\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written(std::make_unique<FileOutputNewLine>("out.txt", layout(c.pad)), c.count, c.pad), c.bytes)
        << c.name;
  }
}

TEST(Feedable, CountWriterStopsAtItsLineLimit) {
  ScratchDir dir;
  std::vector<int> totals;
  // With a limit of 1, the 20th item completes the only line, so that feed already returns
  // INT_MAX, and finish adds no padded line.
  EXPECT_EQ(written(std::make_unique<FileOutputNewLineCount>("out.txt", 1, layout(true)), 20, true, &totals),
            line(1, 20, ",") + "\r\n");
  EXPECT_EQ(totals[19], INT_MAX);

  totals.clear();
  // Reaching the limit only changes the return value: item 21 is still written, and finish ends
  // its partial line with CR LF.
  std::string afterLimit =
      written(std::make_unique<FileOutputNewLineCount>("out.txt", 0, layout(false)), 21, false, &totals);
  EXPECT_EQ(afterLimit, line(1, 20, " ") + "\r\n" + line(21, 21, " ") + "\r\n");
  EXPECT_EQ(totals[19], INT_MAX);
  EXPECT_EQ(totals[20], INT_MAX);

  struct Case { const char* name; int limit, count; bool pad; std::string bytes; };
  // Below the limit, an unpadded finish writes nothing, so 5 items stay without a line end, unlike
  // with the plain writer. A padded finish fills the open line, or adds a line of 20 separators
  // after a full one.
  const Case cases[] = {
      {"below the limit, partial, no pad: no line end", 3, 5, false, line(1, 5, " ")},
      {"below the limit, full, no pad", 3, 20, false, line(1, 20, " ") + "\r\n"},
      {"below the limit, partial, pad", 3, 5, true,
       line(1, 5, ",") + std::string(15, ',') + "\r\n"},
      {"below the limit, full, pad", 3, 20, true,
       line(1, 20, ",") + "\r\n" + std::string(20, ',') + "\r\n"},
      {"at the limit, pad writes nothing", 2, 40, true,
       line(1, 20, ",") + "\r\n" + line(21, 40, ",") + "\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written(std::make_unique<FileOutputNewLineCount>("out.txt", c.limit, layout(c.pad)), c.count,
                      c.pad),
              c.bytes)
        << c.name;
  }
}

TEST(Feedable, StandardOutputWritersWriteCrLf) {
  testing::internal::CaptureStdout();
  StandardOutputNewLine out(layout(false));
  out.feed("07");
  out.finish(false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "07 \r\n");

  testing::internal::CaptureStdout();
  StandardOutputNewLineCount counted(1, layout(true));
  for (int i = 0; i < 20; ++i) counted.feed("01");
  // Item 21 comes after the one permitted line, so it returns INT_MAX but is still printed. The
  // padded finish then only ends the line, giving "02," and CR LF rather than 20 fields.
  EXPECT_EQ(counted.feed("02"), INT_MAX);
  counted.finish(true);
  std::string ones;
  for (int i = 0; i < 20; ++i) ones += "01,";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ones + "\r\n02,\r\n");
}

TEST(Feedable, OpenFailureReportsThePath) {
  ScratchDir dir;
  putFile("error.txt", "older message\r\n");
  // The directory "missing" does not exist in the scratch directory, so open fails. The message
  // replaces the older one in error.txt, where it gains a CR LF that errorText does not have.
  FileOutputNewLine f("missing/out.txt", layout(false));
  EXPECT_FALSE(f.open());
  EXPECT_EQ(f.errorText, "e12: file.open( missing/out.txt )");
  EXPECT_EQ(fileBytes("error.txt"), "e12: file.open( missing/out.txt )\r\n");
}

TEST(Feedable, TheLayoutIsSetAtConstruction) {
  StandardOutputNewLineCount f(3, LineLayout{20, 2, 2, ", "});
  // Bytes per item include the separator: 2 characters plus the 2 of ", " make 4.
  EXPECT_EQ(f.bytesPerItem, 4);
  EXPECT_EQ(f.separatorLength, 2);
  EXPECT_EQ(f.lineLimit, 3);
  EXPECT_EQ(f.itemsInLine + f.linesWritten + f.totalBytes, 0);
}

// A file writer whose disk fills: its feeds end the caller's budget at once, finish
// reports it with the message of an output that cannot be opened, and the old file stays.
TEST(Feedable, AFailedWriteEndsTheBudgetAndKeepsTheOldFile) {
  struct Case { const char* name; bool counted; };
  for (const Case& c : {Case{"plain", false}, Case{"counted", true}}) {
    ScratchDir dir;
    putFile("out.txt", "old\r\n");
    std::unique_ptr<Feedable> f;
    if (c.counted) {
      // A limit of 1000 lines needs 20000 items, beyond the loop's 10000, so an INT_MAX here can
      // only come from the failed write.
      f = std::make_unique<FileOutputNewLineCount>("out.txt", 1000, layout(false));
    } else {
      f = std::make_unique<FileOutputNewLine>("out.txt", layout(false));
    }
    ASSERT_TRUE(f->open());
    int fed = 0;
    {
      // The limit stays in force through finish, so finish cannot succeed by retrying the write.
      // At 62 bytes a line, 16 lines take 992 bytes and the 17th passes 1000, so the failure falls
      // near item 340, below the bound of 400.
      FileSizeLimit limit(1000);
      while (fed < 10000 && f->feed("07") != INT_MAX) ++fed;
      EXPECT_TRUE(f->failed()) << c.name;
      EXPECT_FALSE(f->finish(true)) << c.name;
    }
    EXPECT_LT(fed, 400) << c.name << ": the budget ends at the first failed line";
    EXPECT_EQ(fileBytes("out.txt"), "old\r\n") << c.name;
    EXPECT_EQ(f->errorText, "e12: file.open( out.txt )") << c.name;
    EXPECT_EQ(fileBytes("error.txt"), "e12: file.open( out.txt )\r\n") << c.name;
  }
}

// The random-number file is replaced whole: the old one is read until finish, and a
// writer deleted before it leaves the old one.
TEST(Feedable, TheOldFileStaysUntilFinish) {
  ScratchDir dir;
  putFile("out.txt", "old\r\n");
  {
    // Two full lines are fed, then the block destroys the writer without a finish; neither line
    // may show up in out.txt.
    FileOutputNewLine unfinished("out.txt", layout(false));
    ASSERT_TRUE(unfinished.open());
    for (int i = 0; i < 40; ++i) unfinished.feed("01");
  }
  EXPECT_EQ(fileBytes("out.txt"), "old\r\n");
  FileOutputNewLine writer("out.txt", layout(false));
  ASSERT_TRUE(writer.open());
  for (int i = 0; i < 40; ++i) writer.feed("01");
  EXPECT_EQ(fileBytes("out.txt"), "old\r\n");
  EXPECT_TRUE(writer.finish(false));
  std::string ones;
  for (int i = 0; i < 20; ++i) ones += "01 ";
  EXPECT_EQ(fileBytes("out.txt"), ones + "\r\n" + ones + "\r\n\r\n");
}

TEST(Feedable, StandardOutputWritersReportAFullDisk) {
  int saved = dup(STDOUT_FILENO);
  int full = open("/dev/full", O_WRONLY);
  // This check comes before the redirection, so a system without /dev/full fails here with
  // standard output still in place.
  ASSERT_GE(full, 0);
  dup2(full, STDOUT_FILENO);
  StandardOutputNewLine out(layout(false));
  int total = 0;
  for (int i = 0; i < 20; ++i) total = out.feed("01");
  // Results are kept in variables and checked only after the descriptor is restored, since a
  // failure message printed now would go to /dev/full, where every write fails for lack of space.
  bool finished = out.finish(false);
  dup2(saved, STDOUT_FILENO);
  close(full);
  close(saved);
  EXPECT_EQ(total, INT_MAX);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(out.failed());
}

}  // namespace
