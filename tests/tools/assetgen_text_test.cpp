// The words on the pictures: the whole text table fits, the generator
// refuses words that would not read, the guide pages follow the level data,
// and sprites carry no names.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assetgen/assetgen.h"
#include "assetgen/subject.h"
#include "assetgen/text.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// Named, so the helpers stay apart from the other generator tests' in a batch.
namespace assetgen_text_test {

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;   // RGBA
  const uint8_t* at(int x, int y) const { return px.data() + (static_cast<size_t>(y) * w + x) * 4; }
};

Image readPng(const fs::path& file) {
  Image img;
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, file.c_str())) return img;
  pi.format = PNG_FORMAT_RGBA;
  img.px.resize(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, img.px.data(), 0, nullptr)) return {};
  img.w = static_cast<int>(pi.width);
  img.h = static_cast<int>(pi.height);
  return img;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + "\n";
  return s;
}

// The game's own manifest, item names and text table, with the level data of
// the built game folder: what the build draws.
struct GameTables {
  assetgen::ParseResult manifest;
  assetgen::ItemNames names;
  assetgen::TextTable table;
  assetgen::LevelData levels;
  std::vector<std::string> errors;
  GameTables() {
    const fs::path src = FF_SOURCE_DIR;
    manifest = assetgen::parseManifest(readAll(src / "assets/manifest"));
    names = assetgen::parseItemNames(readAll(src / "src/battle/control/item_names.cpp"));
    table = assetgen::parseTextTable(readAll(src / "assets/text"));
    // The cut scenes' words go to their own maker (its tests check them), as in a build.
    std::erase_if(table.rows, [](const assetgen::TextRow& r) { return r.picture.ends_with(".ogv"); });
    levels = assetgen::readStoryLevels(fs::path(FF_GAME_DIR) / "setting");
    errors = table.errors;
    assetgen::attachTexts(manifest.assets, table, names, levels, errors);
  }
  const assetgen::Asset& asset(const std::string& path) const {
    for (const auto& a : manifest.assets)
      if (a.path == path) return a;
    static const assetgen::Asset none;
    return none;
  }
};

class AssetText : public ::testing::Test {
 protected:
  assetgen::RunResult generate(const std::string& manifest, const std::string& text) {
    std::ofstream(root / "manifest") << manifest;
    std::ofstream(root / "text") << text;
    return assetgen::run(root / "manifest", root / "game", 2, {}, root / "text");
  }
  ff::TempDir tmp;
  fs::path root = tmp.path();
};

// The fit check over the whole table: every row names a picture and cells it
// has, fills in its placeholders and fits its box at a readable size.
TEST(AssetTextTable, EveryRowFitsItsPictureAtAReadableSize) {
  GameTables t;
  ASSERT_TRUE(t.manifest.errors.empty()) << joined(t.manifest.errors);
  EXPECT_TRUE(t.errors.empty()) << joined(t.errors);
  EXPECT_TRUE(assetgen::checkTextFits(t.manifest.assets).empty()) << joined(assetgen::checkTextFits(t.manifest.assets));
  EXPECT_GT(t.table.rows.size(), 400u);
  // The tutorial's hints, the level cards and the guide pages are pictures of
  // words: each carries some.
  for (const auto& a : t.manifest.assets) {
    if (!a.isPicture()) continue;
    const assetgen::Family f = assetgen::classify(a).family;
    const bool guidePage = a.path.rfind("images/guide/guide", 0) == 0 && a.path.find("/guide_") != std::string::npos &&
                           a.path.find("_bg_") == std::string::npos &&
                           a.kind == assetgen::Kind::Jpeg;
    if (f == assetgen::Family::Hint || f == assetgen::Family::Card || guidePage) {
      EXPECT_FALSE(a.texts.empty()) << a.path << " carries no words";
    }
  }
}

