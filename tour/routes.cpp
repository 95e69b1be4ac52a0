// The tour's routes: tables of steps through the game's screens. Where to
// click is asked of the game's own widgets, so both layouts take the same
// steps.
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/control/battle_frame.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/game_over.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "shell/farmer.h"
#include "frontend/bonus_panel.h"
#include "frontend/guide_book.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_rules.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "app/level_control.h"
#include "app/splash.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/startup_assets.h"
#include "battle/control/catapult.h"
#include "battle/control/obstacles.h"
#include "battle/plants/trap_anim.h"
#include "shop/book_tables.h"
#include "shop/bio_book.h"
#include "shop/diary_book.h"
#include "shop/shop_main.h"
#include "shop/shop_tabs.h"
#include "shop/trophy_room.h"
#include "shop/shop_buy.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include <algorithm>
#include <cstdlib>

#include "layout.h"
#include "tour.h"

namespace tour {
namespace {

// --- where things are ----------------------------------------------------------

// A point of a picture drawn at (x, y) through its handle that the pointer
// probe can hit: its solid pixel nearest the middle (a picture may be
// clear in its middle, a ring or a glow).
At pictureAt(int image, int frame, float x, float y) {
  if (!imgValid(image)) return {};
  const int w = imgWidth(image), h = imgHeight(image);
  const float left = x - imgHandleX(image), top = y - imgHandleY(image);
  const int cx = w / 2, cy = h / 2;
  for (int r = 0; r <= std::max(w, h) / 2; r += 2)
    for (int dy = -r; dy <= r; dy += 2)
      for (int dx = -r; dx <= r; dx += 2) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;   // the ring at distance r only
        const int px = cx + dx, py = cy + dy;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        if ((imgPixel(image, frame, px, py) & 0xFFu) >= 200)   // RGBA: alpha last
          return {left + static_cast<float>(px), top + static_cast<float>(py), true};
      }
  return {};
}

At centreOf(int image, float x, float y) { return pictureAt(image, 0, x, y); }

template <class T>
int frameOf(const T& b) {
  if constexpr (requires { b.currFrame; }) return b.currFrame;
  else return 0;
}

template <class List>
At widgetOf(const List& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return pictureAt(b->image, frameOf(*b), static_cast<float>(b->x), static_cast<float>(b->y));
  return {};
}

At menuButton(int tipe) { return widgetOf(btnMenuUtama_List, tipe); }

// The middle of a field cell.
At cell(int col, int row) {
  return {static_cast<float>(arrColX[col] + arrColX[col + 1]) / 2.0f,
          static_cast<float>(arrRowY[row] + arrRowY[row + 1]) / 2.0f, true};
}

// --- what is showing -----------------------------------------------------------

bool inBattle() { return currLevelName == LEV_UTAMA; }
bool fighting() { return inBattle() && isBattleStop == 0 && isBattlePrepare == 0 && cutScene.isMuncul == 0; }
bool tutorAt(int step) { return tutorStep == step; }

bool menuReady() {
  return currLevelName == LEV_MAINMENU && isFirstLoadingScreen == 0 && gameTitle.stepAnim == 5 &&
         gameTitle.counterLoad == 0;
}

// --- what the pointer cannot do ----------------------------------------------

// The 24 boars of the books, each met once.
constexpr int kBoarsMet[] = {311, 321, 313, 332, 333, 322, 341, 382, 362, 372, 376, 379,
                             383, 384, 385, 387, 352, 389, 391, 392, 393, 394, 395, 397};

// What such a player has counted in the diaries: crops harvested and boars
// beaten in battle, crops of the garden and the ranch's yields. Uneven, one
// to four digits; the fruits together stay short of the hundred-thousand
// trophy.
constexpr int kCropsHarvested[16] = {1480, 962, 731, 655, 1204, 387, 512, 248,
                                     96,   173, 64,  31,  9,    18,  5,   2};
constexpr int kBoarsBeaten[24] = {2315, 1407, 988, 640, 532, 371, 288, 197, 154, 120, 87, 66,
                                  49,   41,   33,  27,  18,  12,  9,   7,   4,   3,  2,  1};
constexpr int kGardenHarvested[18] = {84, 61, 47, 150, 38, 226, 19, 12, 40, 7, 25, 3, 11, 6, 2, 1, 9, 310};
constexpr int kRanchYields[9] = {412, 96, 18, 230, 41, 7, 128, 33, 4};

void diaryCounts() {
  int fruits = 0;
  for (int i = 0; i < 16; ++i) {
    setGuarded(arrBioCounter_Plant[i], kCropsHarvested[i]);
    fruits += kCropsHarvested[i];
  }
  for (int i = 0; i < 24; ++i) setGuarded(arrBioCounter_Enemy[i], kBoarsBeaten[i]);
  for (int i = 0; i < 18; ++i) {
    setGuarded(arrBioCounter_Garden[i], kGardenHarvested[i]);
    fruits += kGardenHarvested[i];
  }
  for (int i = 0; i < 9; ++i) setGuarded(arrBioCounter_Ranch[i], kRanchYields[i]);
  totalFruitHarvested = fruits;
}

// A player far along: every story level and extra game won once (the
// game's own grants), every side mode and card open, every boar met, money
// to spend; written to the profile as a win writes it.
void farAlong() {
  const int scene = currLevelName, mode = currGameMode, season = currLevel, level = currSublevel,
            extra = currModeExtra;
  currLevelName = LEV_UTAMA;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10; ++l) {
      currGameMode = MODE_BATTLE;
      currLevel = s;
      currSublevel = l;
      unlockByLevel();
      currGameMode = MODE_EXTRAGAMES;
      for (int g = 1; g <= gamerules::gameCount(MODE_EXTRAGAMES); ++g) {
        currModeExtra = gamerules::gameCode(MODE_EXTRAGAMES, g);
        unlockByLevel();
      }
    }
  currLevelName = scene;
  currGameMode = mode;
  currLevel = season;
  currSublevel = level;
  currModeExtra = extra;
  moreBattleUnlocked = MARK_MORE_BATTLE;
  modeNightmareUnlocked = MARK_MODE_NIGHTMARE;
  modeHarvestUnlocked = MARK_MODE_HARVEST;
  modeDefenseUnlocked = MARK_MODE_DEFENSE;
  modeCatadefUnlocked = MARK_MODE_CATADEF;
  modeBoarmanUnlocked = MARK_MODE_BOARMAN;
  modeUnlimitedUnlocked = MARK_MODE_UNLIMITED;
  for (int* cards : {arrUnlockCard_Nightmare, arrUnlockCard_Harvest, arrUnlockCard_Defense, arrUnlockCard_Catadef,
                     arrUnlockCard_Boarman})
    for (int i = 0; i < 5; ++i) cards[i] = MARK_CARD_UNLOCKED;
  for (int i = 0; i < 10; ++i) arrUnlockCard_Ext[i] = arrUnlockCard_Spc[i] = MARK_CARD_UNLOCKED;
  for (int i = 0; i < 18; ++i) arrUnlockPlant[i] = unlockMarkOfCode(GARDEN_SEED_ORDER[i]);
  for (int i = 0; i < 24; ++i) arrUnlockEnemy[i] = unlockMarkOfCode(kBoarsMet[i]);
  moneygame = 1250000;
  diaryCounts();
  for (int n = 1; n <= TROPHY_COUNT; ++n) cekTrophyUnlocked(n);
  saveDataPlayer();
  // As the story's end does: the menu takes the pictures the unlocks pick.
  ImageKontrolMainMenu(AssetAction::Load);
}

