// The final level's boss: its ship and bar, its timeline, its flights and
// death, and a blank ship on every other level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/boss_boar.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/disturbers.h"
#include "battle/control/level_timer.h"
#include "battle/level_fixture.h"
#include "battle/panels/game_over.h"
#include "battle/panels/statistics.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/weapon_shots.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/grid.h"
#include "app/main_loop.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace {

// Six blocks: DIAM, ATAS, TENGAH, BAWAH, PERINTAH, SEMBUNYI.
std::string bossFile(const std::string blocks[6]) {
  // The labels go out in this fixed order, so blocks[0] is DIAM and blocks[5] SEMBUNYI. Each block
  // is written as its label line, the block text, then a closing "-" line; for example, DIAM with
  // "3\n10,8,12" becomes "DIAM\n3\n10,8,12\n-\n".
  const char* labels[] = {"DIAM", "ATAS", "TENGAH", "BAWAH", "PERINTAH", "SEMBUNYI"};
  std::string s;
  for (int a = 0; a < 6; ++a) s += std::string(labels[a]) + "\n" + blocks[a] + "\n-\n";
  return s;
}

// Each block has a count of zero, so the boss has no timed actions and only its layout and default
// behaviour are exercised.
const std::string kBossNoActions[6] = {"0\n", "0\n", "0\n", "0\n", "0\n", "0\n"};

void enterBossLevel(Harness& h, const std::string& file, int mode = MODE_BATTLE) {
  ff::toMainMenuWithProfile(h);
  h.privateSetting();
  // The file is written before the level is entered, and its name matches the level entered next:
  // mode, 5, 10.
  h.writeFile("setting/musuh_wave/boss_5.10.txt", file);
  ff::enterLevel({mode, 5, 10});
  ff::startFight();
}

// The boss, come in and seen its clock.
TEnemyAnim& comeInBoss() {
  TEnemyAnim* b = bossBoar();
  // EXPECT is used here because gtest's ASSERT macros only work in functions returning void.
  EXPECT_NE(b, nullptr);
  // Marks the boss as drawn and stamps it with the current game time before the tests drive its
  // frames.
  b->isDraw = 1;
  b->currWaktuGame = waktuGame;
  return *b;
}

// The boss's frame at level second t.
void bossFrameAt(TEnemyAnim& b, int t) {
  // The clock counts down from lamaGame, so level second t is lamaGame - t. With lamaGame 300 and
  // t 5, waktuGame is 295.
  waktuGame = lamaGame - static_cast<float>(t);
  // Only the boss's update runs, not the main loop, so nothing else on the field moves between
  // these frames.
  b.update();
}

int linesPrinted(const std::string& line) {
  int n = 0;
  // Each exact match adds one, so a line printed twice counts as 2.
  for (const auto& l : hl::printed()) n += l == line;
  return n;
}

}  // namespace

TEST(BossShip, GenerateLaysTheShipAndBarOut) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  const TShipEnemyBoss& s = shipEnemyBoss;
  TEnemyAnim* b = bossBoar();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(s.isDraw, 1);
  EXPECT_EQ(s.isPlayAnimGameOver, 0);
  // The sails start 168 pixels past the right edge of the current background.
  EXPECT_FLOAT_EQ(s.xSails, xBGBattle + imgWidth(imageBGCurrent) + 168);
  EXPECT_FLOAT_EQ(s.yBody1, 78);
  EXPECT_FLOAT_EQ(s.yBody2, 81);
  EXPECT_FLOAT_EQ(s.yShadow, 413);
  // The head's x is one Body_2 image width to the left of body 2.
  EXPECT_FLOAT_EQ(s.xHead, s.xBody2 - imgWidth(assetSlotValue("animMusuh_25_Ship_Body_2")));
  EXPECT_FLOAT_EQ(s.xTimerAwal, b->x + 90);
  EXPECT_FLOAT_EQ(s.yTimerAwal, b->y - 50);
  EXPECT_FLOAT_EQ(s.xTimer, s.xTimerAwal + 1);
  EXPECT_FLOAT_EQ(s.yTimer, s.yTimerAwal - 3.5f);
  // One step of the bar per hit point of the boss as its file sets them.
  ASSERT_GT(b->maxhp, 0);
  // For example, maxhp 200 gives a step of 0.005 of the bar per hit point.
  EXPECT_FLOAT_EQ(s.tickSkalaAwal, 1.0f / static_cast<float>(b->maxhp));
  EXPECT_EQ(s.isDrawBarHP, 0);
  // The bar is hidden at first; 90 is the number of frames it stays up once shown.
  EXPECT_EQ(s.barHPMunculTime, 90);
  EXPECT_TRUE(hl::printedLine("loadFileSettingActionBoss"));
}

