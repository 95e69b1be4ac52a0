// Losing a level on the real loop: the lose sequence, the pan to the
// farmhouse with its thrown animals and the black cover, the time-out's
// panel over the still field, and the retry and main-menu buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/game_over.h"
#include "battle/plants/bag_trap.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/place_marker.h"
#include "app/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;
using ff::LevelAt;

namespace {

// Passes from a loss to its panel: the pan, and the boars that broke
// through walking the farm's width (a field's) at their own pace.
constexpr int kLossPasses = 12000;

int printedCount(const std::string& line) {
  const auto& p = hl::printed();
  return static_cast<int>(std::count(p.begin(), p.end(), line));
}

// A boar of the fixture; `through` marks it as one that reached the farmhouse.
std::shared_ptr<TEnemyAnim> loseBoar(int row, int kind, bool through) {
  auto e = TEnemyAnim::GenerateEnemy(row, kind, 0, 0, 0, 0);
  e->image = imageGridMarker;
  e->x = 10;
  e->y = 300;
  if (through) e->delayFrozenTimeTomato = FARMHOUSE_MARKER;
  return e;
}

// A fight with boars still to come, so it is not won by an empty field.
void loseFight(const LevelAt& at) {
  ff::enterLevel(at);
  ff::startFight();
  totalEnemyLeft = 5;
}

std::shared_ptr<TBtnPanelGameOver> overButton(int tipe) {
  for (auto b : btnPanelGameOver_List)
    if (b->tipe == tipe) return b;
  return nullptr;
}


}  // namespace

// Two boars through in one frame start one loss; only they stay, placed at
// the farm, and nothing they leave behind counts as a kill.
TEST(LoseSequence, OnePerLossKeepingOnlyTheBoarsThatBrokeThrough) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  loseFight({MODE_BATTLE, 2, 4});
  ASSERT_TRUE(h.step());
  enemyAnim_List.clear();
  auto walker = loseBoar(3, 326, true);
  loseBoar(1, 311, false);
  auto plain = loseBoar(4, 311, true);
  loseBoar(5, 312, false);
  totalEnemyKilled = 4;
  startLoseSequence();
  startLoseSequence();
  EXPECT_EQ(printedCount("INIT BG HITAM"), 1);
  EXPECT_EQ(isBattleStop, 1);
  ASSERT_EQ(enemyAnim_List.count(), 2);
  for (auto e : enemyAnim_List) EXPECT_EQ(e->delayFrozenTimeTomato, FARMHOUSE_MARKER);
  EXPECT_EQ(totalEnemyKilled, 4);
  EXPECT_FLOAT_EQ(walker->x, static_cast<float>(arrColX[0] + 40));
  EXPECT_FLOAT_EQ(walker->y, static_cast<float>(arrRowY[2] + 90));
  EXPECT_FLOAT_EQ(plain->x, 10.0f);
  EXPECT_FLOAT_EQ(plain->y, static_cast<float>(arrRowY[2] + 90));
  ASSERT_NE(bgmGameover, 0);
  EXPECT_EQ(sndChannelSound(bgmChannel), bgmGameover);
}

// The whole loss on the real loop: a real boar walks past the farmhouse,
// starts the loss, walks off during the pan, and the animals and then the
// panel follow with nothing done by hand.
TEST(LoseSequence, ABoarWalkingThroughEndsInThePanel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight({MODE_BATTLE, 2, 4});
  totalEnemyLeft = 5;   // more to come: not a win
  auto boar = ff::walker(2, 311, xBGBattle - 30);
  boar->hp = boar->maxhp = 1000;
  ASSERT_GE(h.runUntil([] { return isBattleStop == 1; }, 200), 0);
  EXPECT_EQ(boar->delayFrozenTimeTomato, FARMHOUSE_MARKER);
  // The boar walks on across the farm, as wide as the field, to its far
  // side before the animals fly.
  const int passes = h.runUntil([] { return bgPanelGameOver.isMuncul == 1; }, kLossPasses);
  ASSERT_GE(passes, 0);
  RecordProperty("passes", passes);
  EXPECT_EQ(printedCount("INIT BG HITAM"), 1);
  EXPECT_TRUE(enemyAnim_List.empty());
  EXPECT_EQ(gameOverEnt_List.count(), 6);
}

