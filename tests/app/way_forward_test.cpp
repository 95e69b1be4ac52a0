// One damaged file on the game's way forward leaves the game playable: a
// new player is made, the story starts, 1-1 is played through its tutorial
// to its statistics, with one picture missing, empty or of a size its
// widget cannot have (in a private copy of the game's art), or 1-1's
// planting targets empty, missing, with seed names no seed has, or a folder
// or FIFO in their place (in a private copy of the level data).
// A widget without its picture takes clicks on the box the picture would
// have had; a level without its targets takes the set-up's, with a seed
// bag for each; what is damaged is named once on standard error.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/farm_tools.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/plant_anim.h"
#include "persist/level_design.h"
#include "frontend/main_menu.h"
#include "frontend/menu_fixture.h"
#include "frontend/profile_menus.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

namespace stdfs = std::filesystem;

namespace damaged_pictures {

// --- a private copy of the art ----------------------------------------------

// The art of the built game with `file` (under the game folder) replaced:
// every folder on the way to it is a folder of the test's own holding links
// to what the built folder holds beside it, so nothing is written through
// a link into the shared game folder.
void artWithout(const ff::Harness& h, const std::string& file) {
  const stdfs::path game(ff::gameDir()), work(h.workDir());
  const stdfs::path rel(file);
  stdfs::path dir;   // relative, the folder made so far
  for (auto part = rel.begin(); std::next(part) != rel.end(); ++part) {
    const stdfs::path next = dir / *part;
    stdfs::remove(work / next);   // the link to the shared folder, never what it points to
    stdfs::create_directory(work / next);
    for (const auto& e : stdfs::directory_iterator(game / next)) {
      const stdfs::path name = e.path().filename();
      if (name == *std::next(part)) continue;   // made of its own, or the damaged file
      stdfs::create_symlink(e.path(), work / next / name);
    }
    dir = next;
  }
}

// A 1x1 JPEG of one black pixel.
std::string onePixelJpeg() {
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = 1;
  c.image_height = 1;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  unsigned char px[3] = {0, 0, 0};
  JSAMPROW row = px;
  jpeg_write_scanlines(&c, &row, 1);
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

enum class Damage { None, Missing, Empty, OnePixel };

void damage(const ff::Harness& h, const std::string& file, Damage d) {
  if (d == Damage::None) return;
  artWithout(h, file);
  if (d == Damage::Empty) h.writeFile(file, "");
  if (d == Damage::OnePixel) h.writeFile(file, onePixelJpeg());
}

// --- where a player clicks --------------------------------------------------

struct At {
  float x = 0, y = 0;
  bool ok = false;
};

// Where a player aims at a picture drawn at (x, y): its solid pixel nearest
// the middle of its box (a glow may be clear in its middle), or the middle
// of its box when it shows nothing there.
At pictureAt(int image, int frame, float x, float y) {
  if (!imgValid(image)) return {};
  const int w = imgWidth(image), h = imgHeight(image);
  const float left = x - imgHandleX(image), top = y - imgHandleY(image);
  const int cx = w / 2, cy = h / 2;
  for (int r = 0; r <= std::max(w, h) / 2; r += 2)
    for (int dy = -r; dy <= r; dy += 2)
      for (int dx = -r; dx <= r; dx += 2) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const int px = cx + dx, py = cy + dy;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        if ((imgPixel(image, frame, px, py) & 0xFFu) >= 200) return {left + px, top + py, true};
      }
  return {left + cx, top + cy, true};
}

template <class List>
At widgetOf(const List& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return pictureAt(b->image, b->currFrame, static_cast<float>(b->x), static_cast<float>(b->y));
  return {};
}

At cell(int col, int row) {
  return {static_cast<float>(arrColX[col] + arrColX[col + 1]) / 2.0f,
          static_cast<float>(arrRowY[row] + arrRowY[row + 1]) / 2.0f, true};
}

std::shared_ptr<TPlantAnim> cropAt(int col, int row) {
  for (auto p : plantAnim_List)
    if (p->noKolom == col && p->noBaris == row) return p;
  return nullptr;
}

At seedBag(int code) {
  for (auto b : bagPlant_List)
    if (b->tipe == code && b->isAvaiable == 1) return pictureAt(b->image, b->currFrame, b->x, b->y);
  return {};
}

At waterCan() { return pictureAt(btnWaterCan.image, 0, btnWaterCan.x, btnWaterCan.y); }

// The next click of farming a cell: the bag then the cell; the can then the
// crop; the ripe crop; nothing while it grows or the bag recharges.
At farmStep(int col, int row) {
  auto p = cropAt(col, row);
  if (!p) return farmerAnim.tipeBag == 411 ? cell(col, row) : seedBag(411);
  if (p->state == 4) return cell(col, row);
  if (p->state != 1) return {};
  if (farmerAnim.tipeBag == p->toolDibutuhkan) return cell(col, row);
  return waterCan();
}

// The same over the first row's three cells: what the hand holds goes
// where it was taken for, else the first cell that wants a click.
At farmRow() {
  for (int col = 0; col < 3; ++col) {
    auto p = cropAt(col, 0);
    if (p ? p->state == 1 && farmerAnim.tipeBag == p->toolDibutuhkan : farmerAnim.tipeBag == 411) return cell(col, 0);
  }
  for (int col = 0; col < 3; ++col)
    if (const At a = farmStep(col, 0); a.ok) return a;
  return {};
}

// --- the way forward ----------------------------------------------------------

struct Way {
  ff::Harness& h;
  std::string stage;   // the last thing reached, for the failure message