// --- the routes ----------------------------------------------------------------

constexpr Step kStart[] = {
    wait("the publisher's logo", [] { return splashPhase == 2; }),
    shot("publisher"),
    wait("the maker's logo", [] { return splashPhase == 3; }),
    shot("maker"),
    wait("the first loading", [] { return currLevelName == LEV_MAINMENU && bgLoadingScreen.counterLoading >= 50; }),
    shot("first-loading"),
    wait("the menu", menuReady),
    passes(4),
    shot("new-player"),
    type("Tess"),
    shot("new-player-typed"),
    click("create", [] { return widgetOf(btnPanelMenuProfile_NewPlayer_List, 1); }),
    wait("the panel gone", [] { return bgPanelMenuProfile_NewPlayer.isMuncul == 0; }),
    passes(2),
    shot("main-menu"),
};

constexpr Step kProfiles[] = {
    click("change player", [] { return centreOf(btnChangePlayer.image, btnChangePlayer.x, btnChangePlayer.y); }),
    wait("the list", [] { return bgPanelMenuProfileList.isMuncul == 1; }),
    passes(1),
    shot("list"),
    click("new player", [] { return widgetOf(btnPanelMenuProfileList_List, 1); }),
    wait("the new-player panel", [] { return bgPanelMenuProfile_NewPlayer.isMuncul == 1; }),
    type("Robin"),
    click("create", [] { return widgetOf(btnPanelMenuProfile_NewPlayer_List, 1); }),
    wait("the panel gone", [] { return bgPanelMenuProfile_NewPlayer.isMuncul == 0; }),
    passes(1),
    shot("list-two-players"),
    click("delete", [] { return widgetOf(btnPanelMenuProfileList_List, 2); }),
    wait("the question", [] { return bgPanelMenuProfile_DeleteConfirm.isMuncul == 1; }),
    passes(1),
    shot("delete-confirm"),
};

// The menu of a player far along: every button and box open.
constexpr Step kFarAlong[] = {
    act("a player far along", farAlong),
    passes(2),
    shot("main-menu"),
    move("over the battle button", [] { return menuButton(1); }),
    shot("battle-tooltip"),
    move("over the shop box", [] { return menuButton(15); }),
    wait("the shop box's label", [] {
      for (auto b : btnMenuUtama_List)
        if (b->tipe == 15) return b->isDrawBtnBawahText == 1;
      return false;
    }),
    passes(1),
    shot("shop-box-label"),
};

constexpr Step kOptions[] = {
    click("options", [] { return menuButton(9); }),
    wait("the options panel", [] { return bgPanelMenuOption.isMuncul == 1; }),
    passes(1),
    shot("options"),
    click("credits", [] { return widgetOf(btnPanelMenuOption_List, 3); }),
    wait("the credits", [] { return bgPanelCredit.isMuncul == 1; }),
    passes(2),
    shot("credits"),
};

