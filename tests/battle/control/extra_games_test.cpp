// The extra mini-games: the jackpot machine of extra game 1, the hammer of
// extra game 3 and the treasure chests of extra game 10, played in a
// running fight on the headless harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/boars/boar_fixture.h"
#include "battle/control/battle_frame.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/level_fixture.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/statistics.h"
#include "frontend/menu_fixture.h"
#include "persist/profile.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/farmer.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "battle/control/item_names.h"
#include "app/level_control.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"
#include "support/harness.h"

using ff::Harness;

namespace extra_games_test {

// Short name for the extra-games mode in the level tuples below.
constexpr int EX = MODE_EXTRAGAMES;

// Opens extra game `game` as an empty fight on season 1, level 1, with isTutorActive cleared.
void inExtraGame(int game) {
  ff::emptyFight({EX, 1, 1, game});
  isTutorActive = 0;
  totalEnemyLeft = 1;   // a boar still to come: the level is not won
}

// True only when the channel is playing and the sound on it is the one held in the named asset
// slot.
bool playing(int channel, const char* slot) {
  return sndChannelPlaying(channel) && sndChannelSound(channel) == assetSlotValue(slot);
}

// All three reel frames are pairwise distinct, the condition a pull is tested to end on.
bool reelsDiffer() {
  const int* s = bgPanelJackpot.currFrameSenjataJackpot;
  return s[0] != s[1] && s[0] != s[2] && s[1] != s[2];
}

// A click on the lever with `money` level money; the frame that sees it is over.
void pullLever(Harness& h, int money) {
  // Money is set before the click, so the frame that handles the click reads it.
  moneyLevel = money;
  ff::clickAt(h, bgPanelJackpot.xBtnJackpot, bgPanelJackpot.yBtnJackpot);
}

bool leverTooltipShown() {
  // Matches the tooltip's display name as a substring of every text drawn, so other words in the
  // same string still count.
  const std::string name = itemDisplayName(JACKPOT_LEVER_TOOLTIP);
  for (const auto& t : ff::textsDrawn())
    if (t.find(name) != std::string::npos) return true;
  return false;
}

// Machine updates until the pull is over (at most `limit`); the updates taken.
int spinOut(int limit = 400) {
  // Calls update directly, not through a harness frame. counterRandom -1 marks the machine idle,
  // so the return is the 1-based update that ended the pull, or -1 after limit updates.
  for (int n = 1; n <= limit; ++n) {
    bgPanelJackpot.update();
    if (bgPanelJackpot.counterRandom == -1) return n;
  }
  return -1;
}

// The machine sits 310 px right of the top panel's right edge and is counted as 260 px wide, so it
// ends on a 1024-wide screen only if the panel is at most 1024 - 310 - 260 = 454 px wide. Reels
// stand 41 px in and 61 px apart: with the machine at x 800 they are at 841, 902 and 963, and the
// lever at 963 + 63 = 1026.
TEST(Jackpot, TheMachineStandsRightOfTheTopPanel) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(1);
  const TBgPanelJackpot& m = bgPanelJackpot;
  EXPECT_EQ(totalBagTrapSlot, 5);
  EXPECT_LE(imgWidth(topPanelImage), 454) << "the machine must fit the screen";
  EXPECT_FLOAT_EQ(m.x, static_cast<float>(wideOffsetX() + imgWidth(topPanelImage) + 310));
  EXPECT_FLOAT_EQ(m.y, 0.0f);
  EXPECT_EQ(m.isMuncul, 1);
  EXPECT_EQ(m.counterRandom, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(m.xSenjataJackpot[i], static_cast<float>(static_cast<int>(m.x) + 41 + 61 * i)) << i;
    EXPECT_FLOAT_EQ(m.ySenjataJackpot[i], static_cast<float>(static_cast<int>(m.y) + 41)) << i;
    EXPECT_EQ(m.currFrameSenjataJackpot[i], i);
  }
  EXPECT_FLOAT_EQ(m.xBtnJackpot, m.xSenjataJackpot[2] + 63);
  EXPECT_FLOAT_EQ(m.yBtnJackpot, m.ySenjataJackpot[2] - 3);
  EXPECT_EQ(bagTrap_List.count(), 0) << "the machine gives the bags";

  // One frame's draws show one machine, one picture per reel and one lever.
  ASSERT_TRUE(h.step());
  auto machine = ff::drawsOf("ext1_bgJackpot.png");
  ASSERT_EQ(machine.size(), 1u);
  EXPECT_FLOAT_EQ(machine[0].x, m.x);
  EXPECT_EQ(ff::drawsOf("ext1_btnJackpotWeapon.png").size(), 3u);
  EXPECT_EQ(ff::drawsOf("ext1_btnJackpotPush.png").size(), 1u);
  EXPECT_LE(m.x + 260, static_cast<float>(wideOffsetX() + 1024)) << "the machine ends on the screen";
}