TEST(BossTimeline, ActionsFireInOrderOnTheirSecond) {
  Harness h;
  // DIAM has three times (10, 8, 12), ATAS and TENGAH both fire at 5, and SEMBUNYI sits at 99999.
  const std::string blocks[6] = {"3\n10,8,12", "1\n5", "1\n5", "0\n", "0\n", "1\n99999"};
  enterBossLevel(h, bossFile(blocks));
  TEnemyAnim& b = comeInBoss();
  b.state = 0;
  bossFrameAt(b, 5);
  EXPECT_TRUE(hl::printedLine("ATAS:"));
  EXPECT_TRUE(hl::printedLine("TENGAH:"));
  // TENGAH came last: the target is the fighting place.
  EXPECT_EQ(b.Boss_xTujuan, arrColX[11] - 10);
  EXPECT_EQ(b.Boss_yTujuan, arrRowY[2] + 100);
  for (int t = 6; t <= 20; ++t) bossFrameAt(b, t);
  // 10 fired; 8 then never comes, and it holds the 12 back.
  EXPECT_EQ(linesPrinted("DIAM:"), 1);
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[0], 1);
  // Index 5 is SEMBUNYI.
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[5], 0) << "a time past the level never fires";
}

TEST(BossTimeline, CountsAreBoundedAndMissingTimesReadZero) {
  Harness h;
  std::string many = "25\n";
  // This builds "25\n1,2,...,25", more times than the boss keeps.
  for (int i = 1; i <= 25; ++i) many += std::to_string(i) + (i < 25 ? "," : "");
  // ATAS claims three times but lists one, and TENGAH's count is negative.
  const std::string blocks[6] = {many, "3\n4", "-7\n1", "0\n", "0\n", "0\n"};
  enterBossLevel(h, bossFile(blocks));
  TEnemyAnim& b = comeInBoss();
  // The count is capped at 20, and the 20th stored time is 20.
  EXPECT_EQ(b.Boss_TotalWaktuAction[0], 20);
  EXPECT_EQ(b.Boss_WaktuActionDiam[19], 20);
  EXPECT_EQ(b.Boss_TotalWaktuAction[1], 3);
  EXPECT_EQ(b.Boss_WaktuActionAtas[0], 4);
  // Times the count claims but the list lacks read as 0.
  EXPECT_EQ(b.Boss_WaktuActionAtas[1], 0);
  // A negative count reads as no actions.
  EXPECT_EQ(b.Boss_TotalWaktuAction[2], 0);
  // Restored past its count, an action does nothing more.
  b.Boss_CurrNoWaktuAction[0] = 20;
  bossFrameAt(b, 20);
  EXPECT_EQ(b.Boss_CurrNoWaktuAction[0], 20);
}

