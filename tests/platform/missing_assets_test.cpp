// Pictures and sounds that cannot be loaded are named once on standard
// error; the handle stays empty as before.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "support/temp_dir.h"

namespace missing_assets {
// Counts the recorded error lines exactly equal to the given one, so a differently worded message
// counts 0.
long long timesSaid(const std::string& line) {
  const auto& e = hl::errors();
  return std::count(e.begin(), e.end(), line);
}
}  // namespace missing_assets
using missing_assets::timesSaid;

TEST(MissingAssets, AreNamedOnceAndGiveNoHandle) {
  hl::reset();
  hl::echoToStdout(false);
  ff::TempDir d;
  // These two files exist but hold cut-short content, so their loads fail on decoding; the none
  // paths fail because nothing is there.
  const std::string broken = d.file("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "cut short");
  const std::string noise = d.file("noise.ogg", "OggS and then nothing");
  const std::string missing = d / "images/none.png";
  // Each load runs three times; the counts of 1 below show each failure is named once only.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(imgLoadImage(missing), 0);
    EXPECT_EQ(imgLoadAnimImage(broken, 8, 8, 0, 2), 0);
    EXPECT_EQ(sndLoadSound(d / "sounds/none.ogg"), 0);
    EXPECT_EQ(sndLoadSound(noise), 0);
  }
  EXPECT_EQ(timesSaid("Cannot load picture => " + missing), 1);
  EXPECT_EQ(timesSaid("Cannot load picture => " + broken), 1);
  EXPECT_EQ(timesSaid("Cannot load sound => " + (d / "sounds/none.ogg")), 1);
  EXPECT_EQ(timesSaid("Cannot load sound => " + noise), 1);
  // Four lines in all: one per failing asset, nothing else.
  EXPECT_EQ(hl::errors().size(), 4u);
}
