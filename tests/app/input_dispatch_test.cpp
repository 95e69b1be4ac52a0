// The mouse dispatcher on the headless backend: which cell lies under the
// pointer, which cells the held item may use, what a click does on the
// battle field and in the garden, the menu button and the pause hotkey.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/farm_tools.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/bag_trap.h"
#include "battle/panels/pause_panel.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "farm/garden_scene.h"
#include "frontend/options_panel_frame.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/btn_menu.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/input_dispatch.h"
#include "shell/place_marker.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// A screen position in pixels, as the headless backend takes it for mouse events.
struct Pt {
  int x, y;
};

// The middle of a cell as the battle (+20, +4) or the garden (+12, +6) reads it.
Pt battleCell(int row, int column) {
  // The midpoint of the two grid lines around the cell, shifted by the same amount the battle
  // dispatcher subtracts, so the point lands in the middle of the cell the dispatcher sees. It
  // reads arrColX[column + 1] and arrRowY[row + 1], so the next line must exist; the tests pass
  // columns up to 10 and rows below GRID_ROWS.
  return {(arrColX[column] + arrColX[column + 1]) / 2 + 20, (arrRowY[row] + arrRowY[row + 1]) / 2 + 4};
}
// Same midpoint with the garden's shift of 12 and 6, so the same row and column give a different
// pixel here than in battleCell.
Pt gardenCell(int row, int column) {
  return {(arrColX[column] + arrColX[column + 1]) / 2 + 12, (arrRowY[row] + arrRowY[row + 1]) / 2 + 6};
}

// PRESS holds the left button down with no release; a later hl::releaseAt ends it. The two clicks
// press and release.
enum class Mouse { MOVE, LEFT_CLICK, RIGHT_CLICK, PRESS };

// Puts the mouse event on the next frame, as the real loop would see it.
void schedule(Pt p, Mouse m) {
  // Scheduling for the next frame, not this one, means the event arrives with the next flip, as it
  // would in the real loop.
  const int at = hl::frame() + 1;
  switch (m) {
    case Mouse::MOVE: hl::mouseMoveAt(at, p.x, p.y); break;
    case Mouse::LEFT_CLICK: hl::clickAt(at, p.x, p.y, MOUSE_LEFT); break;
    case Mouse::RIGHT_CLICK: hl::clickAt(at, p.x, p.y, MOUSE_RIGHT); break;
    case Mouse::PRESS: hl::pressAt(at, p.x, p.y, MOUSE_LEFT); break;
  }
}
// On the real loop: the pass that ends with the event's flip, then the pass
// that sees it.
void playWith(Harness& h, Pt p, Mouse m) {
  schedule(p, m);
  // After these two passes the dispatcher has already handled the event, so a caller can check the
  // results right away.
  h.step(2);
}
// One frame of a scene that is not built yet: the flip, then the dispatcher.
void dispatchAt(Pt p, Mouse m = Mouse::MOVE) {
  // No scene update or draw runs here, only the flip that delivers the event and the dispatcher.
  // Each test therefore sets the lists, grid and held item by hand before calling it.
  schedule(p, m);
  gfxFlip(1);
  cekMouseAll();
}

// Every byte is 255, so each pixel is opaque in all four channels; a 40 by 40 picture is 6400
// bytes per frame. The handle is moved to the middle, so an object at a cell's probe point covers
// that point with its picture.
int solidPicture(int w, int h, int frames = 1) {
  int img = imgCreateImage(w, h, frames);
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (int f = 0; f < frames; ++f) imgWritePixels(img, f, px.data());
  imgMidHandle(img);
  return img;
}

// A linear search that returns the first object on the cell, or nullptr when none is there. T must
// have noBaris and noKolom fields.
template <class T>
std::shared_ptr<T> onCell(const TList<T>& list, int row, int column) {
  for (auto o : list)
    if (o->noBaris == row && o->noKolom == column) return o;
  return nullptr;
}

// The reset comes first so that nothing left over from an earlier case, such as a target or a
// clicked object, stays with the new item in hand.
void hold(int code, int slot = 1) {
  farmerAnim.reset();
  farmerAnim.tipeBag = code;
  farmerAnim.noUrutBag = slot;
}

}  // namespace

TEST(PauseHotkey, TabInARunningBattlePausesAndResumes) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  // toLevel may fail an assertion inside itself; stopping here keeps the Tab presses from running
  // on a level that never loaded.
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The same two-pass timing as playWith, here with a key. The second Tab must undo the first, so
  // the pause and the panel toggle together.
  hl::keyAt(hl::frame() + 1, VK_TAB);
  h.step(2);
  EXPECT_EQ(isPaused, 1);
  EXPECT_EQ(bgPanelInGame.isMuncul, 1);
  hl::keyAt(hl::frame() + 1, VK_TAB);
  h.step(2);
  EXPECT_EQ(isPaused, 0);
  EXPECT_EQ(bgPanelInGame.isMuncul, 0);
}