constexpr Step kBonus[] = {
    click("bonus", [] { return menuButton(20); }),
    wait("the wallpapers", [] { return bgBonusPanel.isMuncul == 1; }),
    passes(2),
    shot("wallpapers"),
    click("the first wallpaper", [] { return widgetOf(btnBonusPanel_List, 1); }),
    wait("its preview", [] { return bgBonusPanel.isTampilPreview == 1 && bgBonusPanel.animPreview == "NONE"; }, 200),
    passes(1),
    shot("wallpaper-preview"),
};

// The chooser, each tab, and a purchase's question.
At shopBack() { return widgetOf(menuShopMain_BtnNavigasi_List, 2); }
At shopTab(int tab) { return widgetOf(btnPanelMenuShop_Main_List, tab); }

constexpr Step kShop[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    passes(2),
    shot("chooser"),
    click("slots", [] { return shopTab(SHOP_TAB_SLOT); }),
    passes(3),
    shot("slots"),
    click("the first slot", [] { return widgetOf(menuShopSlot_BtnBuySlot_List, 1); }),
    passes(3),
    shot("buy-question"),
};

// The shop's tabs one by one, from the chooser.
constexpr Step kShopTabs[] = {
    click("garden", [] { return shopTab(SHOP_TAB_GARDEN); }),
    passes(3),
    shot("garden"),
    click("back", shopBack),
    click("tools", [] { return shopTab(SHOP_TAB_TOOLS); }),
    passes(3),
    shot("tools"),
    click("back", shopBack),
    click("chickens", [] { return shopTab(SHOP_TAB_CHICKEN); }),
    passes(3),
    shot("chickens"),
    click("back", shopBack),
    click("sheep", [] { return shopTab(SHOP_TAB_SHEEP); }),
    passes(3),
    shot("sheep"),
    click("back", shopBack),
    click("cows", [] { return shopTab(SHOP_TAB_COW); }),
    passes(3),
    shot("cows"),
};

constexpr Step kShopOpen[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    passes(2),
};

constexpr Step kTrophies[] = {
    click("trophies", [] { return menuButton(13); }),
    wait("the room", [] { return bgTrophyRoom.isMuncul == 1; }),
    passes(2),
    shot("room"),
    // The room opens on the first won trophy: a silhouette first, so that
    // clicking a won one changes what shows.
    move("over a trophy still to win", [] {
      for (auto b : btnTrophyRoom_List)
        if (b->isUnlocked == 0) return centreOf(b->image, static_cast<float>(b->x), static_cast<float>(b->y));
      return At{};
    }),
    passes(2),
    shot("trophy-to-win"),
};

template <class List>
At entryOf(const List& list, int tipe) {
  for (auto e : list)
    if (e->tipe == tipe) return centreOf(e->image, static_cast<float>(e->x), static_cast<float>(e->y));
  return {};
}

constexpr Step kBio[] = {
    click("bio book", [] { return menuButton(11); }),
    wait("the plants page", [] { return bgBioBook_Plant.isMuncul == 1; }),
    passes(2),
    shot("plants"),
    click("a plant", [] { return entryOf(btnBioBook_Plant_List, 2); }),
    passes(2),
    shot("plant"),
    click("weapons", [] { return widgetOf(bioBookPlant_BtnNavigasi_List, 2); }),
    wait("the weapons page", [] { return bgBioBook_Weapon.isMuncul == 1; }, 40),
    passes(2),
    shot("weapons"),
    click("a weapon", [] { return entryOf(btnBioBook_Weapon_List, 2); }),
    passes(2),
    shot("weapon"),
    click("boars", [] { return widgetOf(bioBookWeapon_BtnNavigasi_List, 2); }),
    wait("the boars page", [] { return bgBioBook_Enemy.isMuncul == 1; }, 40),
    passes(2),
    shot("boars"),
    click("a boar", [] { return entryOf(btnBioBook_Enemy_List, 2); }),
    passes(2),
    shot("boar"),
};

constexpr Step kDiary[] = {
    click("diary", [] { return menuButton(12); }),
    wait("the plants page", [] { return bgDiaryBook_Plant.isMuncul == 1; }),
    passes(2),
    shot("plants"),
    click("forward", [] { return widgetOf(diaryBookPlant_BtnNavigasi_List, 3); }),
    wait("the boars page", [] { return bgDiaryBook_Enemy.isMuncul == 1; }, 40),
    passes(2),
    shot("boars"),
    click("forward", [] { return widgetOf(diaryBookEnemy_BtnNavigasi_List, 3); }),
    wait("the garden page", [] { return bgDiaryBook_Garden.isMuncul == 1; }, 40),
    passes(2),
    shot("garden"),
    click("forward", [] { return widgetOf(diaryBookGarden_BtnNavigasi_List, 3); }),
    wait("the ranch page", [] { return bgDiaryBook_Ranch.isMuncul == 1; }, 40),
    passes(2),
    shot("ranch"),
};

template <class List>
At bagOf(const List& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return {b->x, b->y, true};
  return {};
}

std::shared_ptr<TPlantAnim> cropAt(int col, int row) {
  for (auto p : plantAnim_List)
    if (p->noKolom == col && p->noBaris == row) return p;
  return nullptr;
}