TEST(BossFlight, AtasFliesUpAndComesDownToStand) {
  Harness h;
  const std::string blocks[6] = {"0\n", "1\n3", "0\n", "0\n", "0\n", "1\n9"};
  enterBossLevel(h, bossFile(blocks));
  TEnemyAnim& b = comeInBoss();

  b.state = 0;
  // Starting from column 10, row 3 gives the flight a known origin.
  b.x = static_cast<float>(arrColX[10]);
  b.y = static_cast<float>(arrRowY[3]);
  bossFrameAt(b, 3);
  EXPECT_EQ(b.state, 2);
  const float x0 = b.x;
  int frames = 0;
  while (b.state == 2 && frames++ < 200) bossFrameAt(b, 3);
  EXPECT_EQ(b.state, 1);
  float y0 = b.y;
  bossFrameAt(b, 3);
  // In state 1 the boss climbs, with y falling by 6 per frame.
  EXPECT_FLOAT_EQ(y0 - b.y, 6.0f) << "6 pixels a frame";
  while (b.state == 1 && frames++ < 400) bossFrameAt(b, 3);
  EXPECT_EQ(b.state, 3);
  // It lands at row 1 plus 80, at the x it had when state 2 ended, and a target x of -1 marks the
  // target as reached.
  EXPECT_FLOAT_EQ(b.y, static_cast<float>(arrRowY[1] + 80));
  EXPECT_FLOAT_EQ(b.x, x0);
  EXPECT_EQ(b.Boss_xTujuan, -1);
  while (b.state == 3 && frames++ < 600) bossFrameAt(b, 3);
  EXPECT_EQ(b.state, 0);
  EXPECT_EQ(b.stateact, ENEMY_ACT_RESTING);

  // SEMBUNYI: into the smoke toward the hiding place, the bar hidden at once.
  shipEnemyBoss.barHPBossMuncul(1);
  bossFrameAt(b, 9);
  EXPECT_EQ(b.state, 26);
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 0);
  EXPECT_EQ(b.Boss_xTujuan, arrColX[13] + 180);
  EXPECT_EQ(b.Boss_yTujuan, arrRowY[2] - 15);
  while (b.Boss_xTujuan != -1 && frames++ < 1200) bossFrameAt(b, 9);
  EXPECT_EQ(b.state, 26) << "the hiding place keeps it in the smoke";
}

TEST(BossCommand, TheCloudComesWithEveryThirdCommandFromTheSecond) {
  Harness h;
  std::string eleven = "11\n";
  // The eleven command times are 2, 4, ..., 22.
  for (int i = 1; i <= 11; ++i) eleven += std::to_string(i * 2) + (i < 11 ? "," : "");
  const std::string blocks[6] = {"0\n", "0\n", "0\n", "0\n", eleven, "0\n"};
  enterBossLevel(h, bossFile(blocks));
  TEnemyAnim& b = comeInBoss();
  b.state = 0;
  // The list is emptied so that only clouds added by the boss are counted.
  disturber_List.clear();
  std::vector<int> cloudAt;
  for (int t = 1; t <= 24; ++t) {
    // Forty frames per second of level time, all at the same clock value, give each command room
    // to play its animation.
    for (int f = 0; f < 40; ++f) {
      const int before = disturber_List.count();
      bossFrameAt(b, t);
      if (disturber_List.count() != before) {
        cloudAt.push_back(b.Boss_CurrNoWaktuAction[4]);
        // The cloud appears on frame 12 of the command animation.
        EXPECT_EQ(static_cast<int>(b.currFrame), 12);
        auto cloud = disturber_List.last();
        EXPECT_EQ(cloud->tipe, DISTURBER_CLOUD);
        EXPECT_EQ(cloud->noBaris, 0);
        EXPECT_EQ(cloud->noKolom, 0);
        EXPECT_FLOAT_EQ(cloud->delaySerangTime, 0.0f) << "at once";
        EXPECT_EQ(cloud->maxMuncul, 1);
      }
    }
  }
  // The index is read after it advances: clouds come with commands 2, 5, 8 and 11.
  EXPECT_EQ(cloudAt, (std::vector<int>{2, 5, 8, 11}));
}

TEST(BossDeath, DiesAtTheFightingPlaceAndWinsTheLevel) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  TEnemyAnim& b = comeInBoss();
  // The boss starts hidden in the smoke at the hiding place with its bar up, then its hit points
  // are set to zero.
  b.state = 26;
  b.x = static_cast<float>(arrColX[13] + 180);
  shipEnemyBoss.barHPBossMuncul(1);
  b.hp = 0;
  bossFrameAt(b, 1);
  EXPECT_EQ(b.state, 7);
  // Death state 7 moves it straight to the fighting place.
  EXPECT_FLOAT_EQ(b.x, static_cast<float>(arrColX[11] - 10));
  EXPECT_FLOAT_EQ(b.y, static_cast<float>(arrRowY[2] + 100));
  EXPECT_EQ(sndChannelSound(b.sfxkanal1), assetSlotValue("pigDie"));
  int frames = 0;
  while (b.currFrame < b.maxFrame - 1 && frames++ < 200) bossFrameAt(b, 1);
  bossFrameAt(b, 1);
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 0);
  EXPECT_FLOAT_EQ(b.currFrame, b.maxFrame - 1) << "stays on its last dead picture";
}