// Column k runs from arrColX[k] + 20 to arrColX[k + 1] + 20 (a shared edge
// is the lower column), rows from arrRowY[r] + 4; the garden reads + 12 and
// + 6. Columns 11 and 12 are never under the pointer. Both layouts.
TEST(FieldCells, EdgesOfTheBattleAndGardenGrids) {
  Harness h;
  h.startup();
  // The grid is rebuilt after the flag changes because arrColX follows the layout. The assertion
  // on the first line, 202 wide and 34 narrow, proves the rebuild took effect before any edge is
  // checked.
  for (int wide : {0, 1}) {
    isWideScreen = wide;
    buildBattleGrid();
    ASSERT_EQ(arrColX[0], wide ? 202 : 34);
    struct Scene {
      int level, dx, dy;
    } scenes[] = {{LEV_UTAMA, 20, 4}, {LEV_GARDEN, 12, 6}};
    for (const auto& s : scenes) {
      SCOPED_TRACE("wide " + std::to_string(wide) + ", scene " + std::to_string(s.level));
      // runningBattle resets the battle for each scene. currLevelName is then overwritten, and
      // that alone picks which shift the dispatcher applies.
      ff::runningBattle(MODE_BATTLE, 1, 4);
      currLevelName = s.level;
      farmerAnim.reset();
      // Probing mid row 2 while scanning x, and mid column 4 while scanning y, keeps the other
      // coordinate inside the grid so only the scanned one can come out as -1.
      const int midY = (arrRowY[2] + arrRowY[3]) / 2 + s.dy;
      const int midX = (arrColX[4] + arrColX[5]) / 2 + s.dx;
      // The marker reports -1 when the pointer is outside every cell.
      auto columnAt = [&](int x) {
        dispatchAt({x, midY});
        return placeMarker.noKolom;
      };
      auto rowAt = [&](int y) {
        dispatchAt({midX, y});
        return placeMarker.noBaris;
      };
      // Along one axis: the lines, the cells the pointer can reach, the shift.
      auto edges = [](const char* axis, const int* lines, int cells, int d, auto cellAt) {
        EXPECT_EQ(cellAt(lines[0] + d - 1), -1) << axis << " before the first";
        EXPECT_EQ(cellAt(lines[0] + d), 0) << axis;
        for (int k = 1; k < cells; ++k) {
          EXPECT_EQ(cellAt(lines[k] + d), k - 1) << axis << " edge shared by " << k - 1 << " and " << k;
          EXPECT_EQ(cellAt(lines[k] + d + 1), k) << axis << " " << k;
        }
        EXPECT_EQ(cellAt(lines[cells] + d), cells - 1) << axis;
        EXPECT_EQ(cellAt(lines[cells] + d + 1), -1) << axis << " past the last";
      };
      edges("column", arrColX, 11, s.dx, columnAt);
      // Five pixels past the twelfth line still finds no cell, so column 12 is as unreachable as
      // 11.
      EXPECT_EQ(columnAt(arrColX[12] + s.dx + 5), -1) << "column 12";
      edges("row", arrRowY, 6, s.dy, rowAt);
      // The marker sits on the cell's corner.
      dispatchAt({midX, (arrRowY[3] + arrRowY[4]) / 2 + s.dy});
      EXPECT_FLOAT_EQ(placeMarker.x, static_cast<float>(arrColX[4]));
      EXPECT_FLOAT_EQ(placeMarker.y, static_cast<float>(arrRowY[3]));
    }
  }
}