// Where the next click of planting a seed bag's crop on a cell goes: the
// bag once it is ready, then the cell; nothing while the bag recharges.
At plantStep(int bag, int col, int row) {
  if (farmerAnim.tipeBag == bag) return cell(col, row);
  for (auto b : bagPlant_List)
    if (b->tipe == bag && b->isAvaiable == 1) return {b->x, b->y, true};
  return {};
}

// The next click of tending a crop: the can (or the tool it waits for),
// then the crop; the ripe crop itself; nothing while it grows.
At tendStep(int col, int row) {
  auto p = cropAt(col, row);
  if (!p) return {};
  if (p->state == 4) return cell(col, row);
  if (p->state != 1) return {};
  if (farmerAnim.tipeBag == p->toolDibutuhkan) return cell(col, row);
  if (p->toolDibutuhkan == btnWaterCan.tipe) return {btnWaterCan.x, btnWaterCan.y, true};
  return widgetOf(farmTool_List, p->toolDibutuhkan);
}

// A crop planted where there is none, tended where there is one.
At farmStep(int bag, int col, int row) { return cropAt(col, row) ? tendStep(col, row) : plantStep(bag, col, row); }

constexpr Step kStory11[] = {
    click("battle", [] { return menuButton(1); }),
    wait("the loading screen", [] { return currLevelName == LEV_LOADING && bgLoadingScreen.counterLoading >= 60; }),
    shot("loading"),
    wait("the recorded battle", [] { return inBattle() && cutScene.isTeaserPlay == 1 && isBattleStop == 0; }),
    passes(80),
    shot("recorded-battle"),
    wait("the welcome text", [] { return inBattle() && cutScene.isTeaserPlay == 1 && isBattleStop == 1 && cutScene.fadeObj4 >= 1.0f; }, 2000),
    passes(30),
    shot("welcome"),
    click("on", [] { return At{512, 400, true}; }),
    passes(2),
    wait("the ready text", [] { return animTextPlay.isPlaying == 1 && animTextPlay.stepAnim >= 2; }, 400),
    shot("ready"),
    wait("the go text", [] { return animTextPlay.isPlaying == 1 && animTextPlay.stepAnim >= 12; }, 400),
    shot("go"),
    wait("the first hint", [] { return fighting() && tutorAt(1); }, 400),
    passes(4),
    shot("hint-seed-bag"),
    click("the seed bag", [] { return bagOf(bagPlant_List, 411); }),
    wait("the second hint", [] { return tutorAt(2); }, 20),
    passes(2),
    shot("hint-cell"),
    click("the first cell", [] { return cell(0, 0); }),
    wait("the crop asks for water", [] { return tutorAt(4); }, 6000),
    passes(2),
    shot("hint-water-can"),
    click("the can", [] { return At{btnWaterCan.x, btnWaterCan.y, true}; }),
    wait("the can's hint", [] { return tutorAt(5); }, 20),
    passes(2),
    shot("hint-water-cell"),
    click("the crop", [] { return cell(0, 0); }),
    move("away", [] { return cell(8, 5); }),
    wait("the crop is ripe", [] { return tutorAt(7); }, 6000),
    passes(2),
    shot("hint-harvest"),
    click("the crop", [] { return cell(0, 0); }),
    wait("the level points", [] { return tutorAt(9); }, 400),
    passes(2),
    shot("hint-level-points"),
    clickUntil("more harvests", [] {
        At a = tendStep(0, 0);
        return a.ok ? a : farmStep(411, 0, 1);
      }, [] { return tutorStep >= 11; }),
    wait("the timer star", [] { return tutorAt(11); }, 400),
    passes(2),
    shot("hint-timer-star"),
    wait("the last step", [] { return tutorAt(12); }, 400),
    passes(2),
    shot("last-step"),
    clickUntil("the last harvests", [] {
        At a = tendStep(0, 0);
        return a.ok ? a : farmStep(411, 0, 1);
      }, [] { return newItem.isDraw == 1; }),
    move("away", [] { return cell(8, 5); }),
    passes(10),
    shot("new-item-on-field"),
    click("the new item", [] { return pictureAt(newItem.imageCahaya, newItem.currFrameCahaya, newItem.xCahaya, newItem.yCahaya); }),
    wait("its panel", [] { return bgPanelNewItem.isMuncul == 1; }, 200),
    passes(20),
    shot("new-item-panel"),
    passes(120),
    shot("new-item-demonstration"),
    click("ok", [] { return widgetOf(btnPanelNewItem_List, 1); }),
    wait("the statistics", [] { return bgStatistik.isMuncul == 1; }, 400),
    passes(30),
    shot("statistics-tally"),
    wait("the tally's end", [] { return bgStatistik.isMuncul == 1 && bgStatistik.playAnim == 0; }, 2000),
    passes(10),
    shot("statistics"),
};

