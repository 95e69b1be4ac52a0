// A damaged save is rewritten with the defaults at start-up, but what it
// held is kept beside it first ("<file>.damaged-<n>", named on standard
// error), never over anything already there and never through a link.
#include <unistd.h>

#include <filesystem>

#include "persist/save_file.h"
#include "persist_fixture.h"
#include "platform/fs.h"

namespace stdfs = std::filesystem;

// Named, not anonymous: the sources compile in batches.
namespace damaged_kept {
using fftest::kDefaultOptions;
const std::string kFreeSlots = "Empty Profile\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\nEmpty Profile\r\n0\r\n";
const std::string kBobList = "5\r\n1\r\n1\r\nBob\r\nBob\r\n0\r\n" + kFreeSlots;

std::string listPath(const ff::Harness& h) { return h.savePath() + "profileList.data"; }
std::string bobFile(const ff::Harness& h) { return h.savePath() + "Bob/Bob.player"; }

// A far-along profile: every line whole, money 98765 on line 61.
std::string farAlongProfile() {
  std::string text;
  for (int i = 1; i <= PROFILE_LINES; ++i) text += (i == 61 ? "98765" : "0") + std::string("\r\n");
  return text;
}

int timesPrinted(const std::string& line) {
  int n = 0;
  for (const auto& p : hl::errors()) n += p == line ? 1 : 0;
  return n;
}

struct DamagedCase {
  const char* name;
  std::string (*file)(const ff::Harness&);
  std::string (*content)();
  // What the file holds once rewritten (checked by line count).
  int linesAfter;
};

const DamagedCase kCases[] = {
    // The whole profile, then 13 MB of junk: too big to be a save.
    {"ProfileWithJunkAppended", bobFile,
     [] { return farAlongProfile() + std::string(13 << 20, 'x'); }, PROFILE_LINES},
    {"ProfileCutShort", bobFile, [] { return farAlongProfile().substr(0, 200); }, PROFILE_LINES},
    {"ProfileListCutShort", listPath, [] { return std::string("5\r\n1\r\n1\r\nBob\r\nBob\r\n0\r\n"); }, 14},
    {"OptionFileCutShort", [](const ff::Harness&) { return std::string("option.inf"); },
     [] { return std::string("0\r\n0.25\r\n0.5\r\n"); }, 6},
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileKept : public ::testing::TestWithParam<DamagedCase> {
 protected:
  ff::Harness h;
  void SetUp() override {
    h.withoutArt();
    stdfs::create_directories(h.savePath());
    h.writeFile("option.inf", kDefaultOptions);
    h.writeFile(listPath(h), kBobList);
    h.writeFile(bobFile(h), farAlongProfile());
  }
};

TEST_P(DamagedFileKept, BesideTheFileBeforeItIsRewritten) {
  const DamagedCase& c = GetParam();
  const std::string path = c.file(h);
  const std::string damaged = c.content();
  h.writeFile(path, damaged);
  // A name already taken is never written over, and a link there never followed.
  const std::string outside = h.saveRoot() + "/../outside.txt";
  h.writeFile(outside, "outside");
  h.writeFile(path + ".damaged-1", "an older copy");
  stdfs::create_symlink(outside, path + ".damaged-2");

  // Two starts, each finding the file damaged again.
  for (int start = 0; start < 2; ++start) {
    ff::inChild("start " + std::to_string(start), [&] {
      ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
      const std::string kept = path + ".damaged-" + std::to_string(3 + start);
      EXPECT_EQ(timesPrinted("Damaged file kept => " + kept), 1);
      EXPECT_EQ(fftest::crlfLines(h.readFile(path)).size(), static_cast<size_t>(c.linesAfter));
    });
    EXPECT_EQ(h.readFile(path + ".damaged-" + std::to_string(3 + start)), damaged);
    h.writeFile(path, damaged);
  }
  EXPECT_EQ(h.readFile(path + ".damaged-1"), "an older copy");
  EXPECT_TRUE(stdfs::is_symlink(path + ".damaged-2"));
  EXPECT_EQ(h.readFile(outside), "outside");
  EXPECT_FALSE(h.exists(path + ".damaged-5"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileKept, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFileKept, TheFarAlongProfileCanBeTakenBack) {
  // The kept copy is the player's file as it was: put back in place of
  // the defaults (the junk cut off), the money is there again.
  ff::Harness h;
  h.withoutArt();
  h.writeFile("option.inf", kDefaultOptions);
  h.writeFile(listPath(h), kBobList);
  h.writeFile(bobFile(h), farAlongProfile() + std::string(13 << 20, 'x'));
  ff::inChild("the damaged start", [&] {
    ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
    EXPECT_EQ(moneygame, 0);   // the defaults, as a damaged file gives
  });
  const std::string kept = h.readFile(bobFile(h) + ".damaged-1");
  ASSERT_EQ(kept.size(), farAlongProfile().size() + (13u << 20));
  h.writeFile(bobFile(h), kept.substr(0, farAlongProfile().size()));
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_EQ(moneygame, 98765);
  EXPECT_FALSE(h.exists(bobFile(h) + ".damaged-2"));
}

TEST(DamagedFileKept, AnEmptyFileHoldsNothingToKeep) {
  ff::Harness h;
  h.withoutArt();
  h.writeFile(listPath(h), kBobList);
  h.writeFile(bobFile(h), "");
  ASSERT_NO_FATAL_FAILURE(h.toMainMenu());
  EXPECT_TRUE(hl::errorLine("Damaged => " + bobFile(h)));
  EXPECT_FALSE(h.exists(bobFile(h) + ".damaged-1"));
}

}  // namespace damaged_kept