// Each thrown animal lands and stays where it came down, animating on, for
// as long as the panel is up.
TEST(LoseSequence, LandedAnimalsStayWhereTheyLandAndAnimateOn) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight({MODE_BATTLE, 2, 4});
  totalEnemyLeft = 5;
  auto boar = ff::walker(2, 311, xBGBattle - 30);
  boar->hp = boar->maxhp = 1000;
  ASSERT_GE(h.runUntil([] { return bgPanelGameOver.isMuncul == 1; }, kLossPasses), 0);
  struct Seen {
    float x, y;
    std::set<int> frames;
  };
  auto animalDraws = [] {
    std::vector<hl::DrawRecord> out;
    for (const auto& d : hl::lastFlipped())
      if (d.kind == hl::Draw::Image && (d.image == imageAnimSheep_GO || d.image == imageAnimChicken_GO))
        out.push_back(d);
    return out;
  };
  ASSERT_TRUE(h.step());
  const auto landed = animalDraws();
  ASSERT_EQ(landed.size(), 6u);
  std::vector<Seen> seen;
  for (const auto& d : landed) seen.push_back({d.x, d.y, {d.frame}});
  const float bottom = static_cast<float>(imgHeight(imageBGCurrent));
  for (int n = 0; n < 120; ++n) {
    ASSERT_TRUE(h.step());
    const auto now = animalDraws();
    ASSERT_EQ(now.size(), 6u) << "frame " << n;
    for (size_t i = 0; i < now.size(); ++i) {
      EXPECT_FLOAT_EQ(now[i].x, seen[i].x) << "animal " << i + 1 << ", frame " << n;
      EXPECT_FLOAT_EQ(now[i].y, seen[i].y) << "animal " << i + 1 << ", frame " << n;
      seen[i].frames.insert(now[i].frame);
    }
  }
  int i = 0;
  for (auto a : gameOverEnt_List) {
    EXPECT_LT(seen[i].y, bottom) << "animal " << i + 1 << " on the screen";
    EXPECT_LE(seen[i].y, a->yTujuan + 10.0f + 2.0f * 40.0f) << "animal " << i + 1 << " by its landing height";
    EXPECT_GT(seen[i].frames.size(), 20u) << "animal " << i + 1 << " animates";
    ++i;
  }
}

// A weapon taken in hand as the level is lost does not follow the pointer
// over the game-over panel: the hand is emptied as the loss starts.
TEST(LoseSequence, TheHandIsEmptiedWhenTheLossStarts) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ff::emptyFight({MODE_BATTLE, 2, 4});
  totalEnemyLeft = 5;
  moneyLevel = 500;
  // The bag the weapon-choice panel would have given.
  auto bag = TBagTrap::Generate(511, 1);
  ASSERT_TRUE(bag);
  ASSERT_GE(h.runUntil([&] { return bag->isAvaiable == 1; }, 19 * 30), 0);
  hl::clickAt(hl::frame() + 1, static_cast<int>(bag->x), static_cast<int>(bag->y));
  ASSERT_TRUE(h.step(2));
  ASSERT_EQ(farmerAnim.tipeBag, bag->tipe);
  const int carried = cursorObjek.image;
  ASSERT_NE(carried, 0);
  ASSERT_EQ(cursorObjek.isDraw, 1);
  auto boar = ff::walker(2, 311, xBGBattle - 30);
  boar->hp = boar->maxhp = 1000;
  ASSERT_GE(h.runUntil([] { return isBattleStop == 1; }, 200), 0);
  EXPECT_EQ(farmerAnim.tipeBag, 0);
  ASSERT_GE(h.runUntil([] { return bgPanelGameOver.isMuncul == 1; }, kLossPasses), 0);
  hl::mouseMoveAt(hl::frame() + 1, static_cast<int>(bgPanelGameOver.x), static_cast<int>(bgPanelGameOver.y));
  ASSERT_TRUE(h.step(3));
  for (const auto& d : hl::lastFlipped())
    EXPECT_FALSE(d.kind == hl::Draw::Image && d.image == carried) << "the weapon drawn at " << d.x << ", " << d.y;
}