// 1-2 from 1-1's statistics: the guide, a weapon on the field, the fight.
constexpr Step kStory12[] = {
    click("next level", [] { return widgetOf(btnStatistik_List, 2); }),
    wait("the field", [] { return inBattle() && isBattlePrepare == 0 && tutorStep >= 1; }, 600),
    passes(10),
    shot("hint-guide"),
    click("the guide button", [] { return centreOf(btnGuide.image, btnGuide.x, btnGuide.y); }),
    wait("the guide book", [] { return bgGuideBook.isMuncul == 1; }, 100),
    passes(10),
    shot("guide-book"),
    click("close", [] { return widgetOf(guideBook_BtnNavigasi_List, 1); }),
    wait("the book closed", [] { return bgGuideBook.isMuncul == 0; }, 100),
    clickUntil("a harvest's money", [] { return farmStep(411, 0, 0); }, [] { return tutorStep >= 3; }),
    passes(2),
    shot("hint-weapon-bag"),
    click("the weapon bag", [] { return bagOf(bagTrap_List, 511); }),
    wait("the row's hint", [] { return tutorStep >= 4; }, 40),
    passes(2),
    shot("hint-weapon-cell"),
    click("the cell", [] { return cell(3, 2); }),
    move("away", [] { return cell(8, 5); }),
    wait("the hints done", [] { return tutorStep >= 5; }, 40),
    passes(200),
    shot("fight"),
};

// The pause panel over a running fight, and the options from it.
constexpr Step kPause[] = {
    key("Tab", VK_TAB),
    wait("the pause panel", [] { return bgPanelInGame.isMuncul == 1; }, 40),
    passes(4),
    shot("pause"),
    click("options", [] { return widgetOf(btnPanelInGame_List, 2); }),
    wait("the options", [] { return bgPanelMenuOption.isMuncul == 1; }, 40),
    passes(2),
    shot("options"),
};

// Nothing done while the boars come: the farm house falls.
constexpr Step kGameOver[] = {
    wait("the boars at the house", [] { return isBattleStop == 1; }, 20000),
    passes(20),
    shot("pan"),
    wait("the farm in view", [] { return cameraPanPhase == 1; }, 600),
    passes(2),
    shot("farm"),
    // The boars that broke through walk on off the farm's far side, some
    // thousands of frames: they are let go as their walk would end.
    act("the boars gone", [] {
      for (auto e : enemyAnim_List) e->hapus();
    }),
    wait("the game over panel", [] { return bgPanelGameOver.isMuncul == 1; }, 2000),
    passes(20),
    shot("game-over"),
};

// 1-2 won: its reward waits on the field for a click, then its panel and
// the level's statistics. The boars are let go as a defence would beat
// them (the tour plays no defence).
At rewardGlow() {
  if (newItem.isDraw != 1 || newItem.stepAnim != 0) return {};
  return pictureAt(newItem.imageCahaya, newItem.currFrameCahaya, newItem.xCahaya, newItem.yCahaya);
}

constexpr Step kStory12Won[] = {
    act("the boars beaten", [] {
      for (auto e : enemyAnim_List) e->hapus();
      totalEnemyLeft = 0;
    }),
    clickUntil("the reward", rewardGlow, [] { return bgPanelNewItem.isMuncul == 1; }, 2000),
    passes(30),
    shot("reward-panel"),
    click("ok", [] { return widgetOf(btnPanelNewItem_List, 1); }),
    wait("the statistics", [] { return bgStatistik.isMuncul == 1; }, 600),
    wait("the tally's end", [] { return bgStatistik.isMuncul == 1 && bgStatistik.playAnim == 0; }, 2000),
    passes(10),
    shot("statistics"),
};

// A side mode's level lost: nothing done while its boars come, the first
// one at the farmhouse's column. From there on the lose sequence clears
// the field and fades: its pan, farm and panel are the story's picture for
// picture in every mode (one screen each, shot on the story's route).
bool boarAtHouse() {
  for (auto e : enemyAnim_List)
    if (e->isDraw == 1 && e->noKolom == 0) return true;
  return false;
}

constexpr Step kSideLost[] = {
    wait("a boar at the house", boarAtHouse, 30000),
    passes(2),
    shot("boar-at-house"),
    wait("the level lost", [] { return isBattleStop == 1; }, 3000),
};

// A player in season 5, every level up to 5-7 won (the game's own grants).
void atSeason5() {
  const int scene = currLevelName, mode = currGameMode;
  currLevelName = LEV_UTAMA;
  currGameMode = MODE_BATTLE;
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 10 && (s < 5 || l <= 7); ++l) {
      currLevel = s;
      currSublevel = l;
      unlockByLevel();
    }
  currLevelName = scene;
  currGameMode = mode;
  // The player's place: 5-7 won, so the battle button goes on to 5-8.
  currLevel = 5;
  currSublevel = 7;
  arrLevel_Mode[0] = 5;
  arrSublevel_Mode[0] = 7;
  arrResumeState_Mode[0] = 3;
  arrResumeLevelName_Mode[0] = LEV_UTAMA;
  // What the save writes back into the slot.
  resumeState = 3;
  resumeLevelName = LEV_UTAMA;
  isLoadLevel = 0;
  lastGameMode = MODE_BATTLE;
  lastModeExtra = 0;
  moneygame = 5000;
  saveDataPlayer();
  ImageKontrolMainMenu(AssetAction::Load);
}

int boarsOnField() {
  int n = 0;
  for (auto e : enemyAnim_List)
    if (e->isDraw == 1 && e->state != 7 && e->state != 8) ++n;
  return n;
}

// --- before the fight --------------------------------------------------------

