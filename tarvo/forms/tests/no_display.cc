// The dialogs' tests run without a display whatever the environment names, so no window
// is shown and the clipboard stays inside the process.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NoDisplay : public testing::Environment {
 public:
  void SetUp() override { unsetenv("DISPLAY"); }
};

const testing::Environment* const kNoDisplay = testing::AddGlobalTestEnvironment(new NoDisplay);

}  // namespace
