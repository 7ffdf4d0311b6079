#include "common/feedable.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <memory>

#include "common/testing/scratch_dir.h"

namespace {

void setUp(Feedable& f, const char* separator) {
  f.itemsPerLine = 20;
  f.itemWidth = 2;
  f.newlineBytes = 2;
  f.separator = separator;
  f.separatorLength = 1;
  f.bytesPerItem = 3;
}

// Feeds "01", "02", ... count items to a file writer and finishes it; the file's bytes.
std::string written(std::unique_ptr<Feedable> f, int count, bool pad,
                    std::vector<int>* returns = nullptr) {
  setUp(*f, pad ? "," : " ");
  EXPECT_TRUE(f->open());
  for (int i = 1; i <= count; ++i) {
    char item[8];
    std::snprintf(item, sizeof item, "%02d", i % 100);
    int total = f->feed(item);
    if (returns) returns->push_back(total);
  }
  EXPECT_TRUE(f->finish(pad));
  f.reset();
  return fileBytes("out.txt");
}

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
  EXPECT_EQ(written(std::make_unique<FileOutputNewLine>("out.txt"), 21, false, &totals),
            twenty + line(21, 21, " ") + "\r\n");
  EXPECT_EQ(totals[19], 62);
  EXPECT_EQ(totals[20], 65);

  struct Case { const char* name; int count; bool pad; std::string bytes; };
  const Case cases[] = {
      {"full line, no pad: empty last line", 20, false, twenty + "\r\n"},
      {"full line, pad: a line of 20 separators", 20, true,
       line(1, 20, ",") + "\r\n" + std::string(20, ',') + "\r\n"},
      {"partial line, pad: filled to 20 fields", 5, true,
       line(1, 5, ",") + std::string(15, ',') + "\r\n"},
      {"partial line, no pad", 5, false, line(1, 5, " ") + "\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written(std::make_unique<FileOutputNewLine>("out.txt"), c.count, c.pad), c.bytes)
        << c.name;
  }
}

TEST(Feedable, CountWriterStopsAtItsLineLimit) {
  ScratchDir dir;
  std::vector<int> totals;
  EXPECT_EQ(written(std::make_unique<FileOutputNewLineCount>("out.txt", 1), 20, true, &totals),
            line(1, 20, ",") + "\r\n");
  EXPECT_EQ(totals[19], INT_MAX);

  totals.clear();
  std::string afterLimit =
      written(std::make_unique<FileOutputNewLineCount>("out.txt", 0), 21, false, &totals);
  EXPECT_EQ(afterLimit, line(1, 20, " ") + "\r\n" + line(21, 21, " ") + "\r\n");
  EXPECT_EQ(totals[19], INT_MAX);
  EXPECT_EQ(totals[20], INT_MAX);

  struct Case { const char* name; int limit, count; bool pad; std::string bytes; };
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
    EXPECT_EQ(written(std::make_unique<FileOutputNewLineCount>("out.txt", c.limit), c.count,
                      c.pad),
              c.bytes)
        << c.name;
  }
}

TEST(Feedable, StandardOutputWritersWriteCrLf) {
  testing::internal::CaptureStdout();
  StandardOutputNewLine out;
  setUp(out, " ");
  out.feed("07");
  out.finish(false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "07 \r\n");

  testing::internal::CaptureStdout();
  StandardOutputNewLineCount counted(1);
  setUp(counted, ",");
  for (int i = 0; i < 20; ++i) counted.feed("01");
  EXPECT_EQ(counted.feed("02"), INT_MAX);
  counted.finish(true);
  std::string ones;
  for (int i = 0; i < 20; ++i) ones += "01,";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ones + "\r\n02,\r\n");
}

TEST(Feedable, OpenFailureReportsThePath) {
  ScratchDir dir;
  putFile("error.txt", "older message\r\n");
  FileOutputNewLine f("missing/out.txt");
  EXPECT_FALSE(f.open());
  EXPECT_EQ(f.errorText, "e12: file.open( missing/out.txt )");
  EXPECT_EQ(fileBytes("error.txt"), "e12: file.open( missing/out.txt )\r\n");
}

}  // namespace