  bool wait(const char* what, const std::function<bool()>& cond, int passes) {
    stage = what;
    return h.runUntil(cond, passes) >= 0;
  }
  bool click(const char* what, const std::function<At()>& where) {
    stage = what;
    const At a = where();
    if (!a.ok) return false;
    ff::clickAt(h, a.x, a.y);
    return true;
  }
  // Clicks where `where` says, pass by pass, until `done`.
  bool clickUntil(const char* what, const std::function<At()>& where, const std::function<bool()>& done,
                  int passes) {
    stage = what;
    for (int i = 0; i < passes; ++i) {
      if (done()) return true;
      const At a = where();
      if (a.ok) ff::clickAt(h, a.x, a.y);
      else if (!h.step()) return false;
    }
    return done();
  }
};

bool inBattle() { return currLevelName == LEV_UTAMA; }
bool fighting() { return inBattle() && isBattleStop == 0 && isBattlePrepare == 0 && cutScene.isMuncul == 0; }

// From the first start to 1-1's statistics, as a new player goes: false
// with way.stage naming the first thing never reached.
bool playForward(Way& w) {
  ff::Harness& h = w.h;
  h.toMainMenu();
  return w.wait("the new-player panel",
                [] { return bgPanelMenuProfile_NewPlayer.isMuncul == 1 && gameTitle.stepAnim == 5; }, 400) &&
         (ff::typeName(h, "Tess"), true) &&
         w.click("create", [] { return widgetOf(btnPanelMenuProfile_NewPlayer_List, 1); }) &&
         w.wait("the new player made",
                [&] { return bgPanelMenuProfile_NewPlayer.isMuncul == 0 && h.exists(h.savePath() + "Tess"); }, 200) &&
         w.click("battle", [] {
           auto b = ff::menuButton(1);
           return b ? pictureAt(b->image, b->currFrame, b->x, b->y) : At{};
         }) &&
         w.wait("the welcome", [] {
           return inBattle() && cutScene.isTeaserPlay == 1 && isBattleStop == 1 && cutScene.fadeObj4 >= 1.0f;
         }, 4000) &&
         w.click("on", [] { return At{512, 400, true}; }) &&
         w.wait("the first hint", [] { return fighting() && tutorStep == 1; }, 800) &&
         w.click("the seed bag", [] { return seedBag(411); }) &&
         w.wait("the second hint", [] { return tutorStep == 2; }, 20) &&
         w.click("the first cell", [] { return cell(0, 0); }) &&
         w.wait("the crop asks for water", [] { return tutorStep == 4; }, 6000) &&
         w.click("the can", waterCan) &&
         w.wait("the can's hint", [] { return tutorStep == 5; }, 20) &&
         w.click("the crop", [] { return cell(0, 0); }) &&
         (ff::hoverAt(h, cell(8, 5).x, cell(8, 5).y), true) &&
         w.wait("the crop is ripe", [] { return tutorStep == 7; }, 6000) &&
         w.click("the ripe crop", [] { return cell(0, 0); }) &&
         w.wait("the level points", [] { return tutorStep == 9; }, 400) &&
         w.clickUntil("more harvests", farmRow, [] { return tutorStep >= 12; }, 8000) &&
         w.clickUntil("the last harvests", farmRow, [] { return newItem.isDraw == 1; }, 8000) &&
         w.wait("the glow", [] { return newItem.speed == 0 && newItem.stepAnim == 0; }, 400) &&
         w.click("the new item", [] {
           return pictureAt(newItem.imageCahaya, newItem.currFrameCahaya, newItem.xCahaya, newItem.yCahaya);
         }) &&
         w.wait("its panel", [] { return bgPanelNewItem.isMuncul == 1; }, 400) &&
         w.wait("its OK", [] { return bgPanelNewItem.isMuncul == 1 && !btnPanelNewItem_List.empty(); }, 400) &&
         w.clickUntil("OK", [] { return widgetOf(btnPanelNewItem_List, 1); },
                      [] { return bgStatistik.isMuncul == 1; }, 800);
}

int timesSaid(const std::string& line) {
  const auto& e = hl::errors();
  return static_cast<int>(std::count(e.begin(), e.end(), line));
}

struct Case {
  const char* file;   // under the game folder
  Damage damage;
  const char* line;   // what names it on standard error
};

TEST(DamagedPictures, TheWayForwardStaysOpen) {
  const Case cases[] = {
      {"the built art", Damage::None, ""},
      {"images/ButtonSet1.png", Damage::Missing, "Cannot load picture => ./images/ButtonSet1.png"},
      {"images/mainmenu/btnBattle.png", Damage::Empty, "Cannot load picture => ./images//mainmenu/btnBattle.png"},
      {"images/plant/plant1/btnBibit_1_Loading.png", Damage::Missing,
       "Cannot load picture => ./images//plant/plant1/btnBibit_1_Loading.png"},
      {"images/tool/btnWaterCan.png", Damage::Missing, "Cannot load picture => ./images//tool/btnWaterCan.png"},
      {"images/panel/newitem/newItem_Cahaya.png", Damage::Missing,
       "Cannot load picture => ./images//panel/newitem/newItem_Cahaya.png"},
      {"images/loading/BlackBG.jpg", Damage::OnePixel, "Picture of another size => ./images//loading/BlackBG.jpg: 1x1, not 1024x768"},
  };
  for (const Case& c : cases) {
    ff::Harness h;
    damage(h, c.file, c.damage);
    ff::inChild(c.file, [&] {
      Way w{h, ""};
      EXPECT_TRUE(playForward(w)) << "never reached: " << w.stage;
      int pictureLines = 0;
      for (const auto& e : hl::errors()) pictureLines += e.find("icture") != std::string::npos ? 1 : 0;
      EXPECT_EQ(pictureLines, c.damage == Damage::None ? 0 : 1) << "only the damaged picture is named";
      if (c.damage == Damage::None)
        for (const auto& e : hl::errors()) ADD_FAILURE() << "the built game names " << e;
      if (c.damage != Damage::None) {
        EXPECT_EQ(timesSaid(c.line), 1) << c.line;
      }
    });
  }
}

TEST(DamagedLevelFiles, OneOneWithoutItsPlantingTargetsStillHasItsSeedBagAndEnds) {
  const std::string file = "./setting/target_tanam_waktu_game/battle/1.1.txt";
  // Its seed name's letters as bytes 0x80 to 0x99.
  std::string high = "[";
  for (int b = 0x80; b <= 0x99; ++b) high += static_cast<char>(b);
  high += "]";
  enum class Put { Nothing, Text, Folder, Fifo };
  const struct {
    const char* what;
    Put put;
    bool builtTextDamaged;   // the built file with its seed names damaged
    std::string line;        // what names it, once ("": nothing)
  } cases[] = {
      {"empty", Put::Text, false, "Damaged level file => " + file},
      {"missing", Put::Nothing, false, ""},
      // No seed, where the lesson's belongs: the lesson's seed stands.
      {"seed names of bytes 0x80-0x99", Put::Text, true,
       "Refused value => " + file + " line 1: " + high + " (the lesson plants [Star Fruit])"},
      {"a folder in its place", Put::Folder, false, "Cannot read => " + file},
      {"a FIFO in its place", Put::Fifo, false, "Cannot read => " + file},
  };
  for (const auto& c : cases) {
    ff::Harness h;
    const stdfs::path setting = h.privateSetting();
    const stdfs::path at = setting / "target_tanam_waktu_game/battle/1.1.txt";
    std::string text;
    if (c.builtTextDamaged) {
      std::vector<std::string> lines;
      ASSERT_TRUE(readSettingFile(at.string(), lines));
      ASSERT_EQ(lines[0], "[Star Fruit]");
      lines[0] = high;
      for (const auto& l : lines) text += l + "\r\n";
    }
    stdfs::remove(at);
    if (c.put == Put::Text) h.writeFile(file, text);
    if (c.put == Put::Folder) stdfs::create_directory(at);
    if (c.put == Put::Fifo) {
      ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
    }
    ff::inChild(c.what, [&] {
      Way w{h, ""};
      EXPECT_TRUE(playForward(w)) << "never reached: " << w.stage;
      if (!c.line.empty()) {
        EXPECT_EQ(timesSaid(c.line), 1) << c.line;
      }
    });
  }
}

}  // namespace damaged_pictures
