// The cut-scene maker: the scenes keep their fixed timelines, a video is
// made at the game's frame rate for its row's length, made again only when
// what it is drawn from changed, and its words are held to the text rules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/headless.h"
#include "platform/vid.h"
#include "scenegen/run.h"
#include "scenegen/scenes.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The lengths the story's timelines fix for picture and sound alike.
TEST(Scenes, KeepTheFixedTimelines) {
  struct Case {
    const char* file;
    float seconds;
  };
  const Case cases[] = {
      {"cs1_opening.ogv", 20},        {"cs2_boss_opening.ogv", 12},   {"cs3_boss_final.ogv", 24},
      {"cs4_ext1_opening.ogv", 9},    {"cs5_ext1_final.ogv", 8},      {"cs6_ext2_opening.ogv", 9},
      {"cs7_ext3_opening.ogv", 9},    {"cs8_ext3_final.ogv", 8},      {"cs9_ext4_opening.ogv", 9},
      {"cs10_ext5_opening.ogv", 9},   {"cs11_ext6_opening.ogv", 9},   {"cs12_ext6_final.ogv", 8},
      {"cs13_ext7_opening.ogv", 9},   {"cs14_ext8_opening.ogv", 9},   {"cs15_ext9_opening.ogv", 9},
      {"cs16_ext10_opening.ogv", 9},
  };
  EXPECT_EQ(scenegen::sceneTable().size(), std::size(cases));
  for (const Case& c : cases) {
    const scenegen::SceneDef* d = scenegen::findScene(c.file);
    ASSERT_NE(d, nullptr) << c.file;
    EXPECT_EQ(d->seconds, c.seconds) << c.file;
  }
  // The manifest's rows give the game the same lengths, and their sound
  // tracks beside them too.
  std::ifstream in(std::string(FF_SOURCE_DIR) + "/assets/manifest");
  std::map<std::string, std::string> rows;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("cutscene/", 0) == 0) rows[line.substr(9, line.find(' ') - 9)] = line.substr(line.find(' ') + 1);
  for (const Case& c : cases) {
    const std::string stem = std::string(c.file).substr(0, std::string(c.file).size() - 4);
    EXPECT_EQ(rows[stem + ".ogv"], "1360x768 " + std::to_string(static_cast<int>(c.seconds))) << stem;
    EXPECT_EQ(rows[stem + ".ogg"], std::to_string(static_cast<int>(c.seconds * 1000))) << stem;
  }
}

// A one-second scene: a picture crossing the view, the words of its rows.
class SceneMaker : public ::testing::Test {
 protected:
  ff::TempDir dir;
  fs::path game = dir.path() / "game";
  std::vector<scenegen::SceneDef> scenes{
      {"cs1_opening.ogv", 1, [](scenegen::Shot& s) { s.screen("images/box.png", 0, 100 + 800 * s.t, 400); }},
      {"cs2_boss_opening.ogv", 1, [](scenegen::Shot& s) { s.screen("images/none.png", 0, 100, 100); }},
  };
  std::string manifest = "cutscene/cs1_opening.ogv 1360x768 1\nimages/box.png 40x40\nimages/other.png 40x40\n";
  std::string text = "cutscene/cs1_opening.ogv:0 400,300,560,100 size=4 plate | Ready?\n";

  scenegen::Result make(std::vector<std::string> only = {"cs1_opening.ogv"}) {
    std::ofstream(dir.path() / "manifest") << manifest;
    std::ofstream(dir.path() / "text") << text;
    scenegen::Options o;
    o.manifest = dir.path() / "manifest";
    o.texts = dir.path() / "text";
    o.gameDir = game;
    o.threads = 1;
    o.only = std::move(only);
    o.scenes = &scenes;
    return scenegen::run(o);
  }
  static std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += s + "\n";
    return out;
  }
};

