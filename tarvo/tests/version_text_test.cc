#include "tarvo/version_text.h"

#include <gtest/gtest.h>

#include "common/testing/scratch_dir.h"

namespace {

TEST(VersionText, WithoutCommentsKeepsCommandColumns) {
  ScratchDir dir;
  writeVersionText(false);
  EXPECT_EQ(fileBytes("version.txt"),
            "tarvo VCL Version 1.12\r\n\r\n"
            "tarvo         \r\ntarvo -c      \r\ntarvo -c -38- \r\ntarvo -cd2    \r\n"
            "tarvo -e-     \r\ntarvo -f      \r\ntarvo -g      \r\ntarvo -k      \r\n"
            "tarvo -m      \r\ntarvo -o30    \r\ntarvo -pm     \r\ntarvo -px     \r\n"
            "tarvo -r-     \r\ntarvo -s9-9   \r\ntarvo -t      \r\ntarvo -y      \r\n"
            "tarvo -V      \r\ntarvo -VC     \r\ntarvo -w-     \r\n"
            "tarvo file_name.csv    \r\ntarvo file_name.kun    \r\n"
            "tarvo file_name.txt    \r\ntarvo file_name.xbm    \r\n"
            "tarvo file_name.txt -n \r\n");
}

TEST(VersionText, WithCommentsWholeLines) {
  ScratchDir dir;
  putFile("version.txt", std::string(5000, 'x'));
  writeVersionText(true);
  EXPECT_EQ(fileBytes("version.txt"),
            "tarvo VCL Version 1.12\r\n\r\n"
            "tarvo         # Read tarvo.xbm \r\n"
            "tarvo -c      # Produce tarvo.csv from tarvo.xbm \r\n"
            "tarvo -c -38- # Use From, not 38. \r\n"
            "tarvo -cd2    # Produce tarvo.csv from tarvo.xbm and decrement by 2. \r\n"
            "tarvo -e-     # Do not edit tarvo.csv \r\n"
            "tarvo -f      # Produce full-swing tarvo.txt from tarvo.csv \r\n"
            "tarvo -g      # Use fenly.txt to weight balls. \r\n"
            "tarvo -k      # Produce tarvo.kun from tarvo.xbm \r\n"
            "tarvo -m      # Read many_one.txt \r\n"
            "tarvo -o30    # Output 30 lines. \r\n"
            "tarvo -pm     # MT \r\n"
            "tarvo -px     # xorshift \r\n"
            "tarvo -r-     # Do not remove temporary files. \r\n"
            "tarvo -s9-9   # Every cell is 9 pixels wide and 9 pixels high. \r\n"
            "tarvo -t      # Produce tarvo.txt from tarvo.xbm \r\n"
            "tarvo -y      # recovery \r\n"
            "tarvo -V      # version \r\n"
            "tarvo -VC     # version with comments \r\n"
            "tarvo -w-     # Do not weight balls. \r\n"
            "tarvo file_name.csv    # Read file_name.csv regardless of tarvo.xbm \r\n"
            "tarvo file_name.kun    # Produce tarvo.txt from file_name.kun \r\n"
            "tarvo file_name.txt    # Produce tarvo.xbm from file_name.txt \r\n"
            "tarvo file_name.xbm    # Read file_name.xbm \r\n"
            "tarvo file_name.txt -n # Produce and read new tarvo.xbm \r\n");
}

}  // namespace