// Two buttons that stand side by side on a panel write at one letter size:
// the game-over panel's Restart and Main Menu, the tally's Next Level and
// Main Menu.
TEST(AssetTextTable, ButtonsSideBySideWriteAtOneSize) {
  GameTables t;
  struct Button {
    const char* path;
    int cell;
  };
  const struct {
    const char* panel;
    Button a, b;
  } pairs[] = {
      {"game over", {"images/ButtonSet1.png", 26}, {"images/ButtonSet1.png", 30}},
      {"statistics", {"images/statistik/btnNext.png", 0}, {"images/statistik/btnBack.png", 0}},
  };
  auto letterSize = [&](const Button& b) {
    const assetgen::Asset& a = t.asset(b.path);
    for (const auto& r : a.texts) {
      if (!r.appliesTo(b.cell, a.cells)) continue;
      const assetgen::TextBox box = assetgen::rowBox(r, a);
      assetgen::TextLayout lay;
      std::string why;
      if (assetgen::layoutText(r.paras, box.w, box.h, r.maxScale, lay, why)) return lay.scale;
    }
    return 0.0f;
  };
  for (const auto& p : pairs) {
    const float a = letterSize(p.a), b = letterSize(p.b);
    EXPECT_GT(a, 0.0f) << p.panel;
    EXPECT_FLOAT_EQ(a, b) << p.panel;
  }
}

// A page per story level but 1-1, written from the level files: its planting
// targets, its boars by kind and one line of advice.
TEST(AssetTextTable, GuidePagesTellTheirLevelsTargetsAndBoars) {
  GameTables t;
  ASSERT_EQ(t.levels.size(), 50u) << "every story level has its files";
  int pages = 0;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      if (s == 1 && l == 1) continue;
      const std::string path = "images/guide/guide" + std::to_string(s) + "/guide_" + std::to_string(s) + "_" +
                               std::to_string(l) + ".jpg";
      const assetgen::Asset& a = t.asset(path);
      ASSERT_EQ(a.path, path);
      std::string all;
      int seedLines = 0, boarLines = 0;
      for (const auto& r : a.texts)
        for (const auto& p : r.paras) {
          all += p.text + "\n";
          seedLines += p.iconKind == assetgen::kIconSeed;
          boarLines += p.iconKind == assetgen::kIconBoar;
        }
      const assetgen::LevelFacts& f = t.levels.at({s, l});
      EXPECT_EQ(seedLines, static_cast<int>(f.seeds.size())) << path;
      EXPECT_EQ(boarLines, static_cast<int>(f.boars.size())) << path;
      for (const auto& [name, n] : f.seeds)
        EXPECT_NE(all.find(name + " x " + std::to_string(n)), std::string::npos) << path << ": " << name;
      EXPECT_NE(all.find("Season " + std::to_string(s) + ", level " + std::to_string(l)), std::string::npos) << path;
      ++pages;
    }
  EXPECT_EQ(pages, 49);
}

// The level files as the level data writes them: a changed level changes
// its page.
TEST(AssetTextTable, GuidePagesFollowTheLevelFiles) {
  ff::TempDir tmp;
  const fs::path set = tmp.path() / "setting";
  fs::create_directories(set / "target_tanam_waktu_game/battle");
  fs::create_directories(set / "musuh_wave/battle");
  std::ofstream(set / "target_tanam_waktu_game/battle/1.2.txt")
      << "[Tomato]\n7\n[]\n0\n[Carrot]\n2\n[]\n0\nWaktu Game (menit)\n4\nBatas\n100\nLayu\n0\n";
  std::ofstream(set / "musuh_wave/battle/1.2a.txt") << "4\n1,None,Musuh 2,40\n2,None,Musuh 2,50\n3,Jaring,Musuh 1,60\n"
                                                       "4,None,Musuh 2,70\n";
  const assetgen::LevelData levels = assetgen::readStoryLevels(set);
  ASSERT_EQ(levels.size(), 1u);
  const assetgen::LevelFacts& f = levels.at({1, 2});
  EXPECT_EQ(f.minutes, 4);
  ASSERT_EQ(f.seeds.size(), 2u);
  EXPECT_EQ(f.seeds[0], (std::pair<std::string, int>{"Tomato", 7}));
  EXPECT_EQ(f.seeds[1], (std::pair<std::string, int>{"Carrot", 2}));   // slot 2, third in the file
  ASSERT_EQ(f.boars.size(), 2u);
  EXPECT_EQ(f.boars[0], (std::pair<int, int>{321, 3}));
  EXPECT_EQ(f.boars[1], (std::pair<int, int>{311, 1}));

  std::vector<assetgen::Asset> assets(1);
  assets[0].path = "images/guide/guide1/guide_1_2.jpg";
  assets[0].kind = assetgen::Kind::Jpeg;
  assets[0].width = 560;
  assets[0].height = 1100;
  const assetgen::ItemNames names =
      assetgen::parseItemNames(readAll(fs::path(FF_SOURCE_DIR) / "src/battle/control/item_names.cpp"));
  std::vector<std::string> errors;
  assetgen::attachTexts(assets, assetgen::parseTextTable("images/guide/guide*/guide_*.jpg 20,20,520,900 | {seeds}\n"
                                                         "| {boars}\n| New here: {new}\n| Obstacles: {obstacles}\n"),
                        names, levels, errors);
  ASSERT_TRUE(errors.empty()) << joined(errors);
  ASSERT_EQ(assets[0].texts.size(), 1u);
  std::vector<std::string> lines;
  for (const auto& p : assets[0].texts[0].paras) lines.push_back(p.text);
  // No obstacles on this level: that line is left out.
  EXPECT_EQ(lines, (std::vector<std::string>{"Tomato x 7", "Carrot x 2", "Scythe Boar x 3", "Sword Boar x 1",
                                             "New here: Scythe Boar, Sword Boar"}));
}