// Which columns the marker takes in a row for the held item, by mode and level.
TEST(FieldCells, ColumnTableByModeAndHeldItem) {
  Harness h;
  h.startup();
  // Both ends are included: span(3, 10) holds the eight columns 3 to 10.
  auto span = [](int from, int to) {
    std::set<int> s;
    for (int k = from; k <= to; ++k) s.insert(k);
    return s;
  };
  auto join = [](std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // heldCode is the bag code in hand and row the only row probed. catapultInRow puts one catapult
  // on that row. cells is the set of columns the marker must accept; every other column must give
  // -1.
  struct Case {
    const char* what;
    int mode, season, level, game;
    int heldCode, row;
    bool catapultInRow;
    std::set<int> cells;
  } cases[] = {
      {"story 1-4, seed", MODE_BATTLE, 1, 4, 0, 411, 2, false, span(0, 2)},
      {"story 1-4, weapon bag", MODE_BATTLE, 1, 4, 0, 511, 2, false, span(3, 10)},
      {"story 1-4, empty hands", MODE_BATTLE, 1, 4, 0, 0, 2, false, span(0, 10)},
      {"harvest, seed", MODE_HARVEST, 1, 1, 0, 411, 3, false, span(0, 5)},
      {"1-1, seed, row 0", MODE_BATTLE, 1, 1, 0, 411, 0, false, span(0, 2)},
      {"1-1, seed, row 2", MODE_BATTLE, 1, 1, 0, 411, 2, false, span(0, 10)},
      {"1-3, seed, row 5", MODE_BATTLE, 1, 3, 0, 411, 5, false, span(0, 2)},
      {"1-3, seed, row 4", MODE_BATTLE, 1, 3, 0, 411, 4, false, span(0, 10)},
      {"boar mania, boar", MODE_BOARMANIA, 1, 1, 0, 311, 1, false, join(span(0, 2), {10})},
      {"defense, net", MODE_DEFENSE, 1, 1, 0, 711, 1, false, span(0, 10)},
      {"defense, weapon bag", MODE_DEFENSE, 1, 1, 0, 511, 1, false, span(3, 10)},
      {"extra 5, weapon bag", MODE_EXTRAGAMES, 1, 1, 5, 511, 1, false, span(3, 10)},
      {"special 9, seed", MODE_SPECIALGAMES, 1, 1, 9, 411, 1, false, span(3, 10)},
      {"special 4, prickly grass", MODE_SPECIALGAMES, 1, 1, 4, 588, 3, false, span(7, 9)},
      {"special 4, other bag", MODE_SPECIALGAMES, 1, 1, 4, 511, 3, false, span(0, 10)},
      {"5-10, weapon bag", MODE_BATTLE, 5, 10, 0, 511, 4, false, span(3, 7)},
      {"5-10, aiming the banana cannon", MODE_BATTLE, 5, 10, 0, 297, 4, false, span(0, 10)},
      {"catapult, its row, weapon bag", MODE_CATAPULT, 1, 1, 0, 511, 2, true, join(span(0, 2), span(5, 10))},
      {"catapult, its row, grass", MODE_CATAPULT, 1, 1, 0, 811, 2, true, span(0, 10)},
      {"catapult, no catapult in the row", MODE_CATAPULT, 1, 1, 0, 511, 2, false, span(0, 10)},
  };
  for (const auto& c : cases) {
    ff::runningBattle(c.mode, c.season, c.level);
    // Each code is set only for its own mode and zeroed otherwise, so a game code from an earlier
    // case cannot carry into the next one.
    currModeExtra = c.mode == MODE_EXTRAGAMES ? gamerules::gameCode(MODE_EXTRAGAMES, c.game) : 0;
    currModeSpecial = c.mode == MODE_SPECIALGAMES ? gamerules::gameCode(MODE_SPECIALGAMES, c.game) : 0;
    // Cleared on every case, because a catapult added for one row would otherwise stay in the list
    // for later cases.
    catapult_List.clear();
    if (c.catapultInRow) {
      auto cat = std::make_shared<TCatapult>();
      cat->noBaris = c.row;
      catapult_List.addLast(cat);
    }
    hold(c.heldCode);
    std::set<int> got;
    // The row must read back on every column, so only columns are refused. A column counts as
    // allowed only when the marker takes exactly the probed k.
    for (int k = 0; k <= 10; ++k) {
      dispatchAt(battleCell(c.row, k));
      EXPECT_EQ(placeMarker.noBaris, c.row) << c.what;
      if (placeMarker.noKolom == k) got.insert(k);
      else EXPECT_EQ(placeMarker.noKolom, -1) << c.what << ", column " << k;
    }
    EXPECT_EQ(got, c.cells) << c.what;
  }

  // The boss ship's head turns see-through over columns 7-8 of rows 0-1,
  // unless the banana cannon is being aimed.
  struct Head {
    int row, column, heldCode;
    float alpha;
  } heads[] = {{0, 7, 0, 0.3f}, {1, 8, 0, 0.3f}, {2, 7, 0, 1.0f}, {0, 6, 0, 1.0f}, {0, 7, 297, 1.0f}};
  for (const auto& hd : heads) {
    ff::runningBattle(MODE_BATTLE, 5, 10);
    hold(hd.heldCode);
    dispatchAt(battleCell(hd.row, hd.column));
    EXPECT_FLOAT_EQ(shipEnemyBoss.transHead, hd.alpha) << hd.row << "," << hd.column << " " << hd.heldCode;
  }
  // Level 9 of the same season, on the head's own cell, leaves the head opaque.
  ff::runningBattle(MODE_BATTLE, 5, 9);
  dispatchAt(battleCell(0, 7));
  EXPECT_FLOAT_EQ(shipEnemyBoss.transHead, 1.0f) << "only on the final level";
}

// The level data the build generated sends each boar in by a row where the
// field (the real dispatcher, on that very level) takes a weapon: the
// generator's check and the game's rules agree on every wave file.
TEST(FieldCells, EveryWaveBoarComesByARowTheFieldDefends) {
  Harness h;
  h.startup();
  // variants lists the letters appended to the file name. An empty string means one file with no
  // letter.
  struct Files {
    int mode, game, season, level;
    std::string path;   // under setting/, without the variant letter and ".txt"
    const char* variants;
  };
  std::vector<Files> files;
  // Battle has 50 levels with variants a and b; the two more-battle sets have one file each;
  // nightmare and defense stop at level 5. Catapult, unlimited, extra and special add their own
  // numbered files below.
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      const std::string sl = std::to_string(s) + "." + std::to_string(l);
      files.push_back({MODE_BATTLE, 0, s, l, "musuh_wave/battle/" + sl, "ab"});
      files.push_back({MODE_MORE_BATTLE, 0, s, l, "musuh_wave/more_battle1/" + sl, "a"});
      files.push_back({MODE_MORE_BATTLE, 0, s, l, "musuh_wave/more_battle2/" + sl, "a"});
      if (l > 5) continue;
      files.push_back({MODE_NIGHTMARE, 0, s, l, "musuh_wave/nightmare/" + sl, "ab"});
      files.push_back({MODE_DEFENSE, 0, s, l, "musuh_wave/defense/" + sl, "ab"});
    }
  for (int c = 1; c <= 5; ++c) files.push_back({MODE_CATAPULT, 0, c, 1, "musuh_wave/catapult/" + std::to_string(c) + ".1", "ab"});
  for (int n = 1; n <= 10; ++n) {
    files.push_back({MODE_UNLIMITED, 0, 1, n, "musuh_wave/unlimited/" + std::to_string(n), ""});
    files.push_back({MODE_EXTRAGAMES, n, 1, 1, "EXTRAGAMES/musuh_wave/" + std::to_string(n), ""});
    files.push_back({MODE_SPECIALGAMES, n, 1, 1, "SPECIALGAMES/musuh_wave/" + std::to_string(n), ""});
  }
  int boars = 0;
  for (const auto& f : files) {
    ff::runningBattle(f.mode, f.season, f.level);
    currModeExtra = f.mode == MODE_EXTRAGAMES ? gamerules::gameCode(MODE_EXTRAGAMES, f.game) : 0;
    currModeSpecial = f.mode == MODE_SPECIALGAMES ? gamerules::gameCode(MODE_SPECIALGAMES, f.game) : 0;
    catapult_List.clear();
    // A catapult on every row applies the catapult-row column rule everywhere, so a row counts as
    // defended only if it holds a weapon even with a catapult in it.
    if (f.mode == MODE_CATAPULT)
      for (int row = 0; row < GRID_ROWS; ++row) {
        auto cat = std::make_shared<TCatapult>();
        cat->noBaris = row;
        catapult_List.addLast(cat);
      }
    hold(511);
    // A row is defended as soon as any of columns 3 to 10 takes the weapon bag. The inner loop
    // stops at the first column that does.
    bool defended[GRID_ROWS] = {};
    for (int row = 0; row < GRID_ROWS; ++row)
      for (int k = 3; k <= 10 && !defended[row]; ++k) {
        dispatchAt(battleCell(row, k));
        defended[row] = placeMarker.noBaris == row && placeMarker.noKolom == k;
      }
    // An empty list becomes a single space, so the loop still runs once, and the space appends no
    // letter to the path.
    const std::string variants = *f.variants ? f.variants : " ";
    for (char v : variants) {
      const std::string path = ff::gameDir() + "/setting/" + f.path + (v == ' ' ? "" : std::string(1, v)) + ".txt";
      const std::string text = h.readFile(path);
      std::istringstream lines(text);
      std::string line;
      std::getline(lines, line);   // the count
      // Blank lines and lone carriage returns from CRLF files are skipped. atoi reads only the
      // leading number, the 1-based row, so "3" and "3,..." both give row 2.
      while (std::getline(lines, line)) {
        if (line.empty() || line == "\r") continue;
        const int row = std::atoi(line.c_str()) - 1;
        ++boars;
        ASSERT_TRUE(row >= 0 && row < GRID_ROWS) << path << ": " << line;
        EXPECT_TRUE(defended[row]) << path << ": a boar comes in row " << row << ", where no weapon can be put";
      }
    }
  }
  // A file that reads back empty adds no boars and checks nothing. This floor makes that case fail
  // instead of passing with nothing tested.
  EXPECT_GT(boars, 1000) << "the level files were not found";
}

