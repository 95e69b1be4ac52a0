// The tour's routes: tables of steps through the game's screens. Where to
// click is asked of the game's own widgets, so both layouts take the same
// steps.
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "shell/farmer.h"
#include "frontend/bonus_panel.h"
#include "frontend/level_selection.h"
#include "frontend/loading_screen.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_control.h"
#include "shell/splash.h"
#include "shop/book_tables.h"
#include "shop/bio_book.h"
#include "shop/diary_book.h"
#include "shop/shop_main.h"
#include "shop/shop_tabs.h"
#include "shop/trophy_room.h"
#include "tour.h"
#include <cstdio>

namespace tour {
namespace {

// --- where things are ----------------------------------------------------------

// The middle of a picture drawn at (x, y) through its handle.
At centreOf(int image, float x, float y) {
  if (!imgValid(image)) return {};
  return {x - imgHandleX(image) + static_cast<float>(imgWidth(image)) / 2.0f,
          y - imgHandleY(image) + static_cast<float>(imgHeight(image)) / 2.0f, true};
}

template <class List>
At widgetOf(const List& list, int tipe) {
  for (auto b : list)
    if (b->tipe == tipe) return centreOf(b->image, static_cast<float>(b->x), static_cast<float>(b->y));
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
      for (int g : kModeExtra) {
        currModeExtra = g;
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
  moneygame = 250000;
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

constexpr Step kShop[] = {
    click("shop", [] { return menuButton(15); }),
    wait("the shop", [] { return bgPanelMenuShop_Main.isMuncul == 1; }),
    passes(2),
    shot("chooser"),
    click("slots", [] { return widgetOf(btnPanelMenuShop_Main_List, SHOP_TAB_SLOT); }),
    passes(3),
    shot("slots"),
};

constexpr Step kTrophies[] = {
    click("trophies", [] { return menuButton(13); }),
    wait("the room", [] { return bgTrophyRoom.isMuncul == 1; }),
    passes(2),
    shot("room"),
};

constexpr Step kBio[] = {
    click("bio book", [] { return menuButton(11); }),
    wait("the plants page", [] { return bgBioBook_Plant.isMuncul == 1; }),
    passes(2),
    shot("plants"),
};

constexpr Step kDiary[] = {
    click("diary", [] { return menuButton(12); }),
    wait("the plants page", [] { return bgDiaryBook_Plant.isMuncul == 1; }),
    passes(2),
    shot("plants"),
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
    click("the new item", [] { return centreOf(newItem.image, newItem.x, newItem.y); }),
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

constexpr Route kRoutes[] = {
    {"story-1-1", "", kStory11},
    {"profiles", "", kProfiles},
    {"far-along", "", kFarAlong},
    {"options", "far-along", kOptions},
    {"bonus", "far-along", kBonus},
    {"shop", "far-along", kShop},
    {"trophies", "far-along", kTrophies},
    {"bio", "far-along", kBio},
    {"diary", "far-along", kDiary},
};

}  // namespace

std::span<const Step> startRoute() { return kStart; }
std::span<const Route> routes() { return kRoutes; }

}  // namespace tour