TEST(Jackpot, APullCostsAHundredAndGivesABagOfThreeDifferentReels) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(1);
  const TBgPanelJackpot& m = bgPanelJackpot;

  // 99 is one short of a pull, so the counter stays -1 and money, tooltip and slot sound are all
  // left as they were.
  ff::inChild("99 money: the lever is dead", [&] {
    pullLever(h, 99);
    EXPECT_EQ(m.counterRandom, -1);
    EXPECT_EQ(moneyLevel, 99);
    EXPECT_FALSE(leverTooltipShown());
    EXPECT_FALSE(sndChannelPlaying(m.sfxkanal2));
  });

  // A pull spends the 100, sets counterRandom to 4, shows the lever's tooltip, plays the button
  // sound on channel 1 and the looping slot sound on channel 2.
  ff::inChild("100 money: a pull", [&] {
    pullLever(h, 100);
    EXPECT_EQ(moneyLevel, 0);
    EXPECT_EQ(m.counterRandom, 4);
    EXPECT_TRUE(leverTooltipShown());
    EXPECT_TRUE(playing(m.sfxkanal1, "jackpot_button"));
    EXPECT_TRUE(playing(m.sfxkanal2, "jackpot_slot"));
    EXPECT_TRUE(sndSoundLoops(sndChannelSound(m.sfxkanal2)));
    // The sound control reaches the machine's channels.
    updateVolumeSFXAll(1);
    EXPECT_TRUE(sndChannelPaused(m.sfxkanal2));
    updateVolumeSFXAll(0);
    EXPECT_TRUE(playing(m.sfxkanal2, "jackpot_slot"));
    // The first three updates count 4 down to 1, whatever the reels show.
    for (int i = 0; i < 3; ++i) {
      bgPanelJackpot.update();
      EXPECT_EQ(m.counterRandom, 3 - i);
    }
    bgPanelJackpot.update();
    // The fourth update decides when the reels differ, else spins once more.
    EXPECT_EQ(m.counterRandom == -1, reelsDiffer());
  });

  ff::inChild("every pull ends on three different reels, the first giving the bag", [&] {
    // Forty seeds, each restarting the spin at 4 with the bag list empty. Each must end with
    // distinct reels, exactly one bag whose type jackpotBagOfSymbol derives from the first reel's
    // frame, and the slot sound stopped.
    for (int pull = 0; pull < 40; ++pull) {
      bagTrap_List.clear();
      sysSeedRandom(pull);
      bgPanelJackpot.counterRandom = 4;
      ASSERT_GT(spinOut(), 0);
      EXPECT_TRUE(reelsDiffer()) << pull;
      ASSERT_EQ(bagTrap_List.count(), 1) << pull;
      EXPECT_EQ(bagTrap_List.first()->tipe, jackpotBagOfSymbol(m.currFrameSenjataJackpot[0])) << pull;
      EXPECT_FALSE(sndChannelPlaying(m.sfxkanal2)) << "the spinning stops with the bag";
    }
  });

  ff::inChild("holding two 511 and one 531, every pull gives 551", [&] {
    // With 511, 511 and 531 already held in slots 1 to 3, twenty seeds are expected to stop the
    // first reel on frame 2 and add 551 as the fourth bag.
    for (int pull = 0; pull < 20; ++pull) {
      bagTrap_List.clear();
      TBagTrap::Generate(511, 1);
      TBagTrap::Generate(511, 2);
      TBagTrap::Generate(531, 3);
      sysSeedRandom(100 + pull);
      bgPanelJackpot.counterRandom = 4;
      ASSERT_GT(spinOut(), 0);
      ASSERT_EQ(bagTrap_List.count(), 4);
      EXPECT_EQ(bagTrap_List.last()->tipe, 551) << pull;
      EXPECT_EQ(m.currFrameSenjataJackpot[0], 2) << pull;
    }
  });

  // With two bags held, the new one takes slot 3. It appears at the first reel's x at once, waits
  // 10 frames (delaySlide) and then slides left to its xTujuan, where isAnimSlide drops to 0.
  ff::inChild("the new bag slides in from the first reel after 10 frames", [&] {
    TBagTrap::Generate(551, 1);
    TBagTrap::Generate(511, 2);
    sysSeedRandom(7);
    bgPanelJackpot.counterRandom = 4;
    ASSERT_GT(spinOut(), 0);
    auto bag = bagTrapInSlot(3);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->isDraw, 1) << "shown at once in this game";
    EXPECT_FLOAT_EQ(bag->x, m.xSenjataJackpot[0]);
    EXPECT_FLOAT_EQ(bag->xCover, m.xSenjataJackpot[0]);
    EXPECT_EQ(bag->isAnimSlide, 1);
    EXPECT_EQ(bag->delaySlide, 10);
    const float slot3 = bag->xTujuan;
    EXPECT_LT(slot3, bag->x) << "its slot lies left of the machine";
    // Frames 1 to 9 leave it at the reel, and the tenth is the first that moves it.
    for (int frame = 1; frame < 10; ++frame) {
      ASSERT_TRUE(h.step());
      EXPECT_FLOAT_EQ(bag->x, m.xSenjataJackpot[0]) << "still waiting, frame " << frame;
    }
    ASSERT_TRUE(h.step());
    EXPECT_LT(bag->x, m.xSenjataJackpot[0]) << "the tenth frame slides";
    ASSERT_GE(h.runUntil([&] { return bag->isAnimSlide == 0; }, 200), 0)
        << "at " << bag->x << " for " << slot3;
    EXPECT_FLOAT_EQ(bag->x, slot3);
  });

  // Five bags fill the five slots of extra game 1, so a click with 500 money starts nothing and
  // costs nothing.
  ff::inChild("five bags: the lever is dead", [&] {
    for (int code : {511, 531, 551, 511, 551}) TBagTrap::Generate(code, bagTrap_List.count() + 1);
    pullLever(h, 500);
    EXPECT_EQ(m.counterRandom, -1);
    EXPECT_EQ(moneyLevel, 500);
    EXPECT_FALSE(leverTooltipShown());
  });

  // The pull at 150 leaves 50. Filling all five slots during the spin leaves no symbol the machine
  // will give, yet spinOut must still see it stop with no sixth bag, the 100 not returned and the
  // slot sound off.
  ff::inChild("bags arriving mid-spin refuse every symbol: the pull ends empty", [&] {
    pullLever(h, 150);
    ASSERT_EQ(m.counterRandom, 4);
    for (int code : {511, 511, 531, 551, 551}) TBagTrap::Generate(code, bagTrap_List.count() + 1);
    ASSERT_GT(spinOut(), 0) << "the machine spins for ever";
    EXPECT_EQ(m.counterRandom, -1);
    EXPECT_EQ(bagTrap_List.count(), 5) << "no bag given";
    EXPECT_EQ(moneyLevel, 50) << "the hundred stays spent";
    EXPECT_FALSE(sndChannelPlaying(m.sfxkanal2));
  });

  // An update of a spin whose slot channel was stopped restarts jackpot_slot on it.
  ff::inChild("a spin brought back without its sound gets it again", [&] {
    bgPanelJackpot.counterRandom = 3;
    sndStopChannel(m.sfxkanal2);
    bgPanelJackpot.update();
    EXPECT_TRUE(playing(m.sfxkanal2, "jackpot_slot"));
  });

  // With isPaused set, update leaves counterRandom at 3.
  ff::inChild("paused, the machine only draws", [&] {
    bgPanelJackpot.counterRandom = 3;
    isPaused = 1;
    bgPanelJackpot.update();
    EXPECT_EQ(m.counterRandom, 3);
  });
}