// The Invisible Boar that broke through is shown whole, and stays so while
// the camera pans to the farmhouse.
TEST(LoseSequence, AnInvisibleBoarThroughIsShownWhole) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  loseFight({MODE_BATTLE, 2, 4});
  ASSERT_TRUE(h.step());
  enemyAnim_List.clear();
  auto ghost = loseBoar(3, 392, true);
  ghost->transparanLevel = 0.0f;
  ghost->delayTransparanCounter = 100;
  startLoseSequence();
  EXPECT_FLOAT_EQ(ghost->transparanLevel, 1.0f);
  EXPECT_FLOAT_EQ(ghost->y, static_cast<float>(arrRowY[2] + 90));
  for (int i = 0; i < 10 && enemyAnim_List.contains(ghost.get()); ++i) {
    ASSERT_TRUE(h.step());
    EXPECT_FLOAT_EQ(ghost->transparanLevel, 1.0f) << i;
  }
}

// A level won with boars still walking is not lost by one of them passing.
TEST(LoseSequence, AWonLevelIsNotLost) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  loseFight({MODE_BATTLE, 2, 4});
  enemyAnim_List.clear();
  totalEnemyLeft = 0;
  ASSERT_GE(h.runUntil(isLevelWon, 5), 0);
  totalEnemyLeft = 5;
  loseBoar(2, 311, true);
  startLoseSequence();
  EXPECT_EQ(isBattleStop, 0);
  EXPECT_EQ(printedCount("INIT BG HITAM"), 0);
  EXPECT_EQ(enemyAnim_List.count(), 1);
}

// The pan: half a second's pause, 5 px a frame until the field's x reaches
// its own width and the farm (the field's left part) fills the screen from
// its left edge, 30 frames held; the
// cover fades in 50 frames; once the boars are gone the animals fly in three
// pairs 18 frames apart and land, and 18 frames after the last lands the
// panel shows.
TEST(LoseSequence, PanAnimalsAndPanelKeepTheirPace) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  loseFight({MODE_BATTLE, 2, 4});
  ASSERT_TRUE(h.step());
  enemyAnim_List.clear();
  loseBoar(2, 311, true);
  startLoseSequence();
  ASSERT_EQ(gameOverFrameKind(), GameOverFrame::Pan);

  const float limit = static_cast<float>(imgWidth(imageBGCurrent));
  const float offset = static_cast<float>(wideOffsetX());
  ASSERT_GE(imgWidth(imageBGLeft), gfxScreenWidth() - wideOffsetX()) << "the farm fills what the pan shows";
  ASSERT_GT(limit, offset) << "the narrow layout's pan runs some way";
  long long t0 = hl::now();
  ASSERT_TRUE(h.step());
  EXPECT_EQ(hl::now() - t0, 55 + 500);
  int frames = 1, panned = -1, held = 0;
  while (cameraPanPhase == 0) {
    if (panned < 0 && xBGBattle >= limit) panned = frames;
    if (panned >= 0) {
      EXPECT_FLOAT_EQ(xBGBattle, limit);
      EXPECT_FLOAT_EQ(xBGBattleLeft, 0.0f) << "the farm at the left edge";
    }
    ASSERT_TRUE(h.step());
    ++frames;
    if (panned >= 0) ++held;
    if (frames == 50) {
      EXPECT_EQ(bgPanelGameOver.isDrawBGHitam, 1);
      EXPECT_GT(bgPanelGameOver.fadeBGHitam, 0.0f);
      EXPECT_LT(bgPanelGameOver.fadeBGHitam, 1e-6f);   // 3.9e-7 in single precision
    }
    if (frames == 51) {
      EXPECT_LE(bgPanelGameOver.fadeBGHitam, 0.0f);
      EXPECT_EQ(bgPanelGameOver.isDrawBGHitam, 0);
    }
    ASSERT_LT(frames, 1000);
  }
  EXPECT_EQ(panned, static_cast<int>(std::ceil((limit - offset) / 5.0f)));
  EXPECT_EQ(held, 30);
  EXPECT_TRUE(gameOverEnt_List.first()->delayAnimCounter == -1);

  // The boars walk off the left edge (their own update will remove them).
  ASSERT_TRUE(h.step(3));
  EXPECT_EQ(gameOverEnt_List.first()->delayAnimCounter, -1) << "started with a boar on the field";
  enemyAnim_List.clear();
  ASSERT_TRUE(h.step());
  const int start = hl::frame();   // the countdowns start at the end of this frame
  std::vector<int> shown(6, -1), rest(6, -1);
  int panelAt = -1;
  while (panelAt < 0) {
    ASSERT_TRUE(h.step());
    int i = 0;
    for (auto a : gameOverEnt_List) {
      if (shown[i] < 0 && a->isDraw == 1) shown[i] = hl::frame();
      if (rest[i] < 0 && a->isRest == 1) rest[i] = hl::frame();
      ++i;
    }
    if (bgPanelGameOver.isMuncul == 1) panelAt = hl::frame();
    ASSERT_LT(hl::frame() - start, 300);
  }
  const int wantShown[] = {0, 0, 18, 18, 36, 36};
  const int wantRest[] = {16, 16, 20, 16, 17, 19};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(shown[i] - (start + 1), wantShown[i]) << "animal " << i + 1;
    EXPECT_EQ(rest[i] - shown[i] + 1, wantRest[i]) << "animal " << i + 1;
  }
  const int lastRest = *std::max_element(rest.begin(), rest.end());
  EXPECT_EQ(panelAt - lastRest + 1, 18);   // the 18th frame counting the landing one
  EXPECT_EQ(isPaused, 1);
  bool drawn = false;
  for (const auto& d : hl::lastFlipped())
    if (d.kind == hl::Draw::Image && d.image == imagePanelGameOver_BG) drawn = true;
  EXPECT_TRUE(drawn);
}