// Clicks on a real level: planting, placing, a held press, the right click.
TEST(FieldClicks, PlantPlaceHoldAndPutBack) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // Both sounds must be nonzero, so the sound checks below cannot pass just because two zeros are
  // equal.
  ASSERT_NE(soundPut, 0);
  ASSERT_NE(soundDrop, 0);
  // The level's own grid contents are wiped so a taken cell cannot be the reason a click is
  // refused.
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int k = 0; k < GRID_COLS; ++k) arrGrid[r][k] = 0;

  // A seed on a free cell of columns 0-2 becomes a crop, a weapon bag in
  // columns 3 and up a weapon.
  auto placedOnCell = [&](const char* what, int code, int slot, int row, int column, auto& list, int tipe,
                          int sound) {
    // Each case runs in its own ff::inChild. Later cases expect empty lists even though earlier
    // ones placed objects, so changes made inside one case do not reach the next.
    ff::inChild(what, [&] {
      hold(code, slot);
      playWith(h, battleCell(row, column), Mouse::LEFT_CLICK);
      auto placed = onCell(list, row, column);
      ASSERT_TRUE(placed);
      EXPECT_EQ(placed->tipe, tipe);
      EXPECT_EQ(placed->noUrut, slot);
      EXPECT_EQ(farmerAnim.tipeBag, 0);
      EXPECT_EQ(sndChannelSound(sfxChannelCommon), sound);
    });
  };
  // The placed object's tipe is the held code less 300: seed 411 becomes crop 111, and below, bag
  // 511 becomes weapon 211.
  placedOnCell("a seed clicked on a free cell", 411, 1, 0, 0, plantAnim_List, 111, soundPut);
  placedOnCell("a weapon bag clicked on a free cell", 511, 2, 2, 5, trapAnim_List, 211, soundDrop);
  // A seed on column 3 and a bag on column 2 are both refused. A refused click leaves the item in
  // hand, which is why 511 is still held at the end.
  ff::inChild("neither goes where it does not belong", [&] {
    hold(411, 1);
    playWith(h, battleCell(1, 3), Mouse::LEFT_CLICK);
    hold(511, 1);
    playWith(h, battleCell(1, 2), Mouse::LEFT_CLICK);
    EXPECT_TRUE(plantAnim_List.empty());
    EXPECT_TRUE(trapAnim_List.empty());
    EXPECT_EQ(farmerAnim.tipeBag, 511);
  });
  ff::inChild("a held press acts on its first frame only", [&] {
    farmerAnim.reset();
    // The press starts with empty hands. The seed arrives while the button is still down, so it
    // has to wait for a new press.
    playWith(h, battleCell(1, 0), Mouse::PRESS);   // the press, with empty hands
    hold(411, 1);
    h.step(3);  // still held down
    EXPECT_TRUE(plantAnim_List.empty());
    EXPECT_EQ(farmerAnim.tipeBag, 411);
    hl::releaseAt(hl::frame() + 1);
    h.step(2);
    playWith(h, battleCell(1, 0), Mouse::LEFT_CLICK);
    EXPECT_TRUE(onCell(plantAnim_List, 1, 0)) << "a new press plants";
  });
  // The cursor is given a picture and isDraw so that putting the item back has a visible cursor to
  // hide. The marker is switched to the aiming picture 297 to check that it is reset to 200
  // afterwards.
  ff::inChild("a right click puts the item back, but not in a tutorial step", [&] {
    hold(411, 1);
    // The seed's cursor picture, as its bag would have shown it.
    cursorObjek.tipe = 411;
    cursorObjek.image = solidPicture(20, 20);
    cursorObjek.isDraw = 1;
    placeMarker.gantiGambar(297);
    isTutorActive = 1;
    playWith(h, battleCell(3, 1), Mouse::RIGHT_CLICK);
    EXPECT_EQ(farmerAnim.tipeBag, 411) << "kept during the tutorial step";
    isTutorActive = 0;
    // The refused right click during the tutorial must also leave the cursor shown, or the later
    // check that it is hidden would prove nothing.
    ASSERT_EQ(cursorObjek.isDraw, 1);
    playWith(h, battleCell(3, 1), Mouse::RIGHT_CLICK);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    EXPECT_EQ(cursorObjek.isDraw, 0);
    EXPECT_EQ(placeMarker.tipe, 200);
    EXPECT_TRUE(plantAnim_List.empty());
  });
}