// --- the hammer ----------------------------------------------------------------------

// Draws of a picture file since the last flip.
int drawsNow(const std::string& file) {
  // Counts image draws whose path ends with `file`, comparing the path's last file.size()
  // characters. Paths shorter than the name are skipped before the compare.
  int n = 0;
  for (const auto& d : hl::current())
    if (d.kind == hl::Draw::Image && d.path.size() >= file.size() &&
        d.path.compare(d.path.size() - file.size(), file.size(), file) == 0)
      ++n;
  return n;
}
int hammerDraws() { return drawsNow("ext3_hammerAnim.png"); }

TEST(Hammer, ABlowStrikesOnItsSecondUpdateAndGoesOnItsFourth) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(3);

  ff::inChild("a blow takes 10 hp and flashes the boar", [&] {
    auto boar = ff::walker(2, 311, 700);
    boar->hp = 30;
    // Generate(2, 8, 700, 300, ...) places the blow at 700 + 62 = 762 and 300 - 7 = 293, with its
    // handle at (362, 253). The table gives, update by update, the frame, the boar's hp, its
    // delayKenaHit flash, whether the blow is still listed and whether that update drew it. The
    // strike (10 hp, flash 4, hammerHit) comes on update 2, update 3 repeats frame 2, and update 4
    // removes the blow undrawn.
    auto blow = TAnimHammerExtra::Generate(2, 8, 700, 300, HAMMER_ITEM, boar->id);
    ASSERT_TRUE(blow);
    EXPECT_FLOAT_EQ(blow->x, 762);
    EXPECT_FLOAT_EQ(blow->y, 293);
    EXPECT_FLOAT_EQ(imgHandleX(blow->image), 362) << "held at its bottom-right corner";
    EXPECT_FLOAT_EQ(imgHandleY(blow->image), 253);
    EXPECT_EQ(animHammerExtra_List.count(), 1);
    struct Step {
      int frame, hp, flash;
      bool listed, drawn;
    } steps[] = {{1, 30, 0, true, true}, {2, 20, 4, true, true}, {2, 20, 4, true, true}, {2, 20, 4, false, false}};
    // The flash starts from 0, so the 4 seen after the strike comes from the blow.
    boar->delayKenaHit = 0;
    int n = 0;
    for (const Step& s : steps) {
      ++n;
      const int before = hammerDraws();
      blow->update();
      EXPECT_EQ(blow->currFrame, s.frame) << "update " << n;
      EXPECT_EQ(boar->hp, s.hp) << "update " << n;
      EXPECT_EQ(boar->delayKenaHit, s.flash) << "update " << n;
      EXPECT_EQ(animHammerExtra_List.contains(blow.get()), s.listed) << "update " << n;
      EXPECT_EQ(hammerDraws() - before, s.drawn ? 1 : 0) << "update " << n;
      if (n == 2) {
        EXPECT_TRUE(playing(blow->sfxkanal1, "hammerHit"));
      }
    }
  });

  ff::inChild("a boar of 10 hp dies of the blow without a hit reaction", [&] {
    // A 10 hp boar hit for 10 goes to 0 with delayKenaHit left at 0. It must leave enemyAnim_List
    // within 300 frames, add one to totalEnemyKilled, and leave all 24 x 2 = 48 entries of
    // arrBioCounter_Enemy as copied before the blow.
    auto boar = ff::walker(1, 311, 700);
    boar->hp = 10;
    boar->delayKenaHit = 0;
    totalEnemyLeft = 1;
    const int killed = totalEnemyKilled;
    int bio[24][2];
    std::copy(&arrBioCounter_Enemy[0][0], &arrBioCounter_Enemy[0][0] + 48, &bio[0][0]);
    auto blow = TAnimHammerExtra::Generate(1, 8, 700, 200, HAMMER_ITEM, boar->id);
    blow->update();
    blow->update();
    EXPECT_EQ(boar->hp, 0);
    EXPECT_EQ(boar->delayKenaHit, 0) << "no hit reaction";
    ASSERT_GE(h.runUntil([&] { return !enemyAnim_List.contains(boar.get()); }, 300), 0) << "the boar never died";
    EXPECT_EQ(totalEnemyKilled, killed + 1);
    EXPECT_TRUE(std::equal(&bio[0][0], &bio[0][0] + 48, &arrBioCounter_Enemy[0][0])) << "no bio count";
  });

  ff::inChild("a blow whose boar has gone only sounds", [&] {
    auto boar = ff::walker(1, 311, 700);
    boar->hp = 30;
    // The target id is 1000 past the only boar's, so the blow finds no boar: hp stays 30, but
    // hammerHit still plays on update 2.
    auto blow = TAnimHammerExtra::Generate(1, 8, 700, 200, HAMMER_ITEM, boar->id + 1000);
    blow->update();
    blow->update();
    EXPECT_EQ(boar->hp, 30);
    EXPECT_TRUE(playing(blow->sfxkanal1, "hammerHit"));
  });

  ff::inChild("blows run in the fight's frames and their sound is paused with the game", [&] {
    // Through harness steps, two frames give the strike (50 to 40) and two more end the blow and
    // empty animHammerExtra_List. The volume call pauses its channel in between.
    auto boar = ff::walker(4, 311, 800);
    boar->hp = 50;
    auto blow = TAnimHammerExtra::Generate(4, 9, 800, 500, HAMMER_ITEM, boar->id);
    ASSERT_TRUE(h.step(2));
    EXPECT_EQ(boar->hp, 40);
    updateVolumeSFXAll(1);
    EXPECT_TRUE(sndChannelPaused(blow->sfxkanal1));
    updateVolumeSFXAll(0);
    ASSERT_TRUE(h.step(2));
    EXPECT_TRUE(animHammerExtra_List.empty());
  });
}

