// The final level's boss: its ship and bar, its timeline, its flights and
// death, and a blank ship on every other level.
#include <gtest/gtest.h>

#include <string>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/boss_boar.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/disturbers.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Six blocks: DIAM, ATAS, TENGAH, BAWAH, PERINTAH, SEMBUNYI.
std::string timeline(const std::string blocks[6]) {
  const char* labels[] = {"DIAM", "ATAS", "TENGAH", "BAWAH", "PERINTAH", "SEMBUNYI"};
  std::string s;
  for (int a = 0; a < 6; ++a) s += std::string(labels[a]) + "\n" + blocks[a] + "\n-\n";
  return s;
}

const std::string kNoActions[6] = {"0\n", "0\n", "0\n", "0\n", "0\n", "0\n"};

void bossLevel(Harness& h, const std::string& file, int mode = MODE_BATTLE) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  h.writeFile("setting/musuh_wave/boss_5.10.txt", file);
  ff::enterLevel({mode, 5, 10});
  ff::startFight();
}

// The boss, come in and seen its clock.
TEnemyAnim& boss() {
  TEnemyAnim* b = bossBoar();
  EXPECT_NE(b, nullptr);
  b->isDraw = 1;
  b->currWaktuGame = waktuGame;
  return *b;
}

// The boss's frame at level second t.
void frameAt(TEnemyAnim& b, int t) {
  waktuGame = lamaGame - static_cast<float>(t);
  b.update();
}

int printedCount(const std::string& line) {
  int n = 0;
  for (const auto& l : hl::printed()) n += l == line;
  return n;
}

}  // namespace

TEST(BossShip, GenerateLaysTheShipAndBarOut) {
  Harness h;
  bossLevel(h, timeline(kNoActions));
  const TShipEnemyBoss& s = shipEnemyBoss;
  TEnemyAnim* b = bossBoar();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(s.isDraw, 1);
  EXPECT_EQ(s.isPlayAnimGameOver, 0);
  EXPECT_FLOAT_EQ(s.xSails, xBGBattle + imgWidth(imageBGCurrent) + 168);
  EXPECT_FLOAT_EQ(s.yBody1, 78);
  EXPECT_FLOAT_EQ(s.yBody2, 81);
  EXPECT_FLOAT_EQ(s.yShadow, 413);
  EXPECT_FLOAT_EQ(s.xHead, s.xBody2 - imgWidth(assetSlotValue("animMusuh_25_Ship_Body_2")));
  EXPECT_FLOAT_EQ(s.xTimerAwal, b->x + 90);
  EXPECT_FLOAT_EQ(s.yTimerAwal, b->y - 50);
  EXPECT_FLOAT_EQ(s.xTimer, s.xTimerAwal + 1);
  EXPECT_FLOAT_EQ(s.yTimer, s.yTimerAwal - 3.5f);
  EXPECT_FLOAT_EQ(s.tickSkalaAwal, 1.0f / 600);
  EXPECT_EQ(s.isDrawBarHP, 0);
  EXPECT_EQ(s.barHPMunculTime, 90);
  EXPECT_TRUE(hl::printedLine("loadFileSettingActionBoss"));
}

TEST(BossTimeline, ActionsFireInOrderOnTheirSecond) {
  Harness h;
  const std::string blocks[6] = {"3\n10,8,12", "1\n5", "1\n5", "0\n", "0\n", "1\n99999"};
  bossLevel(h, timeline(blocks));
  TEnemyAnim& b = boss();
  b.state = 0;
  frameAt(b, 5);
  EXPECT_TRUE(hl::printedLine("ATAS:"));
  EXPECT_TRUE(hl::printedLine("TENGAH:"));
  // TENGAH came last: the target is the fighting place.
  EXPECT_EQ(b.Boss_xTujuan, arrColX[11] - 10);
  EXPECT_EQ(b.Boss_yTujuan, arrRowY[2] + 100);
  for (int t = 6; t <= 20; ++t) frameAt(b, t);
  // 10 fired; 8 then never comes, and it holds the 12 back.
  EXPECT_EQ(printedCount("DIAM:"), 1);
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[0], 1);
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[5], 0) << "a time past the level never fires";
}

TEST(BossTimeline, CountsAreBoundedAndMissingTimesReadZero) {
  Harness h;
  std::string many = "25\n";
  for (int i = 1; i <= 25; ++i) many += std::to_string(i) + (i < 25 ? "," : "");
  const std::string blocks[6] = {many, "3\n4", "-7\n1", "0\n", "0\n", "0\n"};
  bossLevel(h, timeline(blocks));
  TEnemyAnim& b = boss();
  EXPECT_EQ(b.Boss_TotalWaktuAction[0], 20);
  EXPECT_EQ(b.Boss_WaktuActionDiam[19], 20);
  EXPECT_EQ(b.Boss_TotalWaktuAction[1], 3);
  EXPECT_EQ(b.Boss_WaktuActionAtas[0], 4);
  EXPECT_EQ(b.Boss_WaktuActionAtas[1], 0);
  EXPECT_EQ(b.Boss_TotalWaktuAction[2], 0);
  // Restored past its count, an action does nothing more.
  b.Boss_CurrNoWaktuAction[0] = 20;
  frameAt(b, 20);
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[0], 20);
}