TEST_F(SceneMaker, MakesAVideoThePlayerShowsForItsLength) {
  auto r = make();
  ASSERT_TRUE(r.ok) << joined(r.errors);
  EXPECT_EQ(r.made, 1);
  hl::reset();
  const int vid = vidOpenVideo((game / "cutscene/cs1_opening.ogv").string());
  ASSERT_NE(vid, 0);
  EXPECT_EQ(vidWidth(vid), 1360);
  EXPECT_EQ(vidHeight(vid), 768);
  vidStartVideo(vid);
  int shown = 0, ms = 0;
  for (; ms < 5000 && !vidEnded(vid); ms += 10) {
    shown += vidProcessFrame(vid);
    hl::advance(10);
  }
  EXPECT_NEAR(ms, 1000, 100);
  EXPECT_EQ(shown, scenegen::kFps);
  vidCloseVideo(vid);
}

// Made again only when its row, its words or a picture it is drawn with
// changed; a picture it does not draw changes nothing.
TEST_F(SceneMaker, MakesAgainOnlyWhatChanged) {
  ASSERT_TRUE(make().ok);
  struct Step {
    const char* what;
    std::string manifest, text;
    int made;
  };
  const std::string m0 = manifest, t0 = text;
  const Step steps[] = {
      {"nothing changed", m0, t0, 0},
      {"a picture it does not draw", "cutscene/cs1_opening.ogv 1360x768 1\nimages/box.png 40x40\nimages/other.png 50x50\n", t0, 0},
      {"the picture it draws", "cutscene/cs1_opening.ogv 1360x768 1\nimages/box.png 60x40\nimages/other.png 50x50\n", t0, 1},
      {"its words", "cutscene/cs1_opening.ogv 1360x768 1\nimages/box.png 60x40\nimages/other.png 50x50\n",
       "cutscene/cs1_opening.ogv:0 400,300,560,100 size=4 plate | Go!\n", 1},
  };
  for (const Step& s : steps) {
    manifest = s.manifest;
    text = s.text;
    auto r = make();
    ASSERT_TRUE(r.ok) << s.what << "\n" << joined(r.errors);
    EXPECT_EQ(r.made, s.made) << s.what;
    EXPECT_EQ(r.kept, 1 - s.made) << s.what;
  }
  // A video removed from the folder is made again.
  fs::remove(game / "cutscene/cs1_opening.ogv");
  EXPECT_EQ(make().made, 1);
}

// What would not read, or what the scene cannot be drawn from, fails the
// run by name and leaves no video.
TEST_F(SceneMaker, RefusesWhatCannotBeShown) {
  struct Case {
    const char* what;
    std::string manifest, text;
    std::vector<std::string> only;
    const char* says;
  };
  const Case cases[] = {
      {"words too long for their box", manifest,
       "cutscene/cs1_opening.ogv:0 400,300,120,30 plate | These words will never fit in so small a box\n",
       {"cs1_opening.ogv"}, "does not fit"},
      {"words past the video's end", manifest, "cutscene/cs1_opening.ogv:3 400,300,560,100 plate | Late\n",
       {"cs1_opening.ogv"}, "the video has 1 seconds"},
      {"words for a video the manifest lacks", manifest, "cutscene/cs9_ext4_opening.ogv:0 400,300,560,100 | Hi\n",
       {"cs1_opening.ogv"}, "no video of the manifest"},
      {"a length the scene is not timed for", "cutscene/cs1_opening.ogv 1360x768 3\nimages/box.png 40x40\n", "",
       {"cs1_opening.ogv"}, "timed for 1 s"},
      {"a picture the manifest lacks", "cutscene/cs2_boss_opening.ogv 1360x768 1\n", "", {"cs2_boss_opening.ogv"},
       "images/none.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(game);
    manifest = c.manifest;
    text = c.text;
    auto r = make(c.only);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(joined(r.errors).find(c.says), std::string::npos) << joined(r.errors);
    EXPECT_FALSE(fs::exists(game / ("cutscene/" + c.only[0])));
  }
}

}  // namespace