namespace {

// A loss on story 1-4 in the chosen layout, its sequence started.
void startLossIn(Harness& h, bool wide) {
  if (wide) {
    hl::setDesktop(1920, 1080);
    hl::setModes({{1360, 768}});
  }
  ff::toMainMenuWithProfile(h);
  ASSERT_EQ(isWideScreen, wide ? 1 : 0);
  loseFight({MODE_BATTLE, 1, 4});
  ASSERT_TRUE(h.step());
  enemyAnim_List.clear();
  loseBoar(2, 311, true);
  startLoseSequence();
}

// How many of the last frame's draws of the given pictures cover each
// column of the screen.
std::vector<int> columnCover(const std::vector<int>& images) {
  const int screenW = gfxScreenWidth();
  std::vector<int> cover(static_cast<size_t>(screenW), 0);
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (std::find(images.begin(), images.end(), d.image) == images.end()) continue;
    EXPECT_GE(imgHeight(d.image), gfxScreenHeight());
    const int left = static_cast<int>(d.x - imgHandleX(d.image));
    const int from = std::max(0, left);
    const int to = std::min(screenW, left + imgWidth(d.image));
    for (int x = from; x < to; ++x) ++cover[static_cast<size_t>(x)];
  }
  return cover;
}

// The scene the pan ends on fills the screen in either layout: the field,
// its left part (the farmhouse) and, in the wide layout, its right part
// leave no column of the screen uncovered.
void checkPanFillsTheScreen(bool wide) {
  Harness h;
  ASSERT_NO_FATAL_FAILURE(startLossIn(h, wide));
  ASSERT_GE(h.runUntil([] { return cameraPanPhase == 1; }, 400), 0);
  ASSERT_TRUE(h.step());
  const auto cover = columnCover({imageBGCurrent, imageBGLeft, imageBGRight});
  const auto gap = std::find(cover.begin(), cover.end(), 0);
  EXPECT_EQ(gap, cover.end()) << "column " << (gap - cover.begin()) << " shows nothing";
}

// The black cover lies once over every column while it fades: a column
// covered twice would stand darker than its neighbours, one left out would
// show the scene at full light.
void checkCoverLiesOnceEverywhere(bool wide) {
  Harness h;
  ASSERT_NO_FATAL_FAILURE(startLossIn(h, wide));
  ASSERT_TRUE(h.step());
  ASSERT_EQ(bgPanelGameOver.isDrawBGHitam, 1);
  const auto cover = columnCover({imageBGHitam});
  for (size_t x = 0; x < cover.size(); ++x)
    if (cover[x] != 1) {
      ADD_FAILURE() << "column " << x << " is covered " << cover[x] << " times";
      break;
    }
  // Its picture is also the first loading screen's night scene: as a cover
  // it is black, whatever that scene shows, and leaves no tint behind.
  bool after = false;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (d.image == imageBGHitam) {
      EXPECT_EQ(d.r + d.g + d.b, 0) << "cover drawn in " << d.r << "," << d.g << "," << d.b;
      after = true;
    } else if (after) {
      EXPECT_EQ(d.r + d.g + d.b, 3 * 255) << d.path << " drawn tinted after the cover";
    }
  }
}

}  // namespace