// The pointer on a boar hands the farmer the hammer; the click sends a blow.
TEST(Hammer, AClickOnABoarSendsABlowAtIt) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(3);
  auto boar = ff::walker(3, 311, 700);
  boar->hp = boar->maxhp = 500;
  ASSERT_TRUE(h.step());
  // vx is zeroed after the first frame, so the boar stays under the pointer for both the hover and
  // the click.
  boar->vx = 0;   // it stands still under the pointer
  // A point of the boar's picture inside its row: its feet stand 19 px
  // above the picture's foot, the body above them.
  const float x = boar->x, y = boar->y - 40;
  ff::hoverAt(h, x, y);
  ASSERT_EQ(farmerAnim.tipeBag, HAMMER_ITEM) << "the pointer on a boar gives the hammer";
  ff::clickAt(h, x, y);
  ASSERT_FALSE(animHammerExtra_List.empty()) << "no blow";
  auto blow = animHammerExtra_List.first();
  EXPECT_EQ(blow->idTarget, boar->id);
  EXPECT_EQ(blow->tipe, HAMMER_ITEM);
  // The blow lands 62 px right of the boar's truncated x, as with Generate above. One strike
  // leaves 500 - 10 = 490.
  EXPECT_FLOAT_EQ(blow->x, static_cast<float>(static_cast<int>(boar->x) + 62));
  ASSERT_GE(h.runUntil([&] { return animHammerExtra_List.empty(); }, 10), 0);
  EXPECT_EQ(boar->hp, 490);
}

TEST(Hammer, ItsPicturesAndTheBagGlowsComeWithTheGame) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(3);
  // Entering extra game 3 loads these five slots. The glow strips have 13 and 6 frames and the
  // hammer strip 3.
  for (const char* slot : {"ext3_hammerCursor", "ext3_hammerAnim", "ext3_sinarTrap1", "ext3_sinarTrap2", "hammerHit"})
    EXPECT_NE(assetSlotValue(slot), 0) << slot;
  EXPECT_EQ(imgFrames(assetSlotValue("ext3_sinarTrap1")), 13);
  EXPECT_EQ(imgFrames(assetSlotValue("ext3_sinarTrap2")), 6);
  EXPECT_EQ(imgFrames(assetSlotValue("ext3_hammerAnim")), 3);
}

// --- the treasure chests ---------------------------------------------------------------

std::shared_ptr<TTreasureChest> chestAt(int row, int column) {
  // First chest on that cell, or nullptr.
  for (auto c : treasureChest_List)
    if (c->noBaris == row && c->noKolom == column) return c;
  return nullptr;
}
std::shared_ptr<TTreasureChest> chestHolding(int content) {
  // First chest holding `content`, or nullptr.
  for (auto c : treasureChest_List)
    if (c->isiPeti == content) return c;
  return nullptr;
}

// The pot's tool button, made by hand where the tool buttons are still to
// come; at (300, 40).
std::shared_ptr<TFarmTool> potButtonAt(float x, float y) {
  // An existing pot button is moved to (x, y). Otherwise a hidden one is appended to
  // farmTool_List, so the landing test can see its isDraw turn to 1.
  for (auto t : farmTool_List)
    if (t->tipe == POT_ITEM) {
      t->x = x;
      t->y = y;
      return t;
    }
  auto t = std::make_shared<TFarmTool>();
  t->tipe = POT_ITEM;
  t->isDraw = 0;
  t->x = x;
  t->y = y;
  farmTool_List.addLast(t);
  return t;
}

// A chest of `content` alone on (row, column).
std::shared_ptr<TTreasureChest> onlyChest(int row, int column, int content) {
  // Both the list and the grid are cleared, so no other chest or taken cell remains on the field.
  treasureChest_List.clear();
  battleWorld.clearGrid();
  return TTreasureChest::Generate(row, column, content);
}

