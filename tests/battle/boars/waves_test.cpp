// Waves on the real loop: when the spawn timer lets each boar in and where,
// the sniffs, the sorts, the unlimited mode's extras and the first
// encounters the line-up records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/level_fixture.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/profile_list.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

// The two wave files together hold eight boars. Each boar's own delay, with any value below 0
// taken as 0, must match the number of game seconds that passed before it was first drawn.
TEST(Spawn, EachBoarComesInOnItsGameSecond) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // Rows 1, 2, 4 and 5 of the file: a boar at once, one after 3 seconds, a
  // Commander and a boar with a delay below 0.
  for (const char* v : {"a", "b"})
    h.writeFile(std::string("setting/musuh_wave/battle/2.4") + v + ".txt",
                "4\n2,None,Musuh 1,0\n3,None,Musuh 1,3\n5,None,Musuh 14,0\n6,None,Musuh 1,-2\n");
  ff::enterLevel({MODE_BATTLE, 2, 4});
  ff::startFight();
  ASSERT_EQ(enemyAnim_List.count(), 8);
  // Example: the row "3,None,Musuh 1,3" expects 3, while "6,None,Musuh 1,-2" expects 0, the same
  // as the boars with no delay.
  std::map<TEnemyAnim*, int> expected;   // game seconds seen before it comes in
  for (auto e : enemyAnim_List) {
    int d = e->munculTimeORI;
    expected[e.get()] = d > 0 ? d : 0;
    EXPECT_EQ(e->isDraw, 0);
  }
  std::map<TEnemyAnim*, int> came;
  std::map<TEnemyAnim*, float> entryX;
  int ticks = 0;
  // The pass cap makes a boar that never comes fail the map comparison instead of looping forever,
  // and the loop stops early once every boar has come.
  for (int n = 0; n < 8 * 19 && came.size() < expected.size(); ++n) {
    float before = waktuGame;
    // The list is copied before the step, so the check covers the boars that existed going into
    // the pass even if the step changes enemyAnim_List.
    std::vector<std::shared_ptr<TEnemyAnim>> boars = enemyAnim_List.toVector();
    ASSERT_TRUE(h.step());
    for (auto e : boars) {
      if (e->isDraw == 1 && !came.count(e.get())) {
        came[e.get()] = ticks;
        EXPECT_EQ(e->state, 1);
        // The entry point is the right edge of the background plus half the boar's width. The
        // tolerance of one vx allows for the single step it may already have walked in that same
        // pass.
        entryX[e.get()] = wideOffsetX() + imgWidth(imageBGCurrent) + imgWidth(e->imageBank[1]) / 2.0f;
        EXPECT_NEAR(e->x, entryX[e.get()], e->vx + 1e-3) << "at the right edge, one step in";
      }
    }
    // The counter rises only on passes where the game clock moved, so it counts game seconds
    // rather than frames.
    if (waktuGame != before) ++ticks;
  }
  EXPECT_EQ(came, expected);
  EXPECT_EQ(isFirstEnemyAppeared, 1);
}