At screenMiddle() { return {static_cast<float>(gfxScreenWidth()) / 2.0f, 384.0f, true}; }

// A card or welcome banner that waits for a click on its cover.
bool bannerWaits() { return cutScene.isAdaTeaser == 1 && cutScene.isTeaserPlay == 1 && isBattleStop == 1; }

bool choiceShows() { return bgPanelPilihSenjata.isMuncul == 1 && bgPanelPilihSenjata.isAllowClick == 1; }
bool bagsFull() { return bagTrap_List.count() >= totalBagTrapSlot; }

// The next click of the weapon choice: a free tile until the slots are
// full, then start.
At choiceStep() {
  if (!bagsFull()) {
    for (auto b : btnPanelPilihSenjata_List)
      if (b->noUrut <= 24 && b->isAvaible == 1 && b->isShown()) return {b->x, b->y, true};
    return {};
  }
  return widgetOf(btnPanelPilihSenjata_List, BTN_PILIH_START);
}

// What stands between the level's entry and its fight: a banner to click
// away, the weapon choice; nothing while the camera pans or the words play.
At toTheFight() {
  if (bannerWaits()) return screenMiddle();
  if (choiceShows()) return choiceStep();
  return {};
}

At cardOf(int card) {
  for (auto b : btnSelectionPanel_List)
    if (b->tipe == card && b->isOpen()) return centreOf(b->image, b->x, b->y);
  return {};
}

// --- the garden and the pens -------------------------------------------------

// The Yes of whichever buy question shows.
template <class List>
At yesOf(const List& list) {
  for (auto b : list)
    if (b->isDrawDialogPanel == 1) return pictureAt(b->yes.image, b->yes.currFrame, b->yes.x, b->yes.y);
  return {};
}

bool shopClosed() { return bgPanelMenuShop_Main.isShopAktif == 0; }

template <class List>
At shownOf(const List& list) {
  for (auto b : list)
    if (b->isDraw == 1) return centreOf(b->image, b->x, b->y);
  return {};
}

// Seeds bought in the shop, then the garden: one planted, the shop and the
// pause panel over it, and the henhouse through its gate.
constexpr Step kGarden[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    click("garden goods", [] { return shopTab(SHOP_TAB_GARDEN); }),
    passes(2),
    click("star fruit seeds", [] { return widgetOf(menuShopGarden_BtnBuySeed_List, 411); }),
    passes(2),
    shot("shop-seed-question"),
    click("yes", [] { return yesOf(menuShopGarden_BtnBuySeed_List); }),
    passes(2),
    click("close", [] { return widgetOf(menuShopMain_BtnNavigasi_List, 1); }),
    wait("the shop closed", shopClosed, 40),
    click("the garden", [] { return menuButton(14); }),
    wait("the garden", [] { return currLevelName == LEV_GARDEN; }, 400),
    passes(20),
    shot("garden"),
    click("a seed bag", [] { return shownOf(garden_BagPlant_List); }),
    click("a cell", [] { return cell(2, 2); }),
    move("away", [] { return cell(8, 5); }),
    passes(20),
    shot("garden-planted"),
    click("the shop", [] { return widgetOf(garden_BtnPanelBawah_List, 2); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isShopAktif == 1; }, 40),
    // The chooser is the main menu's: here with the garden's goods lit
    // under the pointer.
    move("over the garden goods", [] { return shopTab(SHOP_TAB_GARDEN); }),
    passes(4),
    shot("garden-shop"),
    click("close", [] { return widgetOf(menuShopMain_BtnNavigasi_List, 1); }),
    wait("the shop closed", shopClosed, 40),
    click("the pause button", [] { return widgetOf(garden_BtnPanelBawah_List, 1); }),
    wait("the pause panel", [] { return bgPanelInGame.isMuncul == 1; }, 40),
    passes(4),
    shot("garden-pause"),
    click("resume", [] { return widgetOf(btnPanelInGame_List, 1); }),
    wait("the pause panel closed", [] { return bgPanelInGame.isMuncul == 0; }, 40),
    click("the henhouse gate", [] { return widgetOf(garden_BtnPanelBawah_List, 3); }),
    wait("the henhouse", [] { return currLevelName == LEV_RANCH_HENHOUSE; }, 400),
    passes(20),
    shot("henhouse"),
};

// The next click of buying until `done`: Yes while the question shows,
// else the goods' button.
template <class List>
At buyStep(const List& list, int tipe) {
  At yes = yesOf(list);
  return yes.ok ? yes : widgetOf(list, tipe);
}

// Star fruit seeds enough for a row of plots.
constexpr int kSeedsToPlant = 8;
bool seedsBought() {
  for (auto b : menuShopGarden_BtnBuySeed_List)
    if (b->tipe == 411) return guardedValue(arrStockSeed[b->noUrut - 1]) >= kSeedsToPlant;
  return false;
}

// The garden's open plots (columns 1-6) planted one after another: the bag,
// then the next plot; nothing once they are all in.
At plantPlotStep() {
  static constexpr int kPlots[kSeedsToPlant][2] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {1, 5}, {6, 0}};
  static int clicks = 0;
  const int planted = static_cast<int>(garden_PlantAnim_List.count());
  if (planted >= kSeedsToPlant) return {};
  if (clicks++ % 2 == 0) return shownOf(garden_BagPlant_List);
  return cell(kPlots[planted][0], kPlots[planted][1]);
}