TEST(BossFlight, AtasFliesUpAndComesDownToStand) {
  Harness h;
  const std::string blocks[6] = {"0\n", "1\n3", "0\n", "0\n", "0\n", "1\n9"};
  bossLevel(h, timeline(blocks));
  TEnemyAnim& b = boss();

  b.state = 0;
  b.x = static_cast<float>(arrColX[10]);
  b.y = static_cast<float>(arrRowY[3]);
  frameAt(b, 3);
  EXPECT_EQ(b.state, 2);
  const float x0 = b.x;
  int frames = 0;
  while (b.state == 2 && frames++ < 200) frameAt(b, 3);
  EXPECT_EQ(b.state, 1);
  float y0 = b.y;
  frameAt(b, 3);
  EXPECT_FLOAT_EQ(y0 - b.y, 6.0f) << "6 pixels a frame";
  while (b.state == 1 && frames++ < 400) frameAt(b, 3);
  EXPECT_EQ(b.state, 3);
  EXPECT_FLOAT_EQ(b.y, static_cast<float>(arrRowY[1] + 80));
  EXPECT_FLOAT_EQ(b.x, x0);
  EXPECT_EQ(b.Boss_xTujuan, -1);
  while (b.state == 3 && frames++ < 600) frameAt(b, 3);
  EXPECT_EQ(b.state, 0);
  EXPECT_EQ(b.stateact, ENEMY_ACT_RESTING);

  // SEMBUNYI: into the smoke toward the hiding place, the bar hidden at once.
  shipEnemyBoss.barHPBossMuncul(1);
  frameAt(b, 9);
  EXPECT_EQ(b.state, 26);
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 0);
  EXPECT_EQ(b.Boss_xTujuan, arrColX[13] + 180);
  EXPECT_EQ(b.Boss_yTujuan, arrRowY[2] - 15);
  while (b.Boss_xTujuan != -1 && frames++ < 1200) frameAt(b, 9);
  EXPECT_EQ(b.state, 26) << "the hiding place keeps it in the smoke";
}

TEST(BossCommand, TheCloudComesWithEveryThirdCommandFromTheSecond) {
  Harness h;
  std::string eleven = "11\n";
  for (int i = 1; i <= 11; ++i) eleven += std::to_string(i * 2) + (i < 11 ? "," : "");
  const std::string blocks[6] = {"0\n", "0\n", "0\n", "0\n", eleven, "0\n"};
  bossLevel(h, timeline(blocks));
  TEnemyAnim& b = boss();
  b.state = 0;
  disturberRequests.clear();
  std::vector<int> cloudAt;
  for (int t = 1; t <= 24; ++t) {
    for (int f = 0; f < 40; ++f) {
      size_t before = disturberRequests.size();
      frameAt(b, t);
      if (disturberRequests.size() != before) {
        cloudAt.push_back(b.Boss_CurrNoWaktuAction[4]);
        EXPECT_EQ(static_cast<int>(b.currFrame), 12);
        const DisturberRequest& r = disturberRequests.back();
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.kind, 5002);
        EXPECT_EQ(r.variant, 0);
        EXPECT_EQ(r.count, 1);
      }
    }
  }
  EXPECT_EQ(cloudAt, (std::vector<int>{2, 5, 8, 11}));
}

TEST(BossDeath, DiesAtTheFightingPlaceAndWinsTheLevel) {
  Harness h;
  bossLevel(h, timeline(kNoActions));
  TEnemyAnim& b = boss();
  b.state = 26;
  b.x = static_cast<float>(arrColX[13] + 180);
  shipEnemyBoss.barHPBossMuncul(1);
  b.hp = 0;
  frameAt(b, 1);
  EXPECT_EQ(b.state, 7);
  EXPECT_FLOAT_EQ(b.x, static_cast<float>(arrColX[11] - 10));
  EXPECT_FLOAT_EQ(b.y, static_cast<float>(arrRowY[2] + 100));
  EXPECT_EQ(sndChannelSound(b.sfxkanal1), assetSlotValue("pigDie"));
  int frames = 0;
  while (b.currFrame < b.maxFrame - 1 && frames++ < 200) frameAt(b, 1);
  frameAt(b, 1);
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 0);
  EXPECT_FLOAT_EQ(b.currFrame, b.maxFrame - 1) << "stays on its last dead picture";
}

TEST(BossShip, AnotherLevelGetsABlankShip) {
  Harness h;
  bossLevel(h, timeline(kNoActions));
  shipEnemyBoss.isPlayAnimGameOver = 1;
  shipEnemyBoss.stepAnimGameOver = 5;
  ff::enterLevel({MODE_NIGHTMARE, 1, 2});
  EXPECT_EQ(shipEnemyBoss.isDraw, 0);
  EXPECT_EQ(shipEnemyBoss.isPlayAnimGameOver, 0);
  EXPECT_EQ(shipEnemyBoss.stepAnimGameOver, 0);
}