// What would not read refuses the build, and nothing is written: a text too
// long for its box, words over a see-through part, too little contrast,
// a row for a picture the manifest does not have or a cell it lacks.
TEST_F(AssetText, WordsThatWouldNotReadAreRefused) {
  struct Case {
    const char* what;
    const char* manifest;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"too long", "images/mainmenu/btnExit.png 108x45 2\n",
       "images/mainmenu/btnExit.png * | Leave the game and go back to the desk\n", "does not fit"},
      {"too small a box", "images/mainmenu/btnExit.png 108x45 2\n", "images/mainmenu/btnExit.png 10,10,80,10 | Exit\n",
       "does not fit"},
      {"outside the cell", "images/mainmenu/btnExit.png 108x45 2\n", "images/mainmenu/btnExit.png 60,10,80,30 | Exit\n",
       "outside"},
      {"see-through", "images/TextGo.png 200x100\n", "images/TextGo.png * | Go!\n", "see-through"},
      {"pale ink", "images/tutor/tutor1_1/tutorText_1_1a.png 320x140\n",
       "images/tutor/tutor1_1/tutorText_1_1a.png * point=up ink=E0E0D0 | Click the seed bag.\n", "contrast"},
      {"no such picture", "images/mainmenu/btnExit.png 108x45 2\n", "images/mainmenu/btnQuit.png * | Quit\n",
       "no picture"},
      {"no such cell", "images/mainmenu/btnExit.png 108x45 2\n", "images/mainmenu/btnExit.png:2 * | Exit\n", "cells"},
      {"a letter the font lacks", "images/mainmenu/btnExit.png 108x45 2\n",
       "images/mainmenu/btnExit.png * | Exit \xe2\x86\x92\n", "letter"},
      {"a tail with no tip", "images/tutor/tutor1_1/tutorText_1_1a.png 320x200\n",
       "images/tutor/tutor1_1/tutorText_1_1a.png * point=tail balloon=90,90,220,100 | Click the seed bag.\n",
       "wants balloon"},
      {"a tail's tip past the cell", "images/tutor/tutor1_1/tutorText_1_1a.png 320x200\n",
       "images/tutor/tutor1_1/tutorText_1_1a.png * point=tail balloon=90,90,220,100 tip=330,10 | Click the seed bag.\n",
       "outside"},
      {"a balloon past the cell", "images/tutor/tutor1_1/tutorText_1_1a.png 320x200\n",
       "images/tutor/tutor1_1/tutorText_1_1a.png * point=tail balloon=120,90,220,100 tip=20,10 | Click the seed bag.\n",
       "outside"},
  };
  for (const auto& c : cases) {
    auto r = generate(c.manifest, c.text);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.written, 0) << c.what;
    EXPECT_NE(joined(r.errors).find(c.message), std::string::npos) << c.what << ": " << joined(r.errors);
  }
  // The same words with a rim read over anything.
  auto r = generate("images/TextGo.png 200x100\n", "images/TextGo.png * outline | Go!\n");
  EXPECT_TRUE(r.ok) << joined(r.errors);
}