TEST(TreasureChests, ThirtySixChestsFillTheRightHalfOfTheField) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(10);
  // Rows 0 to 5 by columns 5 to 10 make 6 x 6 = 36 cells, one chest each. Each grid cell holds its
  // chest's content, and a chest at (row, column) stands at arrColX[column + 1] - 23, arrRowY[row
  // + 1]. The per-content counts must equal forEachChestContent's table, whose counts sum to 36
  // with a single pot.
  EXPECT_EQ(treasureChest_List.count(), 36);
  std::map<int, int> counts;
  for (auto c : treasureChest_List) {
    ++counts[c->isiPeti];
    EXPECT_EQ(battleWorld.cell(c->noBaris, c->noKolom), c->isiPeti);
    EXPECT_FLOAT_EQ(c->x, static_cast<float>(arrColX[c->noKolom + 1] - 23));
    EXPECT_FLOAT_EQ(c->y, static_cast<float>(arrRowY[c->noBaris + 1]));
    EXPECT_EQ(c->isDraw, 1);
    EXPECT_EQ(c->tipeTool, 0);
  }
  for (int row = 0; row <= 5; ++row)
    for (int column = 5; column <= 10; ++column) EXPECT_TRUE(chestAt(row, column)) << row << "," << column;
  int total = 0;
  forEachChestContent([&](const ChestContent& c) {
    EXPECT_EQ(counts[c.code], c.count) << c.code;
    total += c.count;
  });
  EXPECT_EQ(total, 36);
  EXPECT_EQ(counts[POT_ITEM], 1);
  // Every content's pictures are there to open it.
  EXPECT_NE(assetSlotValue("ext10_treasureChest"), 0);
  EXPECT_NE(assetSlotValue("newItem_Cahaya"), 0);
  EXPECT_EQ(imgFrames(assetSlotValue("newItem_Cahaya")), 60);
  EXPECT_NE(assetSlotValue("curTool_14"), 0);

  ASSERT_TRUE(h.step());
  EXPECT_EQ(ff::drawsOf("ext10_treasureChest.png").size(), 36u);
  // The chests are drawn while isPaused is set as well.
  isPaused = 1;
  ASSERT_TRUE(h.step());
  EXPECT_EQ(ff::drawsOf("ext10_treasureChest.png").size(), 36u) << "drawn in paused frames too";
  isPaused = 0;

  ff::inChild("taken cells: the block takes what fits and the placing ends", [&] {
    treasureChest_List.clear();
    battleWorld.clearGrid();
    // Row 0's six cells hold 999, so only the other 30 chests are placed and none lands in row 0.
    for (int column = 5; column <= 10; ++column) battleWorld.setCell(0, column, 999);
    generateTreasureChests();
    EXPECT_EQ(treasureChest_List.count(), 30);
    for (int column = 5; column <= 10; ++column) EXPECT_FALSE(chestAt(0, column));
  });

  ff::inChild("restoring a level places no chest", [&] {
    treasureChest_List.clear();
    battleWorld.clearGrid();
    // With isLoadingLevel set, generateTreasureChests places nothing.
    isLoadingLevel = 1;
    generateTreasureChests();
    isLoadingLevel = 0;
    EXPECT_TRUE(treasureChest_List.empty());
  });
}

