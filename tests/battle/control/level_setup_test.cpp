// Level set-up per game mode, entered as the loading screen enters a level:
// the weapon-bag slots and their top panel, the clock, the pieces each mode
// and level starts with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/weapon_choice_fixture.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "persist/profile_name.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

constexpr int B = MODE_BATTLE, HV = MODE_HARVEST, DF = MODE_DEFENSE, CD = MODE_CATAPULT, BM = MODE_BOARMANIA,
              EX = MODE_EXTRAGAMES, SP = MODE_SPECIALGAMES;

// The file the top panel was loaded from.
std::string topPanelFile() {
  if (!imgValid(topPanelImage)) return "";
  gfxDrawImage(topPanelImage, 0, 0);
  const std::string& p = hl::current().back().path;
  return p.substr(p.find_last_of('/') + 1);
}

std::string stockFile(int buttons) {
  std::string s = std::to_string(buttons) + "\n";
  for (int i = 0; i < buttons; ++i) s += "Musuh 1,3\n";
  return s;
}

std::shared_ptr<TPlantAnim> cropAt(int row, int column) {
  for (auto p : plantAnim_List)
    if (p->noBaris == row && p->noKolom == column) return p;
  return nullptr;
}

}  // namespace

TEST(LevelSetup, SlotsTopPanelAndClock) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/musuh_boar_mania/1.1.txt", stockFile(3));
  h.writeFile("setting/musuh_boar_mania/1.2.txt", stockFile(10));
  h.writeFile("setting/musuh_boar_mania/1.3.txt", stockFile(6));
  h.writeFile("setting/target_tanam_waktu_game/battle/2.2.txt",
              "[Tomato]\n8\nNone\n0\nNone\n0\nNone\n0\nWaktu Game (menit)\n7\nBatas Waktu Silver (detik)\n50\n"
              "Waktu Layu (detik)\n0\n");
  std::filesystem::remove(h.workDir() + "/setting/target_tanam_waktu_game/battle/2.1.txt");

  struct Case {
    LevelAt at;
    bool bought68, developer;
    int slots;
    const char* panel;
    float clock, silver;      // clock 0: not checked
    int targets[4];
  } cases[] = {
      {{B, 1, 2}, false, false, 5, "panelAtas1_1.png", 0, 0, {}},
      {{HV, 1, 1}, false, false, 0, "panelAtas1_0.png", 0, 0, {}},
      {{B, 2, 2}, true, false, 8, "panelAtas1_4.png", 420.0f, 50.0f, {8, 0, 0, 0}},
      // No target file: the design's own for 2-1 (five minutes, 120 s of
      // silver, 10 Star Fruit, 10 Green Pepper, 8 Tomato, 6 Long Beans),
      // none of the silver threshold the level before left.
      {{B, 2, 1}, true, false, 8, "panelAtas1_4.png", 300.0f, 120.0f, {10, 10, 8, 6}},
      {{B, 3, 1}, false, true, 7, "panelAtas1_3.png", 0, 0, {}},
      {{CD, 1, 1}, true, false, 8, "panelAtas1_4.png", 0, 0, {}},
      {{BM, 1, 1}, false, false, 9, "panelAtas1_5.png", 600.0f, 0.0f, {}},
      {{BM, 1, 2}, false, false, 9, "panelAtas1_5.png", 0, 0, {}},
      {{BM, 1, 3}, false, false, 6, "panelAtas1_2.png", 0, 0, {}},
      {{EX, 2, 6, 4}, false, false, 4, "panelAtas1_6.png", 0, 0, {}},
      {{SP, 4, 9, 9}, false, false, 8, "panelAtas1_4.png", 0, 0, {}},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      if (c.bought68) arrUnlockSlot[0] = arrUnlockSlot[2] = MARK_BOUGHT;
      if (c.developer) currProfileName = DEV_PROFILE_NAME;
      batasWaktuSilver = 75.0f;   // as the level before left it
      ff::enterLevel(c.at);
      EXPECT_EQ(totalBagTrapSlot, c.slots);
      EXPECT_EQ(topPanelFile(), c.panel);
      if (c.clock > 0) {
        EXPECT_FLOAT_EQ(waktuGame, c.clock);
        EXPECT_FLOAT_EQ(lamaGame, c.clock);
        EXPECT_FLOAT_EQ(batasWaktuSilver, c.silver);
      }
      if (c.at.mode == B && c.clock > 0) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(arrHarvestTarget[i], c.targets[i]) << "slot " << i + 1;
      }
      // Boar mania's clock earns no star by time.
      EXPECT_EQ(timerGame.isRunOut, c.at.mode == BM ? 1 : 0);
    });
  }
}

