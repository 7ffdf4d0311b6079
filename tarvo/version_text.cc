#include "tarvo/version_text.h"

#include <array>
#include <string_view>

#include "platform/text_file.h"

namespace {

constexpr std::array<std::string_view, 24> kUsage = {
    "tarvo         # Read tarvo.xbm ",
    "tarvo -c      # Produce tarvo.csv from tarvo.xbm ",
    "tarvo -c -38- # Use From, not 38. ",
    "tarvo -cd2    # Produce tarvo.csv from tarvo.xbm and decrement by 2. ",
    "tarvo -e-     # Do not edit tarvo.csv ",
    "tarvo -f      # Produce full-swing tarvo.txt from tarvo.csv ",
    "tarvo -g      # Use fenly.txt to weight balls. ",
    "tarvo -k      # Produce tarvo.kun from tarvo.xbm ",
    "tarvo -m      # Read many_one.txt ",
    "tarvo -o30    # Output 30 lines. ",
    "tarvo -pm     # MT ",
    "tarvo -px     # xorshift ",
    "tarvo -r-     # Do not remove temporary files. ",
    "tarvo -s9-9   # Every cell is 9 pixels wide and 9 pixels high. ",
    "tarvo -t      # Produce tarvo.txt from tarvo.xbm ",
    "tarvo -y      # recovery ",
    "tarvo -V      # version ",
    "tarvo -VC     # version with comments ",
    "tarvo -w-     # Do not weight balls. ",
    "tarvo file_name.csv    # Read file_name.csv regardless of tarvo.xbm ",
    "tarvo file_name.kun    # Produce tarvo.txt from file_name.kun ",
    "tarvo file_name.txt    # Produce tarvo.xbm from file_name.txt ",
    "tarvo file_name.xbm    # Read file_name.xbm ",
    "tarvo file_name.txt -n # Produce and read new tarvo.xbm ",
};

}  // namespace

void writeVersionText(bool withComments) {
  platform::TextOut out(kVersionText, platform::TextOut::Mode::kReplace);
  out << "tarvo VCL Version "
      << "1.12"
      << "\n"
      << "\n";
  for (std::string_view line : kUsage) {
    out << (withComments ? line : line.substr(0, line.find('#'))) << "\n";
  }
  out.close();
}