TEST(BossShip, AnotherLevelGetsABlankShip) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  // These scene fields are dirtied so the next level can be seen resetting them.
  shipEnemyBoss.isPlayAnimGameOver = 1;
  shipEnemyBoss.stepAnimGameOver = 5;
  ff::enterLevel({MODE_NIGHTMARE, 1, 2});
  EXPECT_EQ(shipEnemyBoss.isDraw, 0);
  EXPECT_EQ(shipEnemyBoss.isPlayAnimGameOver, 0);
  EXPECT_EQ(shipEnemyBoss.stepAnimGameOver, 0);
  EXPECT_EQ(gameOverFrameKind(), GameOverFrame::Pan) << "a boar's loss there pans as usual";
}

// A carrot missile on the boss: its hit points and its bar shrink together,
// and the bar shows for 90 frames after the hit.
TEST(BossShip, AWeaponHitShrinksTheBarAndShowsItAWhile) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  TEnemyAnim& b = comeInBoss();
  b.state = 0;
  // The boss is placed at the fighting place so the missile fired just left of it on its row can
  // reach it.
  b.x = static_cast<float>(arrColX[11] - 10);
  b.y = static_cast<float>(arrRowY[2] + 100);
  const int hp = b.hp;
  ASSERT_GT(hp, 10);
  // The missile is given the boss's id.
  TNinjaWeapon::GeneratePeluruWortel(b.x - 60, b.y, 10, 281, 1, 2, 0, 0, 0, 0, b.id, 1);
  // A negative result means the condition never held within the frame limit.
  ASSERT_GE(h.runUntil([&] { return b.hp != hp; }, 300), 0);
  EXPECT_EQ(b.hp, hp - 10);
  // For example, maxhp 100 gives a bar at 0.9.
  EXPECT_FLOAT_EQ(shipEnemyBoss.currSkala, 1.0f - 10.0f / static_cast<float>(b.maxhp));
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 1);
  // The hit frame counts as the first of the 90.
  EXPECT_NEAR(h.runUntil([] { return shipEnemyBoss.isDrawBarHP == 0; }, 200), 89, 1);
}

// The level lost on time with the boss alive: its scene flies the table's
// steps on the real loop, opens the panel once and stays at the end.
TEST(BossScene, TheClockRunOutPlaysTheStepsAndOpensThePanel) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  TEnemyAnim& b = comeInBoss();
  b.state = 0;
  // Boars still left keep the level from being won on kills while the clock runs out.
  totalEnemyLeft = 5;
  waktuGame = 0.2f;
  ASSERT_GE(h.runUntil([] { return shipEnemyBoss.isPlayAnimGameOver == 1; }, 200), 0);
  EXPECT_EQ(shipEnemyBoss.stepAnimGameOver, 1);
  int step = 1, opened = 0;
  float lastX = b.x;
  bool slowSeen = false;
  for (int f = 0; f < 20000 && step < BOSS_SCENE_DONE; ++f) {
    const int wasOpen = bgPanelGameOver.isMuncul;
    // From step 4 the camera pans, which shifts the boss's x by the pan step; the creep is only
    // measured on frames without a pan.
    const float pan = shipEnemyBoss.stepAnimGameOver > 3 ? static_cast<float>(cameraPanStep) : 0.0f;
    lastX = b.x;
    ASSERT_TRUE(h.step());
    if (wasOpen == 0 && bgPanelGameOver.isMuncul == 1) ++opened;
    const int now = shipEnemyBoss.stepAnimGameOver;
    if (step == 8 && now == 8 && pan == 0) {
      EXPECT_NEAR(std::fabs(b.x - lastX), 0.5f, 1e-3f) << "step 8 creeps";
      slowSeen = true;
    }
    if (now == step) continue;
    ASSERT_EQ(now, step + 1) << "steps come in order";
    // Only the first 12 steps have table entries. A negative state means any state, and positions
    // are checked only on axes tied to a column or row.
    if (step <= 12) {
      const BossSceneStep& s = kBossSceneSteps[step - 1];
      if (s.state >= 0) {
        EXPECT_EQ(b.state, s.state) << "step " << step;
      }
      if (s.x.ref == BossAim::Column) {
        EXPECT_FLOAT_EQ(b.x, arrColX[s.x.index] + s.x.offset) << "step " << step;
      }
      if (s.y.ref == BossAim::Row) {
        EXPECT_FLOAT_EQ(b.y, arrRowY[s.y.index] + s.y.offset) << "step " << step;
      }
    }
    if (step == 12) {
      // Step 12 plays the capture sound on channel 2.
      EXPECT_EQ(sndChannelSound(b.sfxkanal2), assetSlotValue("kambingditangkapboss"));
    }
    step = now;
  }
  EXPECT_TRUE(slowSeen);
  ASSERT_EQ(step, BOSS_SCENE_DONE);
  // The panel opened exactly once during the whole scene.
  EXPECT_EQ(opened, 1);
  // Thirty more frames show the scene holding on its final step.
  h.step(30);
  EXPECT_EQ(shipEnemyBoss.stepAnimGameOver, BOSS_SCENE_DONE);
  EXPECT_EQ(bgPanelGameOver.isMuncul, 1);
}