TEST(Spawn, WhereEachKindComesIn) {
  Harness h;
  h.toMainMenu();
  const int M = MODE_BOARMANIA, B = MODE_BATTLE;
  enum Rule { EDGE, COL11, COL13_80, BOSS, PARACHUTE, COL8, COL9, COL10 };
  struct Case {
    const char* what;
    int mode, season, level, kind, row;
    Rule rule;
    int state;
    const char* sound;
  } cases[] = {
      {"a walker", B, 2, 4, 311, 2, EDGE, 1, ""},
      {"boar mania", M, 1, 1, 311, 2, COL11, 1, ""},
      {"the Trident Boar in boar mania", M, 1, 1, 341, 2, EDGE, 1, ""},
      {"the boss", B, 5, 10, 398, 2, BOSS, 26, ""},
      {"the parachute boar", B, 2, 4, 362, 2, PARACHUTE, 1, ""},
      {"the Stilts Boar", B, 2, 4, 352, 2, COL13_80, 1, ""},
      {"the Stilts Boar in boar mania", M, 1, 1, 352, 2, COL11, 1, ""},
      {"the Rolling Boar rolls in", B, 2, 4, 383, 2, EDGE, 3, ""},
      {"the Car Boar", B, 2, 4, 393, 2, EDGE, 1, "carStart"},
      {"the Yeti Boar", B, 2, 4, 394, 2, EDGE, 1, "yetiComein"},
      {"the Sledge Hammer Boar", B, 2, 4, 395, 2, EDGE, 1, "algojo"},
      {"5-10 row 0", B, 5, 10, 311, 0, EDGE, 1, ""},
      {"5-10 row 1", B, 5, 10, 311, 1, COL8, 1, ""},
      {"5-10 row 2", B, 5, 10, 311, 2, COL8, 1, ""},
      {"5-10 row 3", B, 5, 10, 311, 3, COL9, 1, ""},
      {"5-10 row 4", B, 5, 10, 311, 4, COL10, 1, ""},
      {"5-10 row 5", B, 5, 10, 311, 5, EDGE, 1, ""},
  };
  // Each case builds its level anew, so a boar from one kind never meets the next case.
  for (const auto& c : cases) {
    ff::inChild(c.what, [&] {
      ff::runningBattle(c.mode, c.season, c.level);
      // With the clock well past zero, a boar made with a delay of 0 is due on the very first
      // spawn update.
      waktuGame = 100;
      auto e = TEnemyAnim::GenerateEnemy(c.row, c.kind, 0, 0, 0, 0);
      // The y is taken before the spawn because the Rolling Boar's y is moved by it.
      const float y0 = e->y;
      updateEnemySpawn();
      EXPECT_EQ(e->isDraw, 1);
      EXPECT_EQ(e->state, c.state);
      // The shown image must be the bank frame of the state the spawn chose, e.g. frame 26 for the
      // boss and frame 3 for the rolling one.
      EXPECT_EQ(e->image, e->imageBank[c.state]);
      float edge = wideOffsetX() + imgWidth(imageBGCurrent) + imgWidth(e->imageBank[1]) / 2.0f;
      float x = 0, y = y0;
      switch (c.rule) {
        case EDGE: x = edge; break;
        case COL11: x = arrColX[11] - 20.0f; break;
        case COL13_80: x = arrColX[13] - 80.0f; break;
        case BOSS: x = arrColX[13] + 180.0f; break;
        case PARACHUTE:
          x = arrColX[9] - 40.0f;
          // The parachute boar starts a whole image height above the top of the screen.
          y = -static_cast<float>(imgHeight(e->imageBank[1]));
          break;
        case COL8: x = static_cast<float>(arrColX[8]); break;
        case COL9: x = static_cast<float>(arrColX[9]); break;
        case COL10: x = static_cast<float>(arrColX[10]); break;
      }
      // Kind 383 is raised 65 above its row, while yAwal keeps the row's y.
      if (c.kind == 383) {
        y = y0 - 65;
        EXPECT_FLOAT_EQ(e->yAwal, y0);
      }
      EXPECT_FLOAT_EQ(e->x, x);
      EXPECT_FLOAT_EQ(e->y, y);
      // An empty sound name means the kind plays nothing to check. Otherwise the slot must be
      // loaded, not 0, and the boar's own channel must play it.
      if (*c.sound) {
        EXPECT_NE(assetSlotValue(c.sound), 0);
        EXPECT_EQ(sndChannelSound(e->sfxkanal1), assetSlotValue(c.sound));
      }
    });
  }
}

TEST(Spawn, TheSniffsPlayOncePerLevel) {
  Harness h;
  h.toMainMenu();
  ff::runningBattle(MODE_BATTLE, 1, 3);   // the Scythe Boar is new here
  waktuGame = 100;
  // Each boar enters on row 2 through one spawn update and must be drawn at once.
  auto comeIn = [](int kind) {
    auto e = TEnemyAnim::GenerateEnemy(2, kind, 0, 0, 0, 0);
    updateEnemySpawn();
    ASSERT_EQ(e->isDraw, 1);
  };
  ASSERT_NE(soundPigsnif1, 0);
  // The first boar of the level sets the first-appearance flag and plays the first sniff, but a
  // kind already met is not new.
  comeIn(311);
  EXPECT_EQ(isFirstEnemyAppeared, 1);
  EXPECT_EQ(isNewEnemyMet, 0);
  EXPECT_EQ(sndChannelSound(sfxChannelInfo), soundPigsnif1);
  // Stopping the channel lets the next check see only the sound of the new kind.
  sndStopChannel(sfxChannelInfo);
  comeIn(321);
  EXPECT_EQ(isNewEnemyMet, 1);
  EXPECT_EQ(sndChannelSound(sfxChannelInfo), soundPigsnif2) << "the new kind only";
  sndStopChannel(sfxChannelInfo);
  // Kinds already seen in this level play nothing a second time.
  comeIn(311);
  comeIn(321);
  EXPECT_FALSE(sndChannelPlaying(sfxChannelInfo));

  // 2-6 sniffs for the Rocket Boar.
  ff::runningBattle(MODE_BATTLE, 2, 6);
  // The flags are cleared by hand so that this level's encounter alone is checked.
  isFirstEnemyAppeared = isNewEnemyMet = 0;
  comeIn(372);
  EXPECT_EQ(isNewEnemyMet, 1);
}