TEST(LoseSequence, ThePanEndsOnAFullNarrowScreen) { checkPanFillsTheScreen(false); }
TEST(LoseSequence, ThePanEndsOnAFullWideScreen) { checkPanFillsTheScreen(true); }
TEST(LoseSequence, TheBlackCoverLiesOnceOverTheNarrowScreen) { checkCoverLiesOnceEverywhere(false); }
TEST(LoseSequence, TheBlackCoverLiesOnceOverTheWideScreen) { checkCoverLiesOnceEverywhere(true); }

// A harvest level that runs out of time shows the panel at once over the
// field, without the pan or the black cover.
TEST(LoseSequence, TimeOutShowsThePanelOverTheStillField) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  loseFight({MODE_HARVEST, 1, 1});
  waktuGame = 0;
  ASSERT_GE(h.runUntil([] { return isBattleStop == 1; }, 40), 0);
  EXPECT_EQ(gameOverFrameKind(), GameOverFrame::NoPan);
  EXPECT_EQ(bgPanelGameOver.isMuncul, 1);
  const float x = xBGBattle;
  ASSERT_TRUE(h.step(10));
  EXPECT_FLOAT_EQ(xBGBattle, x);
  EXPECT_EQ(printedCount("INIT BG HITAM"), 0);
  bool panel = false, field = false;
  for (const auto& d : hl::lastFlipped()) {
    if (d.kind != hl::Draw::Image) continue;
    if (d.image == imagePanelGameOver_BG) panel = true;
    if (d.image == imageBGCurrent) field = true;
  }
  EXPECT_TRUE(panel);
  EXPECT_TRUE(field);
}

// Retry starts a card again from its first level (unlimited from 1-1), the
// story at the level lost; the main menu saves the profile without a level
// to continue.
TEST(GameOverPanel, RetryAndMainMenu) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  struct Case {
    LevelAt at;
    int season, level;
  } cases[] = {
      {{MODE_NIGHTMARE, 2, 3}, 2, 1}, {{MODE_HARVEST, 1, 3}, 1, 1}, {{MODE_DEFENSE, 3, 2}, 3, 1},
      {{MODE_BOARMANIA, 1, 2}, 1, 1}, {{MODE_UNLIMITED, 1, 12}, 1, 1}, {{MODE_BATTLE, 2, 4}, 2, 4},
  };
  auto lost = [&](const LevelAt& at) {
    loseFight(at);
    isBattleStop = 1;
    bgPanelGameOver.kontrolPanel(1);
  };
  auto clickOn = [&](int tipe) {
    auto b = overButton(tipe);
    hl::pressAt(hl::frame() + 1, b->x, b->y);
    ASSERT_TRUE(h.step(2));
  };
  for (const auto& c : cases) {
    ff::inChild("retry " + ff::describe(c.at), [&] {
      lost(c.at);
      clickOn(1);
      EXPECT_EQ(currLevelName, LEV_UTAMA);
      EXPECT_EQ(bgPanelGameOver.isMuncul, 0);
      EXPECT_EQ(isBattlePrepare, 1) << "restarted";
      EXPECT_EQ(currLevel, c.season);
      EXPECT_EQ(currSublevel, c.level);
      if (c.at.mode == MODE_NIGHTMARE) {
        EXPECT_EQ(ff::testerProfileField(h, 3, 2), "1");
      }
    });
  }
  ff::inChild("main menu", [&] {
    lost({MODE_BATTLE, 2, 4});
    isLoadLevel = 1;
    clickOn(2);
    EXPECT_EQ(currLevelName, LEV_LOADING);
    EXPECT_EQ(isLoadLevel, 0);
    EXPECT_EQ(ff::testerProfileField(h, 12, 1), "0");
    EXPECT_EQ(ff::testerProfileField(h, 2, 1), "4");
  });
}