// The menu button opens the pause panel; the panels in front keep the field's clicks.
TEST(MenuButton, HoverClickAndThePanelsInFront) {
  Harness h;
  h.toLevel(MODE_BATTLE, 1, 4);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_NE(btnMenu.image, 0);
  // The button's own x and y are used as the probe point. Since the click works there, that point
  // is inside the button's hit area.
  const Pt button{static_cast<int>(btnMenu.x), static_cast<int>(btnMenu.y)};
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int k = 0; k < GRID_COLS; ++k) arrGrid[r][k] = 0;

  playWith(h, button, Mouse::MOVE);
  EXPECT_EQ(btnMenu.currFrame, 1) << "hovered";
  playWith(h, battleCell(2, 1), Mouse::MOVE);
  EXPECT_EQ(btnMenu.currFrame, 0) << "left";

  playWith(h, button, Mouse::LEFT_CLICK);
  EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundButton1);
  EXPECT_EQ(isPaused, 1);
  EXPECT_EQ(bgPanelInGame.isMuncul, 1);

  // Each panel state is followed by a field click with a seed in hand. The seed must stay in hand
  // and no crop may appear.
  auto clickKeepsTheSeed = [&](const char* what) {
    hold(411, 1);
    playWith(h, battleCell(2, 1), Mouse::LEFT_CLICK);
    EXPECT_TRUE(plantAnim_List.empty()) << what;
    EXPECT_EQ(farmerAnim.tipeBag, 411) << what;
  };
  clickKeepsTheSeed("pause panel up");
  bgPanelMenuOption.isMuncul = 1;
  clickKeepsTheSeed("options over the pause panel");
  // With kontrolPanel(0) the pause panel goes away, leaving only the options panel in front.
  bgPanelInGame.kontrolPanel(0);
  clickKeepsTheSeed("options alone");
  bgPanelMenuOption.isMuncul = 0;
  playWith(h, battleCell(2, 1), Mouse::LEFT_CLICK);
  EXPECT_TRUE(onCell(plantAnim_List, 2, 1)) << "both closed, the field takes the click";
}