// Seeds bought, then a garden of planted plots, grown a while.
constexpr Step kGardenRows[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    click("garden goods", [] { return shopTab(SHOP_TAB_GARDEN); }),
    passes(2),
    clickUntil("star fruit seeds", [] { return buyStep(menuShopGarden_BtnBuySeed_List, 411); }, seedsBought, 600),
    click("close", [] { return widgetOf(menuShopMain_BtnNavigasi_List, 1); }),
    wait("the shop closed", shopClosed, 40),
    click("the garden", [] { return menuButton(14); }),
    wait("the garden", [] { return currLevelName == LEV_GARDEN; }, 400),
    passes(20),
    clickUntil("the plots", plantPlotStep,
               [] { return static_cast<int>(garden_PlantAnim_List.count()) >= kSeedsToPlant; }, 400),
    move("away", [] { return cell(8, 5); }),
    passes(600),
    shot("plots-planted"),
};

// A pen filled through the shop, then shown.
template <int Tab, int (&Stock)[2][2], int& Capacity, class List, List& Goods, int Box, int Scene>
constexpr Step kFullPen[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    click("the pen's tab", [] { return shopTab(Tab); }),
    passes(2),
    clickUntil("animals", [] { return buyStep(Goods, 2); }, [] { return guardedValue(Stock[0]) >= Capacity; }, 900),
    click("close", [] { return widgetOf(menuShopMain_BtnNavigasi_List, 1); }),
    wait("the shop closed", shopClosed, 40),
    click("the pen's box", [] { return menuButton(Box); }),
    wait("the pen", [] { return currLevelName == Scene; }, 400),
    passes(60),
    shot("full"),
};

// The next pen through the one before's next-place button: the money and
// the stock the garden's route left carry on.
template <int Scene>
constexpr Step kPen[] = {
    click("the next-place button", [] { return widgetOf(ranch_BtnPanelBawah_List, 3); }),
    wait("the pen", [] { return currLevelName == Scene; }, 400),
    passes(20),
    shot("pen"),
};

// A mode's card up and still, or the weapon choice open.
bool cardOrChoice() { return (bannerWaits() && isPaused == 1) || choiceShows(); }
bool wordsOrFight() { return (animTextPlay.isPlaying == 1 && animTextPlay.stepAnim >= 2) || fighting(); }

// The camera's first look: run out to the boars waiting past the field and
// stopped there (a level with none to show looks at its field).
bool cameraAtTheBoars() {
  if (!inBattle()) return false;
  if (isBattlePrepare == 0 || enemyAnimPreview_List.empty()) return true;
  return cameraPanPhase == 0 && cameraPanStep == 0 && battleWaitCounter >= 2;
}

// From the level's entry to its fight: the camera's first look, the mode's
// card or the weapon choice, the start words, the fight.
constexpr Step kLevelStart[] = {
    wait("the level", inBattle, 400),
    wait("the camera at the boars", cameraAtTheBoars, 200),
    shot("arrival"),
    wait("the card or the weapon choice", cardOrChoice, 600),
    passes(6),
    shot("card"),
    clickUntil("past the card and the choice", toTheFight, wordsOrFight, 3000),
    passes(4),
    shot("words"),
    wait("the fight", fighting, 400),
    passes(60),
    shot("fight"),
};

// The same where the mode's card is up from the level's first frame.
constexpr Step kCardFirst[] = {
    wait("the level", inBattle, 400),
    wait("the card", cardOrChoice, 600),
    passes(6),
    shot("card"),
    clickUntil("past the card", toTheFight, wordsOrFight, 3000),
    passes(4),
    shot("words"),
    wait("the fight", fighting, 400),
    passes(60),
    shot("fight"),
};

// The same for a mode whose field at arrival and whose choice look like
// another's: no arrival, and the choice once a weapon is picked.
constexpr Step kChoicePicked[] = {
    wait("the level", inBattle, 400),
    wait("the weapon choice", choiceShows, 600),
    passes(6),
    click("a weapon", choiceStep),
    passes(4),
    shot("card-picked"),
    clickUntil("past the choice", toTheFight, wordsOrFight, 3000),
    passes(4),
    shot("words"),
    wait("the fight", fighting, 400),
    passes(60),
    shot("fight"),
};

// Nightmare's first look and choice are the more-battle level's pictures
// (the same field and tiles), so it shows its choice with two weapons taken.
constexpr Step kTwoPicked[] = {
    wait("the level", inBattle, 400),
    wait("the weapon choice", choiceShows, 600),
    passes(6),
    click("a weapon", choiceStep),
    passes(4),
    click("a second weapon", choiceStep),
    passes(4),
    shot("card-two-picked"),
    clickUntil("past the choice", toTheFight, wordsOrFight, 3000),
    passes(4),
    shot("words"),
    wait("the fight", fighting, 400),
    passes(60),
    shot("fight"),
};

// A side mode from its main-menu button: the cards, then its first card's
// level.
template <int Button>
constexpr Step kSideMode[] = {
    click("the mode's button", [] { return menuButton(Button); }),
    wait("the cards", [] { return bgSelectionPanel.isMuncul == 1 && cardOf(1).ok; }, 400),
    passes(2),
    shot("cards"),
    click("the first card", [] { return cardOf(1); }),
};