TEST(LevelSetup, PiecesOfTheLevels) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Two preset weapons on cells where ripe crops would stand.
  h.writeFile("setting/senjata_trap_boar_mania/2.1.txt", "2\n1,2,Star Fruit,0\n3,1,Hawthorn,0\n");

  // Story 1-5 hands out its three bags; the reward's Tomato bag waits
  // hidden after them, as do its seed bags.
  ff::enterLevel({B, 1, 5});
  std::vector<std::pair<int, int>> bags;
  for (auto b : bagTrap_List) bags.push_back({b->tipe, b->noUrut});
  EXPECT_EQ(bags, (std::vector<std::pair<int, int>>{{511, 1}, {531, 2}, {551, 3}, {521, 4}}));
  for (auto b : bagTrap_List) EXPECT_EQ(b->isDraw, b->tipe == 521 ? 0 : 1) << b->tipe;
  ASSERT_FALSE(bagPlant_List.empty());
  for (auto b : bagPlant_List) EXPECT_EQ(b->isDraw, 0);
  // The harvest mode shows them at once.
  ff::enterLevel({HV, 1, 1});
  ASSERT_FALSE(bagPlant_List.empty());
  for (auto b : bagPlant_List) EXPECT_EQ(b->isDraw, 1);

  // From season 2 on the player picks the bags; the fight starts once
  // every slot is filled.
  ff::enterLevel({B, 2, 1});
  ASSERT_TRUE(ff::untilChoiceShows(h));
  ff::chooseAndStart(h);
  ASSERT_GE(h.runUntil([] { return isBattleStop == 0; }, 400), 0);   // past the line-up pan
  bags.clear();
  for (auto b : bagTrap_List) bags.push_back({b->tipe, b->noUrut});
  EXPECT_EQ(bags, (std::vector<std::pair<int, int>>{{511, 1}, {531, 2}, {551, 3}, {521, 4}, {541, 5}}));
  EXPECT_EQ(isPaused, 0);

  // Ripe crops: defense card 1 one kind per cell, card 2 one per row;
  // boar mania card 2 per row around its preset weapons.
  struct CropCase {
    LevelAt at;
    std::vector<int> kinds;   // crop codes in pattern order
    bool perRow, boarMania;
  } crops[] = {
      {{DF, 1, 1}, {111, 131, 121, 141}, false, false},
      {{DF, 2, 1}, {151, 171, 181}, true, false},
      {{BM, 2, 1}, {151, 171, 181}, true, true},
  };
  for (const auto& c : crops) {
    ff::inChild(ff::describe(c.at), [&] {
      ff::enterLevel(c.at);
      int n = 0;
      for (int row = 0; row < GRID_ROWS; ++row)
        for (int column = 0; column < 3; ++column) {
          const std::string cell = "cell " + std::to_string(row) + "," + std::to_string(column);
          bool taken = c.boarMania && ((row == 0 && column == 1) || (row == 2 && column == 0));
          auto p = cropAt(row, column);
          if (taken) {
            EXPECT_EQ(p, nullptr) << cell;
            EXPECT_EQ(arrGrid[row][column], row == 0 ? 211 : 251) << cell;
            continue;
          }
          ASSERT_NE(p, nullptr) << cell;
          ++n;
          int k = c.perRow ? row : row * 3 + column;
          EXPECT_EQ(p->tipe, c.kinds[k % c.kinds.size()]) << cell;
          EXPECT_EQ(arrGrid[row][column], p->tipe) << cell;
          EXPECT_EQ(p->state, 3) << cell;
          EXPECT_EQ(p->currFrame, 22) << cell;
          EXPECT_EQ(p->maxFrame, 30) << cell;
          EXPECT_EQ(p->stepTumbuh, 2) << cell;
          // On top of the step's own wait.
          const float extra = p->growCounter - p->growTime;
          if (c.boarMania) {
            EXPECT_FLOAT_EQ(extra, 5.0f) << cell;
          } else {
            EXPECT_GE(extra, 0.0f) << cell;
            EXPECT_LE(extra, 5.0f) << cell;
            EXPECT_FLOAT_EQ(extra, static_cast<float>(static_cast<int>(extra))) << cell;
          }
        }
      EXPECT_EQ(n, c.boarMania ? 16 : 18);
      EXPECT_EQ(plantAnim_List.count(), n);
    });
  }

  // Catapult defence card 2 allows stone only.
  ff::enterLevel({CD, 2, 1});
  std::vector<std::vector<int>> barns;
  for (auto b : btnLumbung_List) barns.push_back({b->tipe, b->noUrut, b->isDipakai, b->currFrame});
  EXPECT_EQ(barns, (std::vector<std::vector<int>>{{811, 1, 0, 1}, {831, 3, 1, 2}, {841, 2, 0, 5}, {821, 4, 0, 7}}));

  // Special game 4: see-through prickly grass where it must grow; the cells stay free.
  ff::enterLevel({SP, 4, 4, 4});
  int outlines = 0;
  for (auto t : trapAnim_List) {
    if (t->tipe != 288) continue;
    ++outlines;
    EXPECT_GE(t->noKolom, 7);
    EXPECT_LE(t->noKolom, 9);
    EXPECT_FLOAT_EQ(t->transparanLevel, 0.25f);
    EXPECT_EQ(arrGrid[t->noBaris][t->noKolom], 0);
  }
  EXPECT_EQ(outlines, 18);

  // Plant unlocks: stored at the plant's place and told.
  struct Unlock {
    LevelAt at;
    int index, seed;
    const char* line;
  } unlocks[] = {
      {{B, 1, 1}, 0, 411, "STAR FRUIT (UNLOCK PLANT)"},
      {{B, 2, 10}, 7, 481, "DRAGON FRUIT (UNLOCK PLANT)"},
      {{EX, 4, 3, 8}, 13, 487, "WATER MELON (UNLOCK PLANT)"},
  };
  for (const auto& u : unlocks) {
    ff::inChild(ff::describe(u.at), [&] {
      ff::enterLevel(u.at);
      for (int i = 0; i < 18; ++i) EXPECT_EQ(arrUnlockPlant[i], i == u.index ? unlockMarkOfCode(u.seed) : 0) << i;
      EXPECT_TRUE(hl::printedLine(u.line)) << u.line;
    });
  }
}
