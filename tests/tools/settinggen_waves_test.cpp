// The generated waves: two boars of one row come far enough apart that the
// earlier one has walked clear of the later one's picture, in the level data
// and on the real loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/level_fixture.h"
#include "persist/level_design.h"
#include "platform/fs.h"
#include "platform/img.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "support/harness.h"
#include "support/level_entry.h"

namespace {

std::vector<std::string> builtLines(const std::string& gamePath) {   // "./setting/x"
  return fsReadLines(std::string(FF_GAME_DIR) + gamePath.substr(1));
}

// A walker steps its speed on 18 of the 35 frames of its walk cycle, and the
// level clock counts 19 frames a game second (the walk below holds them to
// it); the widest walker's body in the stand-in art is 133 px (Musuh 21's).
constexpr float kWidestBody = 133.0f;
float walkedPerSecond(const std::string& boarName) {
  float speed = txtToFloat(builtLines("./setting/musuh/" + boarName + ".txt").at(5));
  return speed * 18.0f / 35.0f * 19.0f;
}

struct Case {
  const char* what;
  LevelFileContext c;
};
LevelFileContext at(int mode, int season, int level) {
  LevelFileContext c;
  c.gameMode = mode;
  c.season = season;
  c.level = level;
  c.moreBattle = MODE_MORE_BATTLE_1;
  return c;
}
// An extra or special game (the loaders' season and level of each).
LevelFileContext extra(int mode, int game) {
  const bool isExtra = mode == MODE_EXTRAGAMES;
  LevelFileContext c = at(mode, isExtra ? 2 : 1, isExtra ? 3 : 1);
  (isExtra ? c.modeExtra : c.modeSpecial) = gamerules::gameCode(mode, game);
  return c;
}

}  // namespace

// Levels whose time holds every boar so spaced: the story's two-row and
// four-row openings, a level of each season's pace, the side modes' own
// boars (extra game 3's fast ones), the catapult cards.
TEST(SettinggenWaves, BoarsOfARowComeWhenTheOneBeforeHasWalkedClear) {
  const Case cases[] = {
      {"story 1-2", at(MODE_BATTLE, 1, 2)},          {"story 1-3", at(MODE_BATTLE, 1, 3)},
      {"story 1-10", at(MODE_BATTLE, 1, 10)},        {"story 2-5", at(MODE_BATTLE, 2, 5)},
      {"story 3-6", at(MODE_BATTLE, 3, 6)},          {"story 4-8", at(MODE_BATTLE, 4, 8)},
      {"more battle 2-3", at(MODE_MORE_BATTLE, 2, 3)}, {"nightmare 1-5", at(MODE_NIGHTMARE, 1, 5)},
      {"defense 2-4", at(MODE_DEFENSE, 2, 4)},       {"catapult 1", at(MODE_CATAPULT, 1, 1)},
      {"catapult 5", at(MODE_CATAPULT, 5, 1)},       {"extra 3", extra(MODE_EXTRAGAMES, 3)},
      {"extra 9", extra(MODE_EXTRAGAMES, 9)},        {"special 4", extra(MODE_SPECIALGAMES, 4)},
      {"special 8", extra(MODE_SPECIALGAMES, 8)},
  };
  for (const Case& k : cases)
    for (int variant = 1; variant <= 2; ++variant) {
      LevelFileContext c = k.c;
      c.variant = variant;
      const std::string path = levelFilePath(LevelFileKind::MusuhWave, c);
      ASSERT_FALSE(path.empty()) << k.what;
      std::map<int, std::vector<WaveBoarRecord>> byRow;
      for (const auto& b : parseWaveBoars(builtLines(path))) byRow[b.row].push_back(b);
      ASSERT_FALSE(byRow.empty()) << path;
      for (auto& [row, boars] : byRow) {
        std::stable_sort(boars.begin(), boars.end(),
                         [](const auto& a, const auto& b) { return a.appearTime < b.appearTime; });
        for (size_t i = 1; i < boars.size(); ++i) {
          const auto& ahead = boars[i - 1];
          float walked = walkedPerSecond(ahead.boarName) * static_cast<float>(boars[i].appearTime - ahead.appearTime);
          EXPECT_GE(walked, kWidestBody) << path << " row " << row << ": " << boars[i].boarName << " at second "
                                          << boars[i].appearTime << " behind " << ahead.boarName << " at second "
                                          << ahead.appearTime;
        }
      }
    }
}

// The tour's first fight, both wave variants, on the real loop: while its
// boars walk in, no two of one row have pictures that overlap.
TEST(SettinggenWaves, StoryOneTwoBoarsWalkInApart) {
  ff::Harness h;
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  for (const char* variant : {"1", "2"})
    ff::inChild(std::string("variant ") + variant, [&] {
      h.writeFile("setting/musuh_wave/pilihan_wave.txt", std::string(variant) + "\n");
      ff::enterLevel({MODE_BATTLE, 1, 2});
      ff::startFight();
      const int boars = enemyAnim_List.count();
      ASSERT_GE(boars, 4);
      int closest = 1 << 20;
      for (int pass = 0; pass < 120 * 19; ++pass) {
        ASSERT_TRUE(h.step());
        std::vector<std::shared_ptr<TEnemyAnim>> walking;
        for (auto e : enemyAnim_List)
          if (e->isDraw == 1 && e->state >= 1 && e->state <= 3) walking.push_back(e);
        for (size_t i = 0; i < walking.size(); ++i)
          for (size_t j = i + 1; j < walking.size(); ++j) {
            const auto &a = *walking[i], &b = *walking[j];
            if (a.noBaris != b.noBaris) continue;
            float apart = std::fabs(a.x - b.x), clear = (imgWidth(a.image) + imgWidth(b.image)) / 2.0f;
            closest = std::min(closest, static_cast<int>(apart));
            EXPECT_GE(apart, clear) << "row " << a.noBaris << " pass " << pass;
          }
        int waiting = 0;
        for (auto e : enemyAnim_List) waiting += e->isDraw == 0 ? 1 : 0;
        if (waiting == 0) break;
      }
      for (auto e : enemyAnim_List) EXPECT_EQ(e->isDraw, 1) << "every boar came in";
      EXPECT_LT(closest, 1 << 20) << "two boars of one row walked together at some time";
    });
}