// A hint with a tail: its balloon where the row puts it, its arrow's point
// on the tip, clear elsewhere; moving the tip draws the picture again.
TEST_F(AssetText, ATailHintPointsAtItsTipAndFollowsIt) {
  const std::string manifest = "images/tutor/tutor1_1/tutorText_1_1a.png 320x200\n";
  const fs::path file = root / "game/images/tutor/tutor1_1/tutorText_1_1a.png";
  auto shows = [](const Image& img, int x, int y) { return img.at(x, y)[3] >= 128; };
  // Whether anything shows within `r` pixels of (x, y).
  auto near = [&](const Image& img, int x, int y, int r) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (x + dx >= 0 && y + dy >= 0 && x + dx < img.w && y + dy < img.h && shows(img, x + dx, y + dy)) return true;
    return false;
  };
  for (auto [tipX, tipY] : {std::pair{30, 12}, std::pair{290, 12}}) {
    auto r = generate(manifest, "images/tutor/tutor1_1/tutorText_1_1a.png * point=tail balloon=90,90,140,100 tip=" +
                                    std::to_string(tipX) + "," + std::to_string(tipY) + " | Click the seed bag.\n");
    ASSERT_TRUE(r.ok) << joined(r.errors);
    const Image img = readPng(file);
    ASSERT_EQ(img.w, 320);
    EXPECT_TRUE(shows(img, 160, 140)) << "the balloon";
    EXPECT_FALSE(shows(img, 160, 50)) << "between the balloon and the tip's row";
    EXPECT_TRUE(near(img, tipX, tipY, 2)) << "the point at " << tipX;
    EXPECT_FALSE(near(img, tipX, tipY - 6, 2)) << "nothing past the point at " << tipX;
    const int otherX = tipX < 160 ? 290 : 30;
    EXPECT_FALSE(near(img, otherX, tipY, 6)) << "no point left at " << otherX;
  }
}

// Digits at least 12 pixels high: the harvest-target digits of the top bar
// and the digits of a text row (a shop price), as the build draws them.
TEST(AssetTextPictures, DigitsAreAtLeastTwelvePixelsHigh) {
  const fs::path game = FF_GAME_DIR;
  auto litRows = [](const Image& img, int x0, int x1, auto lit) {
    int top = img.h, bottom = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = x0; x < x1; ++x)
        if (lit(img.at(x, y))) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    return bottom - top + 1;
  };
  const Image font = readPng(game / "images/interface/Font1.png");   // 15x17, ten digits
  ASSERT_EQ(font.w, 150);
  for (int d = 0; d < 10; ++d)
    EXPECT_GE(litRows(font, d * 15, d * 15 + 15, [](const uint8_t* p) { return p[3] > 200 && p[0] > 200; }), 12)
        << "digit " << d;
  const Image price = readPng(game / "images/shop/main/shopmain_itemPrice.png");   // 82x15, cell 10 is "100"
  ASSERT_GT(price.w, 0);
  const int cols = price.w / 82, x0 = (10 % cols) * 82;
  ASSERT_EQ(price.h, 15 * ((16 + cols - 1) / cols));
  EXPECT_GE(litRows(price, x0, x0 + 82, [](const uint8_t* p) { return p[3] > 200 && p[0] < 90; }), 12);
}

// The guide book is drawn over its page: its window and the scroll bar's
// groove stay clear, the cover round them is solid.
TEST_F(AssetText, GuideBookIsClearWhereItsPageShows) {
  auto r = generate("images/guide/guide_bg_tengah1.png 1024x768\n", "");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  const Image book = readPng(root / "game/images/guide/guide_bg_tengah1.png");
  ASSERT_EQ(book.w, 1024);
  // The page hangs from the middle of its top edge at (x + W/2 + 76, y + 99),
  // 560 wide, 627 shown; the groove is 40x300 centred at (W - 73, H/2 + 28).
  for (auto [x0, y0, w, h] : {std::array{308, 99, 560, 627}, std::array{931, 262, 40, 300}})
    for (int y = y0; y < y0 + h; y += 7)
      for (int x = x0; x < x0 + w; x += 7) ASSERT_EQ(book.at(x, y)[3], 0) << x << "," << y;
  for (auto [x, y] : {std::pair{150, 400}, std::pair{600, 60}, std::pair{600, 750}, std::pair{1000, 400}})
    EXPECT_EQ(book.at(x, y)[3], 255) << x << "," << y;
}