// A mode whose button starts its level at once.
template <int Button>
constexpr Step kDirectMode[] = {
    click("the mode's button", [] { return menuButton(Button); }),
};

// Late in the story: season 5's eighth level, the field full of boars.
constexpr Step kSeason5[] = {
    act("a player in season 5", atSeason5),
    passes(2),
    click("battle", [] { return menuButton(1); }),
    wait("the loading screen", [] { return currLevelName == LEV_LOADING; }, 600),
    wait("the level", inBattle, 2000),
    clickUntil("past the card and the choice", toTheFight, wordsOrFight, 3000),
    wait("the fight", fighting, 400),
    wait("many boars", [] { return boarsOnField() >= 12 || isBattleStop == 1; }, 30000),
    passes(2),
    shot("many-boars"),
};

constexpr Route kRoutes[] = {
    {"profiles", "", kProfiles},
    {"story-1-1", "", kStory11},
    {"story-1-2", "story-1-1", kStory12},
    {"pause", "story-1-2", kPause},
    {"game-over", "story-1-2", kGameOver},
    {"story-1-2-won", "story-1-2", kStory12Won},
    {"season-5", "", kSeason5},
    {"far-along", "", kFarAlong},
    {"options", "far-along", kOptions},
    {"bonus", "far-along", kBonus},
    {"shop", "far-along", kShop},
    {"shop-open", "far-along", kShopOpen},
    {"shop-tabs", "shop-open", kShopTabs},
    {"trophies", "far-along", kTrophies},
    {"bio", "far-along", kBio},
    {"diary", "far-along", kDiary},
    {"more-battle", "far-along", kDirectMode<1>, kLevelStart},
    {"extra-games", "far-along", kSideMode<2>, kLevelStart},
    {"special-games", "far-along", kSideMode<3>, kLevelStart},
    {"nightmare", "far-along", kSideMode<4>, kTwoPicked},
    {"harvest", "far-along", kSideMode<5>, kCardFirst},
    {"defense", "far-along", kSideMode<6>, kLevelStart},
    {"catapult", "far-along", kSideMode<7>, kLevelStart},
    {"catapult-lost", "catapult", kSideLost},
    {"boar-mania", "far-along", kSideMode<8>, kCardFirst},
    {"unlimited", "far-along", kDirectMode<19>, kChoicePicked},
    {"garden", "far-along", kGarden},
    {"sheepfold", "garden", kPen<LEV_RANCH_SHEEPFOLD>},
    {"cowhouse", "sheepfold", kPen<LEV_RANCH_COWHOUSE>},
    {"garden-rows", "far-along", kGardenRows},
    {"henhouse-full", "far-along",
     kFullPen<SHOP_TAB_CHICKEN, arrStockChicken, maxChicken, decltype(menuShopChicken_BtnBuyChicken_List),
              menuShopChicken_BtnBuyChicken_List, 16, LEV_RANCH_HENHOUSE>},
    {"sheepfold-full", "far-along",
     kFullPen<SHOP_TAB_SHEEP, arrStockSheep, maxSheep, decltype(menuShopSheep_BtnBuySheep_List),
              menuShopSheep_BtnBuySheep_List, 17, LEV_RANCH_SHEEPFOLD>},
    {"cowhouse-full", "far-along",
     kFullPen<SHOP_TAB_COW, arrStockCow, maxCow, decltype(menuShopCow_BtnBuyCow_List), menuShopCow_BtnBuyCow_List,
              18, LEV_RANCH_COWHOUSE>},
};

template <class List>
void standing(const char* what, const List& list, std::vector<layout::FieldObject>& out) {
  for (auto o : list) {
    if constexpr (requires { o->isDraw; })
      if (o->isDraw == 0) continue;
    out.push_back({what, o->image, static_cast<float>(o->x), static_cast<float>(o->y), o->noKolom, o->noBaris});
  }
}

}  // namespace

int probePicture() { return mouseTester.image; }

// The grid as the design lays it out (not the game's own arrays: the
// check is to find where the two part), and the things on the field.
void describeField(layout::Screen& s) {
  if (!inBattle() || bgPanelNewItem.isMuncul == 1 || !imgValid(imageGridMarker)) return;
  s.grid = {static_cast<float>(34 + (gfxScreenWidth() - 1024) / 2), 120.0f, static_cast<float>(imgWidth(imageGridMarker)),
            static_cast<float>(imgHeight(imageGridMarker)), 13, 6};
  standing("crop", plantAnim_List, s.objects);
  standing("weapon", trapAnim_List, s.objects);
  standing("obstacle", obstacleTanam_List, s.objects);
  standing("catapult", catapult_List, s.objects);
  if (placeMarker.isDraw == 1 && placeMarker.noKolom >= 0 && placeMarker.noBaris >= 0)
    s.objects.push_back({"hover square", placeMarker.image, placeMarker.x, placeMarker.y, placeMarker.noKolom,
                         placeMarker.noBaris, true});
}

std::span<const Step> startRoute() { return kStart; }
std::span<const Route> routes() { return kRoutes; }

}  // namespace tour