TEST(TreasureChests, TheChestToolOpensWhatTheChestHolds) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(10);

  ff::inChild("a bag chest sends the bag flying to a hidden bag", [&] {
    // Content 584 opened on its own cell removes the chest and its grid mark. A 584 bag takes slot
    // 1 hidden and one harvest flight of plant type getTipePlant(584) runs; the bag shows once
    // animPanenBuah_List empties.
    auto chest = onlyChest(2, 7, 584);
    chest->cekIsi(2, 7);
    EXPECT_TRUE(treasureChest_List.empty());
    EXPECT_EQ(battleWorld.cell(2, 7), 0);
    auto bag = bagTrapWithTipe(584);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->noUrut, 1);
    EXPECT_EQ(bag->isDraw, 0) << "hidden until the flight lands";
    ASSERT_EQ(animPanenBuah_List.count(), 1);
    auto flight = animPanenBuah_List.first();
    EXPECT_EQ(flight->tipeBuah, TTreasureChest::getTipePlant(584));
    ASSERT_GE(h.runUntil([&] { return animPanenBuah_List.empty(); }, 300), 0) << "the flight never landed";
    EXPECT_EQ(bag->isDraw, 1);
  });

  ff::inChild("slots full: the flight plays and no bag comes", [&] {
    // Nine bags fill extra game 10's nine slots. Opening the 591 chest still plays the flight and
    // removes the chest, but adds no bag.
    for (int code : {511, 521, 531, 541, 551, 561, 571, 582, 583}) TBagTrap::Generate(code, bagTrap_List.count() + 1);
    auto chest = onlyChest(1, 9, 591);
    chest->cekIsi(1, 9);
    EXPECT_EQ(bagTrap_List.count(), 9);
    EXPECT_FALSE(bagTrapWithTipe(591));
    EXPECT_EQ(animPanenBuah_List.count(), 1);
    EXPECT_TRUE(treasureChest_List.empty());
  });

  ff::inChild("a boar chest lets the boar walk from the chest's column", [&] {
    // Content 311 sets a boar loose in row 3, walking (state 1) from arrColX[8 + 1] - 20 and fully
    // opaque. Its x must drop within 40 frames.
    auto chest = onlyChest(3, 8, 311);
    chest->cekIsi(3, 8);
    EXPECT_TRUE(treasureChest_List.empty());
    ASSERT_EQ(enemyAnim_List.count(), 1);
    auto boar = enemyAnim_List.first();
    EXPECT_EQ(boar->tipe, 311);
    EXPECT_EQ(boar->noBaris, 3);
    EXPECT_EQ(boar->isDraw, 1);
    EXPECT_EQ(boar->state, 1);
    EXPECT_FLOAT_EQ(boar->x, static_cast<float>(arrColX[9] - 20));
    EXPECT_FLOAT_EQ(boar->transparanLevel, 1.0f);
    const float x = boar->x;
    ASSERT_GE(h.runUntil([&] { return boar->x < x; }, 40), 0) << "the boar stands";
  });

  ff::inChild("the Invisible Boar comes out half seen", [&] {
    // Content 392 gives a boar at half transparency, with its transparency counter starting full.
    auto chest = onlyChest(0, 10, 392);
    chest->cekIsi(0, 10);
    ASSERT_EQ(enemyAnim_List.count(), 1);
    auto boar = enemyAnim_List.first();
    EXPECT_FLOAT_EQ(boar->transparanLevel, 0.5f);
    EXPECT_FLOAT_EQ(boar->delayTransparanCounter, boar->delayTransparanTime);
  });

  ff::inChild("the tool strikes only the chest of its cell", [&] {
    // cekIsi on (3, 9) or (2, 8) leaves the chest on (3, 8) shut and no boar out: the row and the
    // column must both match.
    auto chest = onlyChest(3, 8, 311);
    chest->cekIsi(3, 9);
    chest->cekIsi(2, 8);
    EXPECT_EQ(treasureChest_List.count(), 1);
    EXPECT_TRUE(enemyAnim_List.empty());
  });

  ff::inChild("the pot waits in its glow, flies home when clicked and shows its button", [&] {
    auto button = potButtonAt(300, 40);
    // Opening the pot hides the chest and shows the pot on the chest's spot, aimed at the button's
    // (300, 40), with its glow at the pot. A second cekIsi changes nothing, and the cell keeps
    // POT_ITEM until the pot lands.
    auto chest = onlyChest(4, 9, POT_ITEM);
    chest->tipeTool = CHEST_TOOL_ITEM;
    chest->cekIsi(4, 9);
    EXPECT_EQ(chest->isDraw, 0);
    EXPECT_EQ(chest->isDrawPot, 1);
    EXPECT_FLOAT_EQ(chest->xPot, chest->x);
    EXPECT_FLOAT_EQ(chest->yPot, chest->y);
    EXPECT_FLOAT_EQ(chest->xPotTujuan, 300);
    EXPECT_FLOAT_EQ(chest->yPotTujuan, 40);
    EXPECT_FLOAT_EQ(chest->xCahaya, chest->xPot);
    chest->cekIsi(4, 9);
    EXPECT_EQ(chest->isDrawPot, 1) << "an opened chest opens no more";
    EXPECT_EQ(battleWorld.cell(4, 9), POT_ITEM) << "the cell stays held";

    // A frame draws the glow and curTool_14 but no closed chest. The glow advances one frame per
    // step and wraps at its 60 frames.
    ASSERT_TRUE(h.step());
    EXPECT_EQ(ff::drawsOf("newItem_Cahaya.png").size(), 1u);
    EXPECT_EQ(ff::drawsOf("curTool_14.png").size(), 1u);
    EXPECT_EQ(ff::drawsOf("ext10_treasureChest.png").size(), 0u) << "no closed chest";
    const int glowFrame = chest->currFrameCahaya;
    ASSERT_TRUE(h.step());
    EXPECT_EQ(chest->currFrameCahaya, (glowFrame + 1) % 60);

    // Clicking the glow starts the flight and hides the pot button. Each frame brings the pot
    // about 50 px nearer (300, 40) with no glow drawn, and a paused frame still moves it. When the
    // chest leaves the list, the button shows again and the cell is freed.
    ff::clickAt(h, chest->xCahaya, chest->yCahaya);
    EXPECT_EQ(chest->isPlayAnimPot, 1);
    EXPECT_EQ(button->isDraw, 0);
    const float d0 = static_cast<float>(TTreasureChest::dist(chest->xPot, chest->yPot, 300, 40));
    ASSERT_TRUE(h.step());
    const float d1 = static_cast<float>(TTreasureChest::dist(chest->xPot, chest->yPot, 300, 40));
    EXPECT_NEAR(d0 - d1, 50.0f, 1.0f) << "50 pixels a frame";
    EXPECT_EQ(ff::drawsOf("newItem_Cahaya.png").size(), 0u) << "no glow while flying";
    EXPECT_EQ(battleWorld.cell(4, 9), POT_ITEM);
    isPaused = 1;   // a paused frame keeps it flying
    ASSERT_TRUE(h.step());
    isPaused = 0;
    const float d2 = static_cast<float>(TTreasureChest::dist(chest->xPot, chest->yPot, 300, 40));
    EXPECT_LT(d2, d1);
    ASSERT_GE(h.runUntil([&] { return treasureChest_List.empty(); }, 100), 0) << "the pot never landed";
    EXPECT_EQ(button->isDraw, 1);
    EXPECT_EQ(battleWorld.cell(4, 9), 0);
  });
}