TEST(Waves, SortsKeepFileOrderAndTheBossLeads) {
  Harness h;
  h.toMainMenu();
  auto ids = [](const TList<TEnemyAnim>& list) {
    std::vector<std::pair<int, int>> out;
    for (auto e : list) out.push_back({e->tipe, e->id});
    return out;
  };
  struct Case {
    int season, level;
    std::vector<std::pair<int, int>> order;
  } cases[] = {
      {5, 10, {{398, 5}, {311, 4}, {311, 2}, {311, 1}, {311, 3}}},
      {5, 9, {{311, 4}, {311, 2}, {311, 1}, {311, 3}}},
  };
  for (const auto& c : cases) {
    ff::inChild(std::to_string(c.season) + "-" + std::to_string(c.level), [&] {
      ff::runningBattle(MODE_BATTLE, c.season, c.level);
      // The rows 3, 1, 3, 0 get ids 1 to 4. Sorted by row, they give ids 4, 2, 1, 3: ties keep the
      // order they were made in, and in 5-10 the 398 stays at the front.
      for (int row : {3, 1, 3, 0}) TEnemyAnim::GenerateEnemy(row, 311, 0, 0, 0, 0);
      sortEnemiesByRow();
      EXPECT_EQ(ids(enemyAnim_List), c.order);
      // The sort's working list must be left empty afterwards.
      EXPECT_TRUE(enemyAnimSort_List.empty());
      // The same rows go into the preview list, whose sort orders by row alone.
      for (int row : {3, 1, 3, 0}) TEnemyAnim::GenerateEnemy(row, 321, 0, 0, 0, ENEMY_LIST_PREVIEW);
      sortPreviewEnemiesByRow();
      std::vector<int> rows;
      for (auto e : enemyAnimPreview_List) rows.push_back(e->noBaris);
      EXPECT_EQ(rows, (std::vector<int>{0, 1, 3, 3}));
    });
  }
}