// Sprites on the field carry no names: a boar or a crop is the same picture
// whatever the item table calls it; a bag carries its name.
TEST_F(AssetText, SpritesDoNotChangeWithTheirNames) {
  const std::string manifest = "images/enemy/musuh1/animMusuh_1_Walk_1.png 127x151 4\n"
                               "images/plant/plant2/animPlant_2d.png 75x77 4\n"
                               "images/plant/plant2/btnBibit_2_Loading.png 64x42 4\n";
  std::ofstream(root / "manifest") << manifest;
  auto draw = [&](const std::string& names, const fs::path& game) {
    std::ofstream(root / "names.cpp") << names;
    return assetgen::run(root / "manifest", game, 2, root / "names.cpp");
  };
  ASSERT_TRUE(draw("{311, \"Sword Boar\"}, {421, \"Tomato Seed\"}", root / "a").ok);
  ASSERT_TRUE(draw("{311, \"A Boar With A Very Long Name\"}, {421, \"Red Ball Seed\"}", root / "b").ok);
  for (const char* sprite : {"images/enemy/musuh1/animMusuh_1_Walk_1.png", "images/plant/plant2/animPlant_2d.png"})
    EXPECT_EQ(readPng(root / "a" / sprite).px, readPng(root / "b" / sprite).px) << sprite;
  EXPECT_NE(readPng(root / "a/images/plant/plant2/btnBibit_2_Loading.png").px,
            readPng(root / "b/images/plant/plant2/btnBibit_2_Loading.png").px);
}

// A row's words stand at its box's left edge, in its middle or at its right
// edge (a heading over a column of right-aligned numbers), as drawn and as
// the boxes written beside the art say.
TEST_F(AssetText, RowsAlignLeftCentredOrRight) {
  const char* panel = "images/statistik/Statistik_BG.png";
  auto r = generate(std::string(panel) + " 720x500\n", std::string(panel) + " 40,380,260,20 size=1.2 left | picked\n" +
                                                           panel + " 40,410,260,20 size=1.2 | picked\n" + panel +
                                                           " 40,440,260,20 size=1.2 right | picked\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  const Image img = readPng(root / "game" / panel);
  ASSERT_EQ(img.w, 720);
  const uint8_t* page = img.at(34, 376);
  auto ink = [&](int x, int y) {
    const uint8_t* p = img.at(x, y);
    return std::abs(p[0] - page[0]) + std::abs(p[1] - page[1]) + std::abs(p[2] - page[2]) > 90;
  };
  struct Span {
    int from = 1 << 20, to = -1;   // inked columns, to one past the last
  };
  auto inkedColumns = [&](int top) {
    Span s;
    for (int y = top; y < top + 20; ++y)
      for (int x = 30; x < 310; ++x)
        if (ink(x, y)) {
          s.from = std::min(s.from, x);
          s.to = std::max(s.to, x + 1);
        }
    return s;
  };
  const Span left = inkedColumns(380), mid = inkedColumns(410), right = inkedColumns(440);
  ASSERT_GT(left.to, left.from);
  EXPECT_EQ(mid.to - mid.from, left.to - left.from) << "one word, one width";
  EXPECT_EQ(right.to - right.from, left.to - left.from);
  EXPECT_NEAR(left.from, 40, 2);
  EXPECT_NEAR((mid.from + mid.to) / 2.0, 170, 2);
  EXPECT_NEAR(right.to, 300, 2);
  // The written boxes hold the drawn ink, to a pixel.
  std::ifstream boxes(root / "game/.text-boxes");
  std::string name;
  int first, last, x, y, w, h;
  std::vector<std::array<int, 2>> written;
  while (boxes >> name >> first >> last >> x >> y >> w >> h)
    if (name == panel) written.push_back({x, x + w});
  ASSERT_EQ(written.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const Span& s = i == 0 ? left : i == 1 ? mid : right;
    EXPECT_NEAR(written[i][0], s.from, 1) << "row " << i;
    EXPECT_NEAR(written[i][1], s.to, 1) << "row " << i;
  }
}

// A disabled main-menu button is grey; its up and over cells are coloured.
TEST_F(AssetText, DisabledButtonsLookDisabled) {
  auto r = generate("images/mainmenu/btnHarvest.png 141x53 3\n", "images/mainmenu/btnHarvest.png * | Harvest\n");
  ASSERT_TRUE(r.ok) << joined(r.errors);
  const Image b = readPng(root / "game/images/mainmenu/btnHarvest.png");
  ASSERT_EQ(b.w, 3 * 141);
  auto saturation = [&](int cell) {
    const uint8_t* p = b.at(cell * 141 + 14, 40);   // the face, below the words
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
  };
  EXPECT_GT(saturation(0), 40);
  EXPECT_GT(saturation(1), 40);
  EXPECT_LT(saturation(2), 10);
}

}  // namespace assetgen_text_test