// Killed with other boars on the field: its death strip wins the level, and
// it stays, drawn on its last picture, under the statistics.
TEST(BossDeath, ItsDeathStripWinsWithBoarsStillAlive) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  TEnemyAnim& b = comeInBoss();
  // A walker with huge hit points survives, so the win must come from the boss's death.
  auto other = ff::walker(4, 311, static_cast<float>(arrColX[9]));
  other->hp = other->maxhp = 100000;
  totalEnemyLeft = 5;
  b.hp = 0;
  ASSERT_GE(h.runUntil([] { return bgStatistik.isMuncul == 1; }, 3000), 0);
  EXPECT_EQ(b.state, 7);
  EXPECT_FLOAT_EQ(b.currFrame, b.maxFrame - 1);
  EXPECT_EQ(shipEnemyBoss.isDrawBarHP, 0);
  EXPECT_GT(other->hp, 0) << "won with a boar still alive";
  h.step(2);
  EXPECT_NE(bossBoar(), nullptr) << "the boss set stays loaded under the statistics";
  bool drawn = false;
  // Searches the last flipped frame for a draw of the boss's image.
  for (const auto& d : hl::lastFlipped()) drawn = drawn || (d.kind == hl::Draw::Image && d.image == b.image);
  EXPECT_TRUE(drawn);
}

namespace {

// The dragon head, as drawn, covers columns 7-8 of rows 0-1: the cells
// where pointing makes it see-through.
void expectHeadOverItsCells() {
  ASSERT_NE(shipEnemyBoss.imageHead, 0);
  const int img = shipEnemyBoss.imageHead;
  // Left and top are found by taking the image handle off the drawn position.
  const float left = shipEnemyBoss.xHead - imgHandleX(img), top = shipEnemyBoss.yHead - imgHandleY(img);
  // Covering columns 7 and 8 means spanning from column 7's x to column 9's x, and rows 0 to 2
  // likewise.
  EXPECT_LE(left, arrColX[7]);
  EXPECT_GE(left + imgWidth(img), arrColX[9]);
  EXPECT_LE(top, arrRowY[0]);
  EXPECT_GE(top + imgHeight(img), arrRowY[2]);
}

}  // namespace

TEST(BossShip, TheHeadLiesOverItsCells) {
  Harness h;
  enterBossLevel(h, bossFile(kBossNoActions));
  expectHeadOverItsCells();
}

TEST(BossShip, TheHeadLiesOverItsCellsInTheWideLayout) {
  Harness h;
  // A large desktop with a wide 1360x768 mode available makes the wide layout get picked, which
  // the assert confirms.
  hl::setDesktop(1920, 1080);
  hl::setModes({{1024, 768}, {1360, 768}});
  enterBossLevel(h, bossFile(kBossNoActions));
  ASSERT_EQ(isWideScreen, 1);
  expectHeadOverItsCells();
}
