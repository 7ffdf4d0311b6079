// The random-number file that tarvo writes equals the one the fenly program writes for
// the same seed, outputs dropped, range, form and size: tarvo's MT drops 400 outputs
// after seeding plus its skip, fenly its idling count ("-f").
#include <gtest/gtest.h>

#include <filesystem>

#include "common/testing/scratch_dir.h"
#include "picking/random_number.h"

namespace {

TEST(FenlyEquality, SameSeedSameFile) {
  struct Case {
    const char* arguments;
    int seed, skip, sizeKB;
    bool sixBits;
  };
  const Case cases[] = {
      {"-f400 -s123456 -k768", 123456, 0, 768, false},
      {"-f405 -s99 -k3", 99, 5, 3, false},
      {"-g -f400 -s123456 -k768", 123456, 0, 768, true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(runCommand(std::string("'") + TARVO_BIN_DIR + "/fenly' " + c.arguments), 0);
    const std::string fenly = fileBytes("fenly.txt");
    std::filesystem::create_directory("tarvo");
    RandomNumber writer(c.sizeKB, c.seed, c.skip, 1, 37, RandomNumber::kNoLineLimit,
                        RandomNumber::kMt, false, c.sixBits, true);
    std::string path = dir.path() + "/tarvo/fenly.txt";
    ASSERT_EQ(writer.write(path), 1);
    EXPECT_FALSE(fenly.empty());
    EXPECT_TRUE(fileBytes("tarvo/fenly.txt") == fenly) << c.arguments;
  }
}

}  // namespace