// The clearing tools are offered on hover as the story reaches them; the
// tool then stays in hand only over an obstacle.
TEST(FieldHover, ClearingToolsByStoryPositionAndHarvest) {
  Harness h;
  h.startup();
  // Each case's obstacle is placed on the probe point with this picture, so the pointer is over
  // the obstacle's pixels when the dispatcher runs.
  const int picture = solidPicture(40, 40, 3);   // an obstacle's three growth stages
  // tool 0 means no tool is offered at that story position. The obstacle's tipeTool then stays
  // 600, the value it also returns to once the tool is put away.
  struct Case {
    int mode, season, level, obstacle, tool;
  } cases[] = {
      {MODE_BATTLE, 1, 2, 811, 0},   {MODE_BATTLE, 1, 3, 811, 631}, {MODE_BATTLE, 1, 9, 831, 0},
      {MODE_BATTLE, 2, 1, 831, 641}, {MODE_BATTLE, 2, 9, 841, 0},   {MODE_BATTLE, 3, 1, 841, 651},
      {MODE_BATTLE, 3, 9, 821, 0},   {MODE_BATTLE, 4, 1, 821, 621}, {MODE_NIGHTMARE, 1, 1, 821, 621},
  };
  for (const auto& c : cases) {
    ff::inChild("obstacle " + std::to_string(c.obstacle) + " on " + std::to_string(c.season) + "-" +
                    std::to_string(c.level),
                [&] {
                  ff::runningBattle(c.mode, c.season, c.level);
                  farmerAnim.reset();
                  const Pt at = battleCell(3, 5);
                  auto o = TObstacleTanam::Generate(3, 5, c.obstacle, 3, 0);
                  o->image = picture;
                  o->x = static_cast<float>(at.x);
                  o->y = static_cast<float>(at.y);
                  dispatchAt(at);
                  EXPECT_EQ(farmerAnim.tipeBag, c.tool);
                  EXPECT_EQ(o->tipeTool, c.tool ? c.tool : 600);
                  if (!c.tool) return;
                  dispatchAt(battleCell(0, 0));
                  EXPECT_EQ(farmerAnim.tipeBag, 0) << "away from every obstacle";
                  EXPECT_EQ(o->tipeTool, 600);
                });
  }

  // A ripe crop is harvested as the pointer comes over it, except in
  // defense or with a bomb or fire in hand.
  struct Harvest {
    const char* what;
    int mode, heldCode, sparkle;
    bool harvested;
  } harvests[] = {
      {"ripe", MODE_BATTLE, 0, 14, true},       {"net in hand", MODE_BATTLE, 711, 14, true},
      {"bomb in hand", MODE_BATTLE, 721, 14, false}, {"sparkle running", MODE_BATTLE, 0, 10, false},
      {"defense", MODE_DEFENSE, 0, 14, false},
  };
  for (const auto& c : harvests) {
    ff::inChild(c.what, [&] {
      ff::runningBattle(c.mode, 2, 4);
      hold(c.heldCode);
      auto crop = TPlantAnim::Generate(1, 4, 411, 1);
      crop->state = 4;
      crop->currFrameKilau2 = c.sparkle;
      dispatchAt(battleCell(1, 4));
      // A harvest shows up only as the state leaving 4, the ripe state.
      EXPECT_EQ(crop->state != 4, c.harvested);
    });
  }
}