TEST(TreasureChests, ThePointerOffersTheChestToolAndTheClickSendsIt) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(10);
  auto chest = chestAt(2, 6);
  ASSERT_TRUE(chest);
  const float x = chest->x, y = chest->y - 35;
  // Hovering 35 px above the chest's y marks it isDiklik and hands the farmer the chest tool. The
  // click sends an animFarmTool to (2, 6), and hovering at (20, 700) changes the tool away from
  // the chest tool.
  ff::hoverAt(h, x, y);
  EXPECT_EQ(farmerAnim.tipeBag, CHEST_TOOL_ITEM);
  EXPECT_EQ(chest->isDiklik, 1);
  ff::clickAt(h, x, y);
  EXPECT_EQ(chest->tipeTool, CHEST_TOOL_ITEM);
  bool sent = false;
  for (auto t : animFarmTool_List)
    if (t->tipe == CHEST_TOOL_ITEM && t->noBaris == 2 && t->noKolom == 6) sent = true;
  EXPECT_TRUE(sent) << "the chest tool goes to the chest's cell";
  ff::hoverAt(h, 20, 700);
  EXPECT_NE(farmerAnim.tipeBag, CHEST_TOOL_ITEM) << "away from every chest the tool is put down";
}

TEST(TreasureChests, TheGameIsWonOnlyWithNoChestAndNoBoarLeft) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  inExtraGame(10);
  // With totalEnemyLeft at 0, a lone chest and then a walking boar each keep isLevelWon false;
  // hapus removes each in turn, and with both gone it turns true.
  totalEnemyLeft = 0;
  auto last = onlyChest(5, 10, 581);
  ASSERT_TRUE(h.step(3));
  EXPECT_FALSE(isLevelWon()) << "a chest is left";
  last->hapus();
  auto boar = ff::walker(5, 311, 900);
  ASSERT_TRUE(h.step(2));
  EXPECT_FALSE(isLevelWon()) << "a boar is left";
  boar->hapus();
  totalEnemyLeft = 0;
  ASSERT_TRUE(h.step(2));
  EXPECT_TRUE(isLevelWon());
}

// --- the ten games ------------------------------------------------------------------------

// Each game with its place on the story road, its weapon-bag slots and the
// bags it starts with.
struct TenGame {
  // season and level are the story place passed to enterLevel with the game number. slots is the
  // expected totalBagTrapSlot, and bags the expected codes in slot order, empty for games 1 and
  // 10.
  int game, season, level, slots;
  std::vector<int> bags;
};
const TenGame kTenGames[] = {
    {1, 1, 4, 5, {}},
    {2, 1, 10, 5, {511, 531, 551, 521, 541}},
    {3, 2, 3, 5, {581, 521}},
    {4, 2, 6, 4, {581, 571, 583, 582}},
    {5, 2, 10, 6, {571, 581, 582, 583, 584, 585}},
    {6, 3, 5, 5, {551, 561, 582, 584, 588}},
    {7, 3, 10, 6, {586, 588, 587, 589, 590, 591}},
    {8, 4, 3, 6, {511, 541, 586, 594, 587, 588}},
    {9, 4, 10, 7, {511, 586, 583, 592, 584, 590, 588}},
    {10, 5, 4, 9, {}},
};

std::vector<int> bagsInSlotOrder() {
  // Sized by the bag count and filled by each bag's 1-based noUrut. A bag whose noUrut falls
  // outside 1..count is dropped, and its place stays 0, so gaps show as zeros in the comparison.
  std::vector<int> codes(bagTrap_List.count(), 0);
  for (auto b : bagTrap_List)
    if (b->noUrut >= 1 && b->noUrut <= static_cast<int>(codes.size())) codes[b->noUrut - 1] = b->tipe;
  return codes;
}

// The field emptied of boars with none to come; extra game 3 has its two
// quotas met and extra game 10 its chests gone.
void clearTheField(bool quotasMet = true) {
  enemyAnim_List.clear();
  totalEnemyLeft = 0;
  treasureChest_List.clear();
  if (quotasMet)
    for (auto b : bagTrap_List) b->jmlPanen = static_cast<int>(b->maxPanen) + 1;
}

// A game at its story place gives its reward first: it is opened and sent
// home a step at a time (true once none is pending); the statistics follow.
bool rewardTakenHome() {
  // newItem is advanced only while shown and at rest (speed 0), and either at its first step or
  // with its info panel up. Polled inside runUntil, this makes at most one nextStep per call until
  // isAdaNewItem reads 0.
  if (newItem.isDraw == 1 && newItem.speed == 0 && (newItem.stepAnim == 0 || newItem.isDrawPanelInfo == 1))
    newItem.nextStep();
  return newItem.isAdaNewItem == 0;
}

// One case per game: each plays five short fights, and run apart they
// spread over the suite's workers.
class EachExtraGame : public testing::TestWithParam<TenGame> {};