TEST(Waves, UnlimitedExtrasSpreadOverFourPhases) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // No wave boars of the set's own (a missing file reads as the design's own).
  for (const char* set : {"5", "12"}) h.writeFile(std::string("setting/musuh_wave/unlimited/") + set + ".txt", "0\r\n");
  struct Case {
    float clock;
    int c;
  } cases[] = {{240.0f, 50}, {20.0f, -5}};
  for (const auto& k : cases) {
    ff::inChild("clock " + txtFromInt(static_cast<int>(k.clock)), [&] {
      ff::runningBattle(MODE_UNLIMITED, 1, 12);
      unlimitedRandomSet = 5;
      waktuGame = k.clock;
      // Kinds 332 and 322 are the ones other than 311, and each gets two extras: 332 in the first
      // two phases and 322 in the last two.
      for (auto [row, kind] : std::vector<std::pair<int, int>>{{0, 311}, {1, 332}, {2, 322}, {3, 332}})
        TEnemyAnim::GenerateEnemy(row, kind, 0, 0, 0, 0);
      setupWaves();
      EXPECT_EQ(enemyAnim_List.count(), 8);
      EXPECT_TRUE(hl::printedLine("Total Musuh 1:4"));
      EXPECT_TRUE(hl::printedLine("Total Musuh 2:8"));
      EXPECT_TRUE(hl::printedLine("jmlTambahMusuh:2"));
      EXPECT_TRUE(hl::printedLine("Hasil Random:5"));
      EXPECT_TRUE(hl::printedLine("Waktu Game:" + txtFromFloat(k.clock)));
      std::vector<std::string> extras;
      for (const auto& l : hl::printed())
        if (l.rfind("Tipe Musuh:", 0) == 0) extras.push_back(l);
      ASSERT_EQ(extras.size(), 4u);
      std::multiset<int> printedDelays, builtDelays;
      int phase = 1;
      for (const auto& l : extras) {
        int kind = 0, row = 0, delay = 0, lo = 0, hi = 0;
        ASSERT_EQ(std::sscanf(l.c_str(), "Tipe Musuh:%d, No Baris:%d, Waktu Muncul:%d, batasMin:%d, batasMax:%d", &kind,
                              &row, &delay, &lo, &hi),
                  5)
            << l;
        EXPECT_EQ(kind, phase <= 2 ? 332 : 322) << "each kind but 311 in list order, twice";
        EXPECT_EQ(lo, k.c * (phase - 1) + 10);
        EXPECT_EQ(hi, k.c * phase + 10);
        // The min and max cover the clock of 20, where each phase's lower bound is larger than its
        // upper one.
        EXPECT_GE(delay, std::min(lo, hi));
        EXPECT_LE(delay, std::max(lo, hi));
        printedDelays.insert(delay);
        ++phase;
      }
      // Ids 1 to 4 are the boars made by hand, so any higher id is an extra. The multiset ignores
      // order because the list is sorted again afterwards.
      for (auto e : enemyAnim_List)
        if (e->id > 4) builtDelays.insert(e->munculCounter);
      EXPECT_EQ(builtDelays, printedDelays);
      int row = -1;
      for (auto e : enemyAnim_List) {
        EXPECT_GE(e->noBaris, row) << "sorted after the extras";
        row = e->noBaris;
      }
    });
  }
}

TEST(Waves, TheLineUpRecordsFirstEncounters) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    LevelAt at;
    std::vector<std::pair<int, int>> entries;   // entry, kind
    int shown;                                   // the line-up kind named above it
  } cases[] = {
      {{MODE_BATTLE, 1, 6}, {{3, 332}}, 332},
      {{MODE_BATTLE, 3, 3}, {{13, 384}, {14, 385}}, 384},
      {{MODE_EXTRAGAMES, 1, 1, 4}, {{9, 372}}, 372},
      {{MODE_EXTRAGAMES, 1, 1, 8}, {{19, 392}}, 392},
      {{MODE_BATTLE, 2, 4}, {}, 0},
  };
  for (const auto& c : cases) {
    ff::inChild(ff::describe(c.at), [&] {
      // The unlock array is cleared so that only what this level records is seen.
      for (int& u : arrUnlockEnemy) u = 0;
      ff::enterLevel(c.at);
      auto check = [&] {
        // Each of the 24 entries must hold the mark of its kind if the case lists it, and 0
        // otherwise.
        for (int i = 0; i < 24; ++i) {
          int want = 0;
          for (auto [entry, kind] : c.entries)
            if (entry == i) want = unlockMarkOfCode(kind);
          EXPECT_EQ(arrUnlockEnemy[i], want) << "entry " << i;
        }
        // Only the preview boars of the shown kind are flagged as new.
        for (auto e : enemyAnimPreview_List) EXPECT_EQ(e->isTipeBaru, e->tipe == c.shown ? 1 : 0) << e->tipe;
      };
      check();
      // A level with no new kind has nothing to print or save.
      if (c.shown == 0) return;
      EXPECT_TRUE(hl::printedLine("ENCOUNTERED:" + txtFromInt(c.shown)));
      const std::string profile =
          h.readFile(h.savePath() + currProfileName + "/" + currProfileName + ".player");
      EXPECT_NE(profile.find(txtFromInt(unlockMarkOfCode(c.shown))), std::string::npos) << "the profile is written";

      // Every set-up records it again.
      for (int& u : arrUnlockEnemy) u = 0;
      enemyAnimPreview_List.clear();
      for (int& s : arrPreviewSlot) s = 0;
      setupPreviewEnemies();
      check();
    });
  }

  // The new kind's name shows above it during the pan.
  ff::enterLevel({MODE_BATTLE, 1, 6});
  ASSERT_TRUE(h.step(2));
  bool named = false;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Text && d.text == "Spear Boar ") named = true;
  EXPECT_TRUE(named);
}