// The rules of some modes and weapons: boar mania sends the held boar from
// column 10, a net catches the boar on its cell, 5-5 plants in pots, special
// game 4 revives its prickly grass, Mighty Ginseng powers a weapon up and the
// banana cannon is picked up and aimed.
TEST(FieldClicks, ModeAndWeaponRules) {
  Harness h;
  h.startup();
  for (int kind : {311, 384}) {
    ff::inChild("boar " + std::to_string(kind), [&] {
      ff::runningBattle(MODE_BOARMANIA, 1, 1);
      // After one boar is sent, the button's jmlItem must read 2.
      auto button = TBtnBoar::Generate(kind, 1, 3);
      hold(kind, 1);
      dispatchAt(battleCell(4, 9), Mouse::LEFT_CLICK);
      EXPECT_TRUE(enemyAnim_List.empty()) << "only from column 10";
      dispatchAt(battleCell(4, 10), Mouse::LEFT_CLICK);
      // Boar 384 adds four escorts, for five in all. The one first in the list is the Commander,
      // with munculCounter 4, so it appears after them.
      ASSERT_EQ(enemyAnim_List.count(), kind == 384 ? 5 : 1) << "the Commander brings four escorts";
      auto boar = enemyAnim_List.first();
      EXPECT_EQ(boar->noBaris, 4);
      EXPECT_EQ(boar->tipe, kind);
      // The Commander comes after its escorts.
      EXPECT_EQ(boar->munculCounter, kind == 384 ? 4 : 0);
      EXPECT_EQ(button->jmlItem, 2);
      EXPECT_EQ(farmerAnim.tipeBag, 0);
    });
  }
  ff::inChild("the net", [&] {
    ff::runningBattle(MODE_BATTLE, 2, 4);
    // This boar keeps state 0, so it has not arrived yet; the net must leave its freeze time at 2.
    auto waiting = TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
    waiting->noKolom = 1;   // not come yet (state 0)
    auto boar = TEnemyAnim::GenerateEnemy(2, 383, 0, 0, 0, 0);
    boar->noKolom = 1;
    boar->state = 3;
    boar->hp = 5;
    boar->x = 300;
    boar->y = 200;
    boar->isFrozenTomato = 1;
    hold(711, 3);
    dispatchAt(battleCell(2, 1), Mouse::LEFT_CLICK);
    ASSERT_EQ(powerAnim_List.count(), 1);
    auto net = powerAnim_List.first();
    EXPECT_EQ(net->tipe, 711);
    EXPECT_FLOAT_EQ(net->x, 300.0f);
    // yTarget is the boar's y of 200 plus 40. The net's x follows the boar's x of 300, not the
    // clicked cell.
    EXPECT_FLOAT_EQ(net->yTarget, 240.0f) << "a rolling boar is caught lower";
    EXPECT_EQ(boar->isFrozenTomato, 0);
    EXPECT_FLOAT_EQ(boar->delayFrozenTimeTomato, 25.0f);
    EXPECT_FLOAT_EQ(waiting->delayFrozenTimeTomato, 2.0f) << "untouched: its freeze length";
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
  ff::inChild("pots on 5-5", [&] {
    ff::runningBattle(MODE_BATTLE, 5, 5);
    hold(411, 1);
    dispatchAt(battleCell(1, 1), Mouse::LEFT_CLICK);
    EXPECT_TRUE(plantAnim_List.empty()) << "no pot there";
    EXPECT_EQ(placeMarker.isBolehTanam, 0);
    // Bag 687 sets a pot on the cell as a farm tool. A second 687 on the same cell is refused, and
    // only then does the seed go in.
    hold(687, 1);
    dispatchAt(battleCell(1, 1), Mouse::LEFT_CLICK);
    ASSERT_TRUE(onCell(animFarmTool_List, 1, 1));
    hold(687, 1);
    dispatchAt(battleCell(1, 1), Mouse::LEFT_CLICK);
    EXPECT_EQ(animFarmTool_List.count(), 1) << "one pot a cell";
    hold(411, 1);
    dispatchAt(battleCell(1, 1), Mouse::LEFT_CLICK);
    EXPECT_TRUE(onCell(plantAnim_List, 1, 1)) << "the seed goes into the pot";
  });
  ff::inChild("special 4 revives its prickly grass", [&] {
    ff::runningBattle(MODE_SPECIALGAMES, 1, 1);
    currModeSpecial = MODE_SPECIAL_4;
    // The revive charges the bag's price again: 500 less 75 leaves 425. The grass goes back to its
    // maxhp of 12, state 0 and full opacity, and no second weapon is created.
    auto bag = TBagTrap::Generate(588, 1);
    bag->hargaBeli = 75;
    auto grass = TTrapAnim::Generate(2, 8, 588, 1);
    moneyLevel = 500;   // the grass was paid for when it was placed
    grass->hp = 0;
    grass->maxhp = 12;
    grass->state = 8;
    grass->transparanLevel = 0.3f;
    arrGrid[2][8] = 0;   // withered, its cell free
    hold(588, 1);
    dispatchAt(battleCell(2, 8), Mouse::LEFT_CLICK);
    EXPECT_EQ(arrGrid[2][8], 288);
    EXPECT_EQ(grass->hp, 12);
    EXPECT_EQ(grass->state, 0);
    EXPECT_FLOAT_EQ(grass->transparanLevel, 1.0f);
    EXPECT_EQ(moneyLevel, 425);
    EXPECT_EQ(trapAnim_List.count(), 1) << "no second weapon";
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
  ff::inChild("Mighty Ginseng", [&] {
    ff::runningBattle(MODE_BATTLE, 2, 4);
    // Each target is on its own row, so a weapon from an earlier target is never under the click.
    // Only bag 511 with hp above 0 and no power-up takes 590. Its hp is then refilled to maxhp 10
    // and hp_powerup becomes 30; the other targets leave 590 in hand.
    struct Target {
      int bag, hp, powerUp;
      bool takes;
    } targets[] = {{511, 3, 0, true}, {511, 0, 0, false}, {511, 3, 5, false}, {561, 3, 0, false},
                   {588, 3, 0, false}};
    int row = 0;
    for (const auto& t : targets) {
      auto weapon = TTrapAnim::Generate(row, 4, t.bag, 1);
      weapon->hp = t.hp;
      weapon->maxhp = 10;
      weapon->hp_powerup = t.powerUp;
      hold(590, 2);
      dispatchAt(battleCell(row, 4), Mouse::LEFT_CLICK);
      EXPECT_EQ(weapon->isPowerUp == 1, t.takes) << "weapon " << t.bag - 300 << " hp " << t.hp;
      if (t.takes) {
        EXPECT_EQ(weapon->hp, 10);
        EXPECT_EQ(weapon->hp_powerup, 30);
      }
      EXPECT_EQ(farmerAnim.tipeBag, t.takes ? 0 : 590);
      ++row;
    }
  });
  ff::inChild("the banana cannon", [&] {
    ff::runningBattle(MODE_BATTLE, 3, 4);
    auto cannon = TTrapAnim::Generate(1, 5, 597, 1);
    // While tembakCounter is nonzero, a click on the cannon picks up nothing. At 0 the click hands
    // over 297 and records the cannon's id as the clicked object.
    cannon->tembakCounter = 10;
    farmerAnim.reset();
    dispatchAt(battleCell(1, 5), Mouse::LEFT_CLICK);
    EXPECT_EQ(farmerAnim.tipeBag, 0) << "still reloading";
    cannon->tembakCounter = 0;
    dispatchAt(battleCell(1, 5), Mouse::LEFT_CLICK);
    EXPECT_EQ(farmerAnim.tipeBag, 297);
    EXPECT_EQ(farmerAnim.idObjDiKlik, cannon->id);
    // A move while aiming allows the target and shows the aiming marker, but selects nothing. Only
    // the click after it selects the target and stores its row and column in farmerAnim.
    dispatchAt(battleCell(4, 9));
    EXPECT_EQ(farmerAnim.isAllowTargetBanana, 1);
    EXPECT_EQ(placeMarker.tipe, 297);
    EXPECT_EQ(farmerAnim.isTargetSelected, 0);
    dispatchAt(battleCell(4, 9), Mouse::LEFT_CLICK);
    EXPECT_EQ(farmerAnim.isTargetSelected, 1);
    EXPECT_EQ(farmerAnim.noBaris, 4);
    EXPECT_EQ(farmerAnim.noKolom, 9);
  });
}

// The garden plants on a click and hands over the sickle for ripe paddy.
TEST(GardenInput, PlantingAndTheSickle) {
  Harness h;
  h.startup();
  currLevelName = LEV_GARDEN;
  isPaused = 0;
  isTutorActive = 0;
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int k = 0; k < GRID_COLS; ++k) arrGrid[r][k] = 0;
  const int picture = solidPicture(40, 40);

  ff::inChild("a held seed planted on a free cell", [&] {
    // The garden follows the same rule of the held code less 300: seed 421 in slot 2 becomes crop
    // 121 with noUrut 2.
    hold(421, 2);
    dispatchAt(gardenCell(1, 2), Mouse::LEFT_CLICK);
    auto crop = onCell(garden_PlantAnim_List, 1, 2);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->tipe, 121);
    EXPECT_EQ(crop->noUrut, 2);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    EXPECT_EQ(sndChannelSound(sfxChannelCommon), soundPut);
    hold(411, 1);
    dispatchAt(gardenCell(1, 2), Mouse::LEFT_CLICK);
    EXPECT_EQ(garden_PlantAnim_List.count(), 1) << "the cell is taken";
  });

  // Paddy 402 is made ripe at state 4, with the solid picture as its ready-to-harvest image,
  // placed on the garden probe point of its cell so the hover finds it.
  auto ripePaddy = [&](int row, int column) {
    auto p = TGarden_PlantAnim::Generate(row, column, 402, 1);
    const Pt at = gardenCell(row, column);
    p->state = 4;
    p->imageSiapPanen = picture;
    p->x = static_cast<float>(at.x);
    p->y = static_cast<float>(at.y);
    return p;
  };
  ff::inChild("ripe paddy under the probe gives the sickle", [&] {
    farmerAnim.reset();
    auto paddy = ripePaddy(3, 4);
    // Hovering alone hands over the sickle 631 and leaves the paddy at state 4. The click that
    // follows places the sickle as a farm tool on the cell and empties the hands.
    dispatchAt(gardenCell(3, 4));
    EXPECT_EQ(farmerAnim.tipeBag, 631);
    EXPECT_EQ(paddy->tipeTool, 631);
    EXPECT_EQ(paddy->state, 4) << "paddy waits for the sickle";
    dispatchAt(gardenCell(3, 4), Mouse::LEFT_CLICK);
    auto tool = onCell(animFarmTool_List, 3, 4);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->tipe, 631);
    EXPECT_EQ(farmerAnim.tipeBag, 0);
  });
  ff::inChild("the sickle goes back away from the paddy", [&] {
    farmerAnim.reset();
    auto paddy = ripePaddy(3, 4);
    dispatchAt(gardenCell(3, 4));
    ASSERT_EQ(farmerAnim.tipeBag, 631);
    // Moving to a cell with no paddy takes the sickle back and sets the paddy's tipeTool back to
    // 600.
    dispatchAt(gardenCell(0, 1));
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    EXPECT_EQ(paddy->tipeTool, 600);
  });
  // A cut paddy, an unripe one at state 3, and a ripe one while a seed is in hand each offer no
  // sickle, and the seed stays held.
  ff::inChild("no sickle for cut or unripe paddy, nor with a seed in hand", [&] {
    auto cut = ripePaddy(3, 4);
    cut->isDitebang = 1;
    auto growing = ripePaddy(4, 4);
    growing->state = 3;
    farmerAnim.reset();
    dispatchAt(gardenCell(3, 4));
    dispatchAt(gardenCell(4, 4));
    EXPECT_EQ(farmerAnim.tipeBag, 0);
    ripePaddy(5, 4);
    hold(411, 1);
    dispatchAt(gardenCell(5, 4));
    EXPECT_EQ(farmerAnim.tipeBag, 411);
  });
}