// Five cases per game on one harness. Entered from the selection menu, it must have its slot
// count, its starting bags, the jackpot machine (game 1 only), 36 chests (game 10 only) and the
// hammer pictures (game 3 only), and unloadAllAssets must empty the listed slots. Cleared, it ends
// in the statistics with no game over; a boar on the field blocks the win; a 1000 hp boar started
// 30 px left of xBGBattle brings game over; and with waktuGame at 0, only game 3 stops the battle.
TEST_P(EachExtraGame, StartsWithItsPiecesAndEndsInTheStatisticsOrGameOver) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const TenGame& g = GetParam();
  {
    const std::string name = "extra " + std::to_string(g.game);
    ff::inChild(name + ": set up from its card", [&] {
      isLevelBySelectionMenu = 1;
      ff::enterLevel({EX, g.season, g.level, g.game});
      EXPECT_EQ(totalBagTrapSlot, g.slots);
      EXPECT_EQ(bagsInSlotOrder(), g.bags);
      EXPECT_EQ(bgPanelJackpot.isMuncul == 1, g.game == 1);
      EXPECT_EQ(treasureChest_List.count(), g.game == 10 ? 36 : 0);
      EXPECT_EQ(assetSlotValue("ext3_hammerAnim") != 0, g.game == 3);
      // Leaving the scene gives the games' own pictures and sounds back.
      unloadAllAssets();
      for (const char* slot : {"ext1_bgJackpot", "ext1_btnJackpotPush", "ext1_btnJackpotWeapon", "jackpot_slot",
                               "jackpot_button", "ext3_hammerAnim", "ext3_hammerCursor", "ext3_sinarTrap1",
                               "ext3_sinarTrap2", "hammerHit", "ext10_treasureChest", "newItem_Cahaya"})
        EXPECT_EQ(assetSlotValue(slot), 0) << slot;
    });
    ff::inChild(name + ": won", [&] {
      ff::enterLevel({EX, g.season, g.level, g.game});
      ff::startFight();
      ASSERT_TRUE(h.step());
      clearTheField();
      ASSERT_GE(h.runUntil([] { return rewardTakenHome() && bgStatistik.isMuncul == 1; }, 400), 0)
          << "no statistics";
      EXPECT_EQ(newItem.isAdaNewItem, 0);
      EXPECT_EQ(bgPanelGameOver.isMuncul, 0);
    });
    ff::inChild(name + ": not won while a boar is left", [&] {
      ff::enterLevel({EX, g.season, g.level, g.game});
      ff::startFight();
      ASSERT_TRUE(h.step());
      clearTheField(false);
      // maxPanen of 1000 keeps the bag quotas far off, so a win cannot come from them.
      for (auto b : bagTrap_List) b->maxPanen = 1000;
      TEnemyAnim::GenerateEnemy(2, 311, 0, 0, 0, 0);
      ASSERT_TRUE(h.step(40));
      EXPECT_EQ(bgStatistik.isMuncul, 0);
      EXPECT_FALSE(isLevelWon());
    });
    ff::inChild(name + ": lost to a boar passing", [&] {
      ff::enterLevel({EX, g.season, g.level, g.game});
      ff::startFight();
      ASSERT_TRUE(h.step());
      enemyAnim_List.clear();
      totalEnemyLeft = 5;
      auto boar = ff::walker(2, 311, xBGBattle - 30);
      boar->hp = boar->maxhp = 1000;
      // The boar walks on across the farm (a field's width) before the panel.
      ASSERT_GE(h.runUntil([] { return bgPanelGameOver.isMuncul == 1; }, 12000), 0) << "no game over";
      EXPECT_EQ(bgStatistik.isMuncul, 0);
    });
    ff::inChild(name + ": the clock running out", [&] {
      ff::enterLevel({EX, g.season, g.level, g.game});
      ff::startFight();
      totalEnemyLeft = 5;
      for (auto b : bagTrap_List) b->maxPanen = 1000;
      waktuGame = 0.0f;
      ASSERT_TRUE(h.step(40));
      EXPECT_EQ(isBattleStop == 1, g.game == 3) << "only the hammer game is lost by the clock";
    });
  }
}

// Names each case Extra1 to Extra10 after its game number.
INSTANTIATE_TEST_SUITE_P(Ten, EachExtraGame, testing::ValuesIn(kTenGames),
                         [](const testing::TestParamInfo<TenGame>& info) {
                           return "Extra" + std::to_string(info.param.game);
                         });

// The story road: 1-4, its jackpot game, then 1-5; each entered through the
// statistics panel's next button and the loading screen.
TEST(TenExtraGames, TheStoryRoadPassesThroughTheJackpotGame) {
  Harness h;
  ff::toMainMenuWithProfile(h);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The statistics panel's button of tipe 2 is the one pressed to go on. Returns an empty pointer
  // when none is listed.
  auto nextButton = [] {
    for (auto b : btnStatistik_List)
      if (b->tipe == 2) return b;
    return std::shared_ptr<TBtnStatistik>();
  };
  // Wins the current level and waits until the statistics panel has stopped animating. It then
  // presses the next button for two frames, releases it, and waits up to 600 frames for
  // currLevelName to be LEV_UTAMA with isBattlePrepare set.
  auto winAndGoOn = [&] {
    ff::startFight();
    ASSERT_TRUE(h.step());
    clearTheField();
    ASSERT_GE(h.runUntil([] { return rewardTakenHome() && bgStatistik.isMuncul == 1 && bgStatistik.playAnim == 0; },
                         800),
              0);
    ASSERT_TRUE(h.step());
    auto next = nextButton();
    ASSERT_TRUE(next);
    hl::pressAt(hl::frame() + 1, static_cast<int>(next->x), static_cast<int>(next->y));
    ASSERT_TRUE(h.step(2));
    hl::releaseAt(hl::frame() + 1);
    ASSERT_GE(h.runUntil([] { return currLevelName == LEV_UTAMA && isBattlePrepare == 1; }, 600), 0)
        << "the next level never came";
  };
  // Winning 1-4 leads into extra game 1 with its five empty slots, and winning that leads on to
  // battle 1-5.
  ff::enterLevel({MODE_BATTLE, 1, 4});
  winAndGoOn();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(currGameMode, EX);
  EXPECT_EQ(currModeExtra, MODE_EXTRA_1);
  EXPECT_EQ(bgPanelJackpot.isMuncul, 1);
  EXPECT_EQ(totalBagTrapSlot, 5);
  EXPECT_TRUE(bagTrap_List.empty());
  winAndGoOn();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(currGameMode, MODE_BATTLE);
  EXPECT_EQ(currLevel, 1);
  EXPECT_EQ(currSublevel, 5);
  // Its three bags, and the Tomato its reward brings waiting after them.
  EXPECT_EQ(bagsInSlotOrder(), (std::vector<int>{511, 531, 551, 521}));
}

}  // namespace extra_games_test
