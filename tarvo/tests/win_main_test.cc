// WinMain in process, with the windowed application replaced by a recorder, so that the
// roads that open the window can be seen and the options the window gets checked.
#include "tarvo/win_main.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <optional>

#include "common/testing/scratch_dir.h"
#include "picking/random_table.h"
#include "platform/process.h"

namespace {

std::optional<Options> windowOptions;

// Stands in for the windowed application: records the options the window would get.
void recordWindow() { windowOptions = *currentOptions; }

const std::string kCsv = "01,5\r\n02,5\r\n03,5\r\n04,5\r\n05,5\r\n06,5\r\n07,5\r\n";

// Runs WinMain on the arguments; the options the window opened with, if it opened.
std::optional<Options> runWinMain(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "tarvo");
  platform::setCommandLine(static_cast<int>(arguments.size()), arguments.data());
  windowOptions.reset();
  EXPECT_EQ(WinMain(recordWindow), 0);
  return windowOptions;
}

TEST(WinMain, WindowRoadsAndTheirOptions) {
  ScratchDir dir;
  runWinMain({"-y"});
  putFile("tarvo.csv", kCsv);
  std::optional<Options> window = runWinMain({"-s1-1"});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->mode, 10);
  EXPECT_EQ(window->cellWidth, 2);
  EXPECT_EQ(window->cellHeight, 2);
  EXPECT_EQ(window->pictureWidth, 40);
  EXPECT_EQ(window->pictureHeight, 40);

  EXPECT_FALSE(runWinMain({"-f"}));
  EXPECT_TRUE(runWinMain({"-f", "-n"}));
  EXPECT_FALSE(runWinMain({"-k"}));
  EXPECT_TRUE(runWinMain({"-k", "-n"}));
  EXPECT_FALSE(runWinMain({"tarvo.csv"}));
  EXPECT_FALSE(runWinMain({"tarvo.csv", "-n"}));
  EXPECT_FALSE(runWinMain({"-V", "-n"}));
  EXPECT_TRUE(runWinMain({"missing.xbm", "-n"}));
}

// The cell sides the window gets: at least 2 and at most 100 pixels, whatever "-s" says.
TEST(WinMain, CellSidesAreBounded) {
  ScratchDir dir;
  runWinMain({"-y"});
  putFile("tarvo.csv", kCsv);
  struct Case {
    const char* option;
    int width, height;
  };
  const Case cases[] = {{"-s1-1", 2, 2},           {"-s100-100", 100, 100},
                        {"-s101-9", 100, 9},       {"-s100000000-9", 100, 9},
                        {"-s9-100000000", 9, 100}, {"-s99999999999999-0", 100, 2}};
  for (const Case& c : cases) {
    std::optional<Options> window = runWinMain({c.option});
    ASSERT_TRUE(window) << c.option;
    EXPECT_EQ(window->cellWidth, c.width) << c.option;
    EXPECT_EQ(window->cellHeight, c.height) << c.option;
  }
}

// A KUN argument with "-n": the window gets the expanded picture's size.
TEST(WinMain, KunSecondPassGivesTheExpandedSize) {
  ScratchDir dir;
  putFile("tarvo.csv", kCsv);
  putFile("a.kun", std::string(".KUN\x02\x03" "10\x7F\x00\x03\x7F\x01\x02\x7F", 15));
  std::optional<Options> window = runWinMain({"a.kun", "-n"});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->mode, 1);
  EXPECT_EQ(window->pictureWidth, 3);
  EXPECT_EQ(window->pictureHeight, 2);
}

TEST(WinMain, FailedPreparationOpensNoWindow) {
  ScratchDir dir;
  runWinMain({"-y"});
  putFile("tarvo.csv", kCsv);
  putFile("manage.txt", "99\r\n");
  EXPECT_FALSE(runWinMain({}));
  EXPECT_EQ(fileBytes("error.txt"), "sum < EPSILON\r\n");
}

// Memory that runs out on the window road (here in place of the window) ends the run
// like the command-line roads: exit code 0, the message in error.txt, the random table
// that the preparation left loaded given back.
TEST(WinMain, AnExhaustedMemoryIsReportedAndEndsTheRun) {
  ScratchDir dir;
  runWinMain({"-y"});
  putFile("tarvo.csv", kCsv);
  const char* arguments[] = {"tarvo", "-g"};
  platform::setCommandLine(2, arguments);
  EXPECT_EQ(WinMain([] {
              EXPECT_FALSE(randomTable.empty());
              throw std::bad_alloc();
            }),
            0);
  EXPECT_EQ(fileBytes("error.txt"), "out of memory (std::bad_alloc)\r\n");
  EXPECT_TRUE(randomTable.empty());

  // The window's handlers: an exhausted memory is reported (and ends the window), any
  // other exception is left to the exception box.
  std::filesystem::remove("error.txt");
  EXPECT_FALSE(reportedOutOfMemory(std::runtime_error("x")));
  EXPECT_FALSE(std::filesystem::exists("error.txt"));
  EXPECT_TRUE(reportedOutOfMemory(std::bad_array_new_length()));
  EXPECT_EQ(fileBytes("error.txt"), "out of memory (std::bad_alloc)\r\n");
}

TEST(WinMain, DrawingWithSecondPassOpensOnItsPicture) {
  ScratchDir dir;
  putFile("tarvo.csv", kCsv);
  putFile("d.txt", "#\r\n#  #\r\n#   #\r\n");
  std::optional<Options> window = runWinMain({"d.txt", "-n"});
  ASSERT_TRUE(window);
  EXPECT_EQ(window->mode, 10);
  EXPECT_EQ(window->fileName, "tarvo.xbm");
  EXPECT_EQ(window->pictureWidth, 5);
  EXPECT_EQ(window->pictureHeight, 3);
}

TEST(WinMain, HelpFileFromTheEnvironment) {
  unsetenv("TARVO_HELP_FILE");
  EXPECT_EQ(helpFilePath(), "C:\\tarvoVCL\\TARVO.HLP");
  setenv("TARVO_HELP_FILE", "", 1);
  EXPECT_EQ(helpFilePath(), "C:\\tarvoVCL\\TARVO.HLP");
  setenv("TARVO_HELP_FILE", "/usr/share/doc/tarvo/tarvo.chm", 1);
  EXPECT_EQ(helpFilePath(), "/usr/share/doc/tarvo/tarvo.chm");
  unsetenv("TARVO_HELP_FILE");
}

}  // namespace
