// The central mouse dispatcher (which screen gets the mouse, and the field
// rules of the battle, the garden and the pens) and the global hotkeys.
#include "app/input_dispatch.h"

#include "app/level_control.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/item_names.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/game_over.h"
#include "battle/panels/new_item.h"
#include "battle/panels/pause_panel.h"
#include "battle/panels/start_texts.h"
#include "battle/panels/statistics.h"
#include "battle/panels/tutorial.h"
#include "battle/panels/weapon_choice.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "farm/garden_scene.h"
#include "farm/ranch_scene.h"
#include "frontend/bonus_panel.h"
#include "frontend/guide_book.h"
#include "frontend/level_selection.h"
#include "frontend/main_menu.h"
#include "frontend/options_panel.h"
#include "frontend/options_panel_frame.h"
#include "frontend/profile_menus.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/snd.h"
#include "shell/btn_menu.h"
#include "shell/common_sounds.h"
#include "shell/cursor.h"
#include "shell/farmer.h"
#include "shell/field_rules.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/mouse_tester.h"
#include "shell/place_marker.h"
#include "shell/sound_control.h"
#include "shop/bio_book.h"
#include "shop/diary_book.h"
#include "shop/shop_main.h"
#include "shop/trophy_room.h"

// The helpers' names are common ones (isStory, isExtra): their own namespace
// keeps them apart from those of files compiled in the same batch.
namespace {
namespace dispatch {

// --- offering the mouse ------------------------------------------------------

template <class T>
void offer(const TList<T>& widgets) {
  for (auto w : widgets) w->cekMouseEvent(mouseTester);
}

// --- where the game stands ----------------------------------------------------

bool isStoryOrMore(int season, int level) {
  return playingRow().story && currLevel == season && currSublevel == level;
}
using gamerules::Piece;
bool plays(Piece p) { return playingRow().piece == p; }
bool fightRuns() { return isBattleStop == 0 && isBattlePrepare == 0; }
bool inTutorStep() { return isTutorActive == 1; }
bool allowed(int column, int row, int code) { return isTutorActionAllowed(column, row, code) == 1; }

// --- what the farmer holds ------------------------------------------------------

int held() { return farmerAnim.tipeBag; }
bool isSeed(int code) { return code > 400 && code < 500; }
bool isPower(int code) { return code == 711 || code == 721 || code == 731; }
bool isObstacleItem(int code) { return code >= 811 && code <= 841; }
bool isBoarCode(int code) { return boarKindOf(code) != nullptr; }
bool isClearingTool(int code) { return code == 631 || code == 621 || code == 641 || code == 651; }
bool isCropCode(int code) { return code >= 100 && code <= 199; }
bool isWeaponCode(int code) { return code >= 200 && code <= 299; }
bool isObstacleCode(int code) { return code >= 800 && code <= 899; }

constexpr int HAMMER = 689, CHEST_TOOL = 690, POT = 687, SICKLE = 631, SHOVEL = 661, WATER_CAN = 671;
constexpr int BANANA_CANNON = 297, MIGHTY_GINSENG = 590, PRICKLY_GRASS_BAG = 588, COCONUT_BOWLING = 595;

// The tool that clears an obstacle kind.
constexpr struct {
  int obstacle, tool;
  int season, level;   // where the story first offers it on hover
} kClearingTools[] = {
    {811, 631, 1, 3}, {831, 641, 2, 1}, {841, 651, 3, 1}, {821, 621, 4, 1},
};
int clearingToolOf(int obstacle) {
  for (const auto& t : kClearingTools)
    if (t.obstacle == obstacle) return t.tool;
  return 0;
}
// Outside the story every tool is offered from the start.
bool storyOffersTool(int obstacle) {
  if (currGameMode != MODE_BATTLE) return true;
  for (const auto& t : kClearingTools)
    if (t.obstacle == obstacle)
      return currLevel > t.season || (currLevel == t.season && currSublevel >= t.level);
  return false;
}

void dropHeld() { farmerAnim.reset(); }
void takeInHand(int code) {
  farmerAnim.tipeBag = code;
  cursorObjek.setCursor(code);
}
void play(int sound) { sndPlaySound(sound, sfxChannelCommon); }

bool rightClick() { return inpMouseHit(MOUSE_RIGHT) != 0 && !inTutorStep(); }

// --- panels shared by the scenes ------------------------------------------------

void optionsInput() {
  offer(btnPanelMenuOption_List);
  cbFullScreenMenuOption.cekMouseEvent(mouseTester);
  offer(sliderMoverMenuOption_List);
}

void pauseInput() { offer(btnPanelInGame_List); }

// The shop has the mouse alone: the chooser's tabs or the shown tab's buy
// buttons, then the close and back buttons. A buy dialog belongs to its
// button, so the tab keeps the mouse while one is open (its Yes, No and OK
// answer there); the close and back buttons stand still by themselves then.
void shopInput() {
  if (bgPanelMenuShop_Main.isMuncul == 1) offer(btnPanelMenuShop_Main_List);
  else if (bgPanelMenuShop_Slot.isMuncul == 1) offer(menuShopSlot_BtnBuySlot_List);
  else if (bgPanelMenuShop_Garden.isMuncul == 1) {
    offer(menuShopGarden_BtnBuyAtas_List);
    offer(menuShopGarden_BtnBuySeed_List);
  } else if (bgPanelMenuShop_Tools.isMuncul == 1) offer(menuShopTools_BtnBuyTool_List);
  else if (bgPanelMenuShop_Chicken.isMuncul == 1) offer(menuShopChicken_BtnBuyChicken_List);
  else if (bgPanelMenuShop_Sheep.isMuncul == 1) offer(menuShopSheep_BtnBuySheep_List);
  else if (bgPanelMenuShop_Cow.isMuncul == 1) offer(menuShopCow_BtnBuyCow_List);
  offer(menuShopMain_BtnNavigasi_List);
}

// Options, pause panel and shop stand over the garden and the pens; false
// when none of them shows.
bool farmPanelsInput() {
  if (bgPanelMenuOption.isMuncul == 1) optionsInput();
  else if (bgPanelInGame.isMuncul == 1) pauseInput();
  else if (bgPanelMenuShop_Main.isShopAktif == 1) shopInput();
  else return false;
  return true;
}

// --- the main menu ------------------------------------------------------------------

void mainMenuInput() {
  // The credits, opened from the options, take every click first.
  if (bgPanelCredit.isPanelCreditAktif == 1) return bgPanelCredit.cekMouseEvent(mouseTester);
  if (bgPanelMenuOption.isMuncul == 1) return optionsInput();
  if (bgPanelMenuProfile_NewPlayer.isMuncul == 1) return offer(btnPanelMenuProfile_NewPlayer_List);
  if (bgPanelMenuProfile_DeleteConfirm.isMuncul == 1) return offer(btnPanelMenuProfile_DeleteConfirm_List);
  if (bgPanelMenuProfileList.isMuncul == 1) {
    offer(btnPanelMenuProfileList_List);
    return offer(menuProfilSelectionMark_List);
  }
  if (bgPanelMenuShop_Main.isShopAktif == 1) return shopInput();
  if (bgSelectionPanel.isSelectionPanelAktif == 1) {
    // Still opening: nothing yet.
    if (bgSelectionPanel.isMuncul != 1) return;
    offer(btnSelectionPanel_List);
    return offer(selectionPanel_BtnNavigasi_List);
  }
  if (bgBonusPanel.isBonusPanelAktif == 1) {
    if (bgBonusPanel.isMuncul != 1) return;
    // An open preview has the mouse alone.
    if (bgBonusPanel.isTampilPreview == 1) return bgBonusPanel.cekMouseEvent(mouseTester);
    offer(btnBonusPanel_List);
    return offer(bonusPanel_BtnNavigasi_List);
  }
  if (bgTrophyRoom.isTrophyRoomAktif == 1) {
    offer(btnTrophyRoom_List);
    return offer(trophyRoom_BtnNavigasi_List);
  }
  if (bgBioBook_Plant.isBioBookAktif == 1) return bioBookInput(mouseTester);
  if (bgDiaryBook_Plant.isDiaryBookAktif == 1) return diaryBookInput(mouseTester);
  offer(btnMenuUtama_List);
  btnChangePlayer.cekMouseEvent(mouseTester);
}

// --- cells -----------------------------------------------------------------------------

struct Cell {
  int row = -1, column = -1;
  bool valid() const { return row >= 0 && column >= 0; }
};

// Column k (0-10) when arrColX[k] + dx <= x <= arrColX[k + 1] + dx, rows
// alike; the first match wins, so a shared edge is the lower one. The two
// columns past the farmhouse side are never pointed at.
Cell cellUnder(float x, float y, int dx, int dy) {
  Cell c;
  for (int k = 0; k <= 10 && c.column < 0; ++k)
    if (x >= static_cast<float>(arrColX[k] + dx) && x <= static_cast<float>(arrColX[k + 1] + dx)) c.column = k;
  for (int r = 0; r < GRID_ROWS && c.row < 0; ++r)
    if (y >= static_cast<float>(arrRowY[r] + dy) && y <= static_cast<float>(arrRowY[r + 1] + dy)) c.row = r;
  return c;
}

void markerTakes(const Cell& c) {
  placeMarker.noBaris = c.row;
  placeMarker.noKolom = c.column;
  placeMarker.isDraw = 0;
  placeMarker.isAllowCreateNinja = 0;
  if (!c.valid()) return;
  placeMarker.x = static_cast<float>(arrColX[c.column]);
  placeMarker.y = static_cast<float>(arrRowY[c.row]);
}

template <class T>
std::shared_ptr<T> onCell(const TList<T>& list, const Cell& c) {
  for (auto o : list)
    if (o->noBaris == c.row && o->noKolom == c.column) return o;
  return nullptr;
}

// --- which battle cells the held item may use ---------------------------------------

bool catapultInRow(int row) {
  for (auto c : catapult_List)
    if (c->noBaris == row) return true;
  return false;
}

void takeAwayColumns(Cell& c) {
  if (c.column >= 0 && fieldrules::columnTakenAway(playedFieldLevel(), c.row, c.column, held(), catapultInRow(c.row)))
    c.column = -1;
}

// On the final level the boss ship's head covers the right of the field.
void bossHead(Cell& c) {
  shipEnemyBoss.transHead = 1.0f;
  if (!isFinalBossLevel() || held() == BANANA_CANNON) return;
  if (c.row >= 0 && c.row <= 1 && c.column >= 7 && c.column <= 8) shipEnemyBoss.transHead = 0.3f;
  if (fieldrules::bossHeadCovers(playedFieldLevel(), c.column, held())) c.column = -1;
}

// --- battle field actions ----------------------------------------------------------------

bool sparkleDone(int frame, int frames) { return frame >= frames - 1; }
bool isRipe(const TPlantAnim& p) { return p.state == 4 && sparkleDone(p.currFrameKilau2, p.maxFrameKilau2); }

bool aimingBanana() { return held() == BANANA_CANNON && farmerAnim.isAllowTargetBanana == 1; }

// A held power, in columns 0-2 only; each drops it when used.
void powerRules(const Cell& c) {
  const int code = held();
  if (!isPower(code) || c.column > 2) return;
  if (code != 711) {
    TPowerAnim::Generate(placeMarker.x, placeMarker.y, c.row, c.column, code, 1, 0);
    dropHeld();
    return;
  }
  for (auto e : battleWorld.enemyAnim_List) {
    if (e->noBaris != c.row || e->noKolom != c.column || e->state == 0 || e->hp <= 0) continue;
    if (!allowed(-1, c.row, e->tipe)) continue;
    // A Rolling Boar rolls lower than it stands.
    float y = e->y + (e->tipe == BOAR_ROLLING && e->state == 3 ? 40.0f : 0.0f);
    TPowerAnim::Generate(e->x, y, c.row, c.column, 711, 1, 0);
    e->isFrozenTomato = 0;
    e->delayFrozenTimeTomato = 25.0f;
    e->delayFrozenCounterTomato = 25.0f;
    dropHeld();
    return;
  }
}

void chooseBananaTarget(const Cell& c) {
  if (!aimingBanana() || placeMarker.isDraw != 1) return;
  farmerAnim.noBaris = c.row;
  farmerAnim.noKolom = c.column;
  farmerAnim.isTargetSelected = 1;
}

// The hammer game and the treasure chests act on what the pointer found.
void extraGameActions(const Cell& c) {
  if (plays(Piece::HAMMER) && held() == HAMMER) {
    std::shared_ptr<TEnemyAnim> struck;
    for (auto e : battleWorld.enemyAnim_List)
      if (e->isDiklik == 1) {
        struck = e;
        break;
      }
    // The tutorial is asked about the boar, not the hammer.
    if (struck && allowed(-1, c.row, struck->tipe)) {
      TAnimHammerExtra::Generate(c.row, c.column, static_cast<int>(struck->x), static_cast<int>(struck->y), HAMMER,
                                 struck->id);
      dropHeld();
    }
  }
  if (plays(Piece::CHESTS) && held() == CHEST_TOOL) {
    std::shared_ptr<TTreasureChest> chest;
    for (auto t : treasureChest_List)
      if (t->isDiklik == 1 && t->tipeTool == 0) {
        chest = t;
        break;
      }
    if (chest && allowed(c.column, c.row, CHEST_TOOL)) {
      chest->tipeTool = CHEST_TOOL;
      // The tool opens the chest of its own cell, so it goes where the
      // chest stands even when the pointer reached it from the next cell.
      TAnimFarmTool::Generate(chest->noBaris, chest->noKolom, CHEST_TOOL);
      dropHeld();
    }
  }
}

bool potStandsOn(const Cell& c) {
  for (auto t : battleWorld.animFarmTool_List)
    if (t->tipe == POT && t->noBaris == c.row && t->noKolom == c.column) return true;
  return false;
}

void plantOrPlace(const Cell& c) {
  TWorld& w = battleWorld;
  const int code = held();
  const int seedColumns = playingRow().cropColumns;
  if ((code == POT || isSeed(code)) && c.column <= seedColumns && allowed(c.column, c.row, code) &&
      placeMarker.isBolehTanam == 1) {
    if (code == POT) TAnimFarmTool::Generate(c.row, c.column, POT);
    else TPlantAnim::Generate(c.row, c.column, code, farmerAnim.noUrutBag);
    dropHeld();
    play(soundPut);
    return;
  }
  if (code > 500 && code < 600 && code != MIGHTY_GINSENG && c.column >= 3 && allowed(c.column, c.row, code)) {
    if (plays(Piece::OUTLINES) && code == PRICKLY_GRASS_BAG) {
      w.setCell(c.row, c.column, 288);
      for (auto t : w.trapAnim_List)
        if (t->tipe == WEAPON_PRICKLY_GRASS && t->noBaris == c.row && t->noKolom == c.column) {
          t->transparanLevel = 1.0f;
          t->hp = t->maxhp;
          t->state = 0;
        }
      for (auto b : w.bagTrap_List)
        if (b->tipe == PRICKLY_GRASS_BAG) {
          b->goLoading();
          moneyLevel -= b->hargaBeli;
          break;
        }
    } else {
      TTrapAnim::Generate(c.row, c.column, code, farmerAnim.noUrutBag);
    }
    dropHeld();
    play(soundDrop);
    return;
  }
  if (plays(Piece::CATAPULTS) && isObstacleItem(code)) {
    // The catapult stands over columns 3 and 4 of its row.
    if (c.column == 3 || c.column == 4)
      for (auto cat : catapult_List)
        if (cat->noBaris == c.row) {
          cat->isiPeluru(code);
          break;
        }
  } else if (plays(Piece::BOAR_BUTTONS) && isBoarCode(code) && c.column == 10) {
    // The Commander Boar comes a moment later, behind its escorts.
    TEnemyAnim::GenerateEnemy(c.row, code, 0, 0, code == BOAR_COMMANDER ? 4 : 0, 0);
    for (auto b : w.btnBoar_List)
      if (b->tipe == code) {
        b->jmlItem -= 1;
        b->setCounter(b->jmlItem);
      }
    dropHeld();
    play(soundDrop);
  }
  powerRules(c);
  chooseBananaTarget(c);
}

void emptyCell(const Cell& c, bool click) {
  placeMarker.isDraw = 1;
  placeMarker.isAllowCreateNinja = 1;
  // On 5-5 seeds grow only in the planting pots, and a pot needs a free cell.
  if (isStoryOrMore(5, 5)) {
    bool pot = potStandsOn(c);
    if ((isSeed(held()) && !pot) || (held() == POT && pot)) placeMarker.isBolehTanam = 0;
  }
  if (!click) return;
  extraGameActions(c);
  plantOrPlace(c);
}

// An obstacle under the probe that can still be worked: drawn, not cut.
bool workable(const TObstacleTanam& o) { return o.isDraw == 1 && o.isDitebang == 0; }
std::shared_ptr<TObstacleTanam> obstacleUnderProbe() {
  for (auto o : battleWorld.obstacleTanam_List)
    if (workable(*o) && mouseTester.hits(o->image, o->x, o->y, o->currFrame)) return o;
  return nullptr;
}

void offerClearingTool() {
  if (!fightRuns() || inTutorStep() || held() != 0) return;
  for (auto o : battleWorld.obstacleTanam_List) {
    if (!workable(*o) || o->tipeTool != 600 || !mouseTester.hits(o->image, o->x, o->y, o->currFrame)) continue;
    int tool = clearingToolOf(o->tipe);
    if (tool == 0 || !storyOffersTool(o->tipe)) continue;
    o->tipeTool = tool;
    takeInHand(tool);
    return;
  }
}

void harvestOnHover(const Cell& c, int code) {
  if (playingRow().harvestDrops || (isStory(1, 7) && inTutorStep())) return;
  if (!isCropCode(code) || !playingRow().harvests || held() == 721 || held() == 731) return;
  auto p = onCell(battleWorld.plantAnim_List, c);
  if (!p || !isRipe(*p) || !allowed(c.column, c.row, p->tipe)) return;
  p->changeState(4);
  p->tambahBioCounter();
}

void toolOnCrop(const Cell& c) {
  auto p = onCell(battleWorld.plantAnim_List, c);
  if (!p) return;
  const int code = held();
  if (p->state == 1 && code == p->toolDibutuhkan && (code == WATER_CAN || code == 611 || code == 681) &&
      allowed(c.column, c.row, p->tipe)) {
    if (code == WATER_CAN && isGoldTool(0)) TAnimFarmTool::Generate(c.row, c.column, WATER_CAN);
    else p->changeState(3);
    dropHeld();
    return;
  }
  if (code == SHOVEL && (p->state == 1 || p->state == 3 || p->state == 4 || p->state == 6) &&
      allowed(c.column, c.row, p->tipe)) {
    p->tipeTool = SHOVEL;
    TAnimFarmTool::Generate(c.row, c.column, SHOVEL);
    dropHeld();
  }
}

std::shared_ptr<TTrapAnim> weaponOnCell(const Cell& c, int code) {
  std::shared_ptr<TTrapAnim> any;
  for (auto t : battleWorld.trapAnim_List) {
    if (t->noBaris != c.row || t->noKolom != c.column) continue;
    if (t->tipe == code) return t;
    if (!any) any = t;
  }
  return any;
}

void actOnWeapon(const Cell& c, int code) {
  auto t = weaponOnCell(c, code);
  if (!t) return;
  const int hand = held();
  if (hand == SHOVEL) {
    if (!allowed(c.column, c.row, t->tipe)) return;
    t->tipeTool = SHOVEL;
    TAnimFarmTool::Generate(c.row, c.column, SHOVEL);
    dropHeld();
  } else if (hand == MIGHTY_GINSENG) {
    if (!giveGinseng(*t, farmerAnim.noUrutBag)) return;
    dropHeld();
  } else if (hand == 0 && farmerAnim.idObjDiKlik == 0) {
    if (t->tipe != BANANA_CANNON || t->tembakCounter > 0) return;
    farmerAnim.tipeBag = BANANA_CANNON;
    farmerAnim.idObjDiKlik = t->id;
    play(soundBananaKlik);
  } else if (hand == COCONUT_BOWLING && c.column >= 3) {
    TTrapAnim::Generate(c.row, c.column, COCONUT_BOWLING, farmerAnim.noUrutBag);
    dropHeld();
    play(soundDrop);
  }
}

void actOnObstacle(const Cell& c) {
  if (cursorObjek.isDraw != 1) return;
  auto o = onCell(battleWorld.obstacleTanam_List, c);
  const int tool = held();
  if (o && clearingToolOf(o->tipe) == tool && (tool != SICKLE || allowed(c.column, c.row, SICKLE))) {
    o->tipeTool = tool;
    TAnimFarmTool::Generate(c.row, c.column, tool);
    dropHeld();
    if (plays(Piece::CATAPULTS)) cursorObjek.isDraw = 0;
  }
  powerRules(c);
}

void occupiedCell(const Cell& c, int code, bool click) {
  if (aimingBanana()) placeMarker.isDraw = 1;
  offerClearingTool();
  harvestOnHover(c, code);
  if (!click) return;
  extraGameActions(c);
  if (isCropCode(code)) {
    if (held() == 721 || held() == 731) powerRules(c);
    else toolOnCrop(c);
  } else if (isWeaponCode(code)) {
    actOnWeapon(c, code);
  } else if (isObstacleCode(code)) {
    actOnObstacle(c);
  }
  chooseBananaTarget(c);
}

// The hammer game and the treasure chests see the pointer on the field.
void pointerOnBoarsAndChests() {
  if (plays(Piece::HAMMER)) {
    bool clicked = false;
    for (auto e : battleWorld.enemyAnim_List) {
      e->cekMouseEvent2(mouseTester);
      if (e->isDiklik == 1) clicked = true;
    }
    if (!clicked && held() == HAMMER) dropHeld();
  }
  if (plays(Piece::CHESTS) && !isWeaponBag(held())) {
    bool clicked = false;
    for (auto chest : treasureChest_List) {
      chest->cekMouseEvent(mouseTester);
      if (chest->isDiklik == 1) clicked = true;
    }
    if (!clicked && held() == CHEST_TOOL) dropHeld();
  }
}

void forgetToolsOfUncut() {
  for (auto o : battleWorld.obstacleTanam_List)
    if (o->isDitebang == 0) o->tipeTool = 600;
}

void clearingToolTooltip() {
  if (!isClearingTool(held())) return;
  if (auto o = obstacleUnderProbe()) {
    showItemToolTip(static_cast<int>(mouseTester.x), static_cast<int>(mouseTester.y), "", o->tipe);
    return;
  }
  dropHeld();
  forgetToolsOfUncut();
}

void extraGameTools() {
  if (plays(Piece::HAMMER) && held() == HAMMER) {
    if (auto first = battleWorld.enemyAnim_List.first()) first->cekMouseEvent2(mouseTester);
    else dropHeld();
  }
  if (plays(Piece::CHESTS) && held() == CHEST_TOOL) {
    if (auto first = treasureChest_List.first()) {
      first->cekMouseEvent(mouseTester);
    } else {
      dropHeld();
      for (auto chest : treasureChest_List)
        if (chest->isDiklik == 0) chest->tipeTool = 0;
    }
  }
}

void fieldWidgets() {
  TWorld& w = battleWorld;
  if (plays(Piece::CATAPULTS)) offer(w.btnLumbung_List);
  else offer(w.bagPlant_List);
  if (plays(Piece::BOAR_BUTTONS)) offer(w.btnBoar_List);
  else offer(w.bagTrap_List);
  if (plays(Piece::JACKPOT)) bgPanelJackpot.cekMouseEvent(mouseTester);
  offer(w.farmTool_List);
  btnWaterCan.cekMouseEvent(mouseTester);
  offer(w.btnPower_List);
  timerGame.cekMouseEvent();
  btnKurcaci.cekMouseEvent(mouseTester);
  if (playingRow().guideButton && isGuideEnabled == 1) btnGuide.cekMouseEvent(mouseTester);
}

void menuButton() {
  if (!mouseTester.hits(btnMenu.image, btnMenu.x, btnMenu.y, btnMenu.currFrame)) {
    btnMenu.currFrame = 0;
    btnMenu.isDiklik = 0;
    return;
  }
  btnMenu.currFrame = 1;
  if (inpMouseDown(MOUSE_LEFT)) {
    btnMenu.currFrame = 0;
    btnMenu.isDiklik = 1;
  }
  if (inpMouseDown(MOUSE_RIGHT)) btnMenu.currFrame = 0;
  if (inpMouseHit(MOUSE_LEFT) && btnMenu.isDiklik == 1) {
    play(soundButton1);
    bgPanelInGame.kontrolPanel(1);
  }
}

void fieldInput() {
  TWorld& w = battleWorld;
  if (inTutorStep()) tutor_AnimPanah.cekMouseEvent(mouseTester);
  offer(w.itemDrop_List);

  Cell c = cellUnder(mouseTester.x, mouseTester.y, 20, 4);
  bossHead(c);
  takeAwayColumns(c);
  // A battle click is a press and a hit in one frame: the press flag lives
  // for this frame only.
  markerTakes(c);
  placeMarker.isDiklik = 0;
  placeMarker.isBolehTanam = 1;

  if (c.valid()) {
    if (held() == BANANA_CANNON && farmerAnim.isTargetSelected == 0) {
      farmerAnim.isAllowTargetBanana = 1;
      placeMarker.gantiGambar(BANANA_CANNON);
    }
    pointerOnBoarsAndChests();
    if (inpMouseDown(MOUSE_LEFT)) placeMarker.isDiklik = 1;
    const bool click = inpMouseHit(MOUSE_LEFT) && placeMarker.isDiklik == 1;
    const int code = w.cell(c.row, c.column);
    if (code == 0) emptyCell(c, click);
    else occupiedCell(c, code, click);
  } else if ((plays(Piece::HAMMER) && held() == HAMMER) || (plays(Piece::CHESTS) && held() == CHEST_TOOL)) {
    dropHeld();
  }

  clearingToolTooltip();
  extraGameTools();
  fieldWidgets();
  if (rightClick()) {
    dropHeld();
    for (auto o : w.obstacleTanam_List) o->tipeTool = 600;
  }
  menuButton();
}

// --- the battle's screens ------------------------------------------------------------------

// The demonstration clip can be clicked only where it plays in place of the
// ready/go text at a fresh start.
bool clipTakesClick() {
  if (cutScene.isAdaTeaser != 1 || cutScene.isTeaserPlay != 1 || isLoadingLevel != 0) return false;
  if (isStory(1, 1)) return true;
  const gamerules::GameRow& row = playingRow();
  bool firstLevel = row.banner == gamerules::Banner::FIRST_LEVEL && currSublevel == 1;
  bool game = row.numbered;
  return (firstLevel || game) && cutScene.isMuncul == 0;
}

void guideBookInput() {
  bgGuideBook.cekMouseEvent(mouseTester);
  offer(guideNoLevel_BtnSeason_List);
  offer(guideNoLevel_BtnLevel_List);
  guide_Slider_Bar.cekMouseEvent(mouseTester);
  offer(guide_Slider_Arrow_List);
  offer(guideBook_BtnNavigasi_List);
}

// The pointer over the weapon choice's panel, which hides what lies under it.
bool overChoicePanel() {
  const TBgPanelPilihSenjata& p = bgPanelPilihSenjata;
  if (!p.image) return false;
  const float left = p.x - imgHandleX(p.image), top = p.y - imgHandleY(p.image);
  return mouseTester.x >= left && mouseTester.x < left + static_cast<float>(imgWidth(p.image)) &&
         mouseTester.y >= top && mouseTester.y < top + static_cast<float>(imgHeight(p.image));
}

void weaponChoiceInput() {
  offer(btnPanelPilihSenjata_List);
  for (auto b : battleWorld.bagTrap_List) b->cekMouseEvent2(mouseTester);
  // The waiting boars beside the panel show their names and open the bio
  // book; the parts of them the panel covers take no pointer (a click on a
  // tile would open the book too).
  if (!overChoicePanel()) offer(battleWorld.enemyAnimPreview_List);
  if (playingRow().guideButton && isGuideEnabled == 1) btnGuide.cekMouseEvent(mouseTester);
}

// The panel in front; false when none shows.
bool battlePanelsInput() {
  if (newItem.isDraw == 1) {
    newItem.cekMouseEvent(mouseTester);
  } else if (bgStatistik.isMuncul == 1) {
    if (bgStatistik.playAnim == 1) bgStatistik.cekMouseEvent(mouseTester);
    else offer(btnStatistik_List);
  } else if (bgPanelGameOver.isMuncul == 1) {
    offer(btnPanelGameOver_List);
  } else if (bgBioBook_Plant.isBioBookAktif == 1) {
    bioBookInput(mouseTester);
  } else if (bgPanelPilihSenjata.isMuncul == 1) {
    weaponChoiceInput();
  } else if (bgPanelMenuOption.isMuncul == 1) {
    optionsInput();
  } else if (bgPanelInGame.isMuncul == 1) {
    pauseInput();
  } else {
    return false;
  }
  return true;
}

void battleInput() {
  if (animTextPlay.isPlaying == 1) {
    if (clipTakesClick()) cutScene.cekMouseEvent(mouseTester);
    return;
  }
  if (bgGuideBook.isMuncul == 1) return guideBookInput();
  if (cutScene.isAdaTeaser == 1) {
    if (cutScene.isTeaserPlay == 1) return;
    // A loaded clip that is not playing must not freeze the panels and the
    // field: without the weapon choice, the panels and the field follow.
    if (bgPanelPilihSenjata.isMuncul == 1) return weaponChoiceInput();
  }
  if (battlePanelsInput()) return;
  if (isPaused == 0) fieldInput();
}

// --- the garden and the pens -------------------------------------------------------------------

bool isPaddyOrGrass(int tipe) { return tipe == 102 || tipe == 104; }
bool isRipe(const TGarden_PlantAnim& p) {
  return p.state == 4 && sparkleDone(p.currFrameKilau2, p.maxFrameKilau2);
}

// A ripe paddy or grass under the probe that the sickle can still cut.
std::shared_ptr<TGarden_PlantAnim> ripeSickleCropUnderProbe() {
  for (auto p : garden_PlantAnim_List)
    if (isPaddyOrGrass(p->tipe) && isRipe(*p) && p->isDraw == 1 && p->isDitebang == 0 &&
        mouseTester.hits(p->imageSiapPanen, p->x, p->y, p->currFrameSiapPanen))
      return p;
  return nullptr;
}

void gardenToolOnCrop(const Cell& c, TGarden_PlantAnim& p) {
  const int tool = held();
  if (p.state == 1 && tool == p.toolDibutuhkan) {
    if (tool == WATER_CAN) {
      if (isGoldTool(0)) TAnimFarmTool::Generate(c.row, c.column, WATER_CAN);
      else p.changeState(3);
      dropHeld();
    } else if (tool == 611 || tool == 681) {
      if (p.stepTumbuh == 4) p.changeState(3);
      dropHeld();
    }
  } else if (tool == SICKLE && isPaddyOrGrass(p.tipe) && isRipe(p)) {
    p.tipeTool = SICKLE;
    TAnimFarmTool::Generate(c.row, c.column, SICKLE);
    dropHeld();
  } else if (tool == SHOVEL) {
    p.tipeTool = SHOVEL;
    TAnimFarmTool::Generate(c.row, c.column, SHOVEL);
    dropHeld();
  }
}

void gardenOccupiedCell(const Cell& c, int code, bool click) {
  auto crop = onCell(garden_PlantAnim_List, c);
  // Paddy and grass wait for the sickle; the others come in at a touch.
  if (crop && isRipe(*crop) && !isPaddyOrGrass(crop->tipe)) {
    crop->changeState(4);
    crop->tambahBioCounter();
  }
  if (held() == 0)
    if (auto p = ripeSickleCropUnderProbe()) {
      takeInHand(SICKLE);
      p->tipeTool = SICKLE;
    }
  if (!click) return;
  if (isObstacleCode(code)) {
    auto o = onCell(battleWorld.obstacleTanam_List, c);
    if (o && clearingToolOf(o->tipe) == held()) {
      o->tipeTool = held();
      TAnimFarmTool::Generate(c.row, c.column, held());
      dropHeld();
    }
  } else if (crop) {
    gardenToolOnCrop(c, *crop);
  }
}

void gardenInput() {
  if (farmPanelsInput() || isPaused == 1) return;
  Cell c = cellUnder(mouseTester.x, mouseTester.y, 12, 6);
  markerTakes(c);
  if (c.valid()) {
    // The garden's press lasts from the press until a planting hit.
    if (inpMouseDown(MOUSE_LEFT)) placeMarker.isDiklik = 1;
    const bool click = inpMouseHit(MOUSE_LEFT) && placeMarker.isDiklik == 1;
    const int code = battleWorld.cell(c.row, c.column);
    if (code == 0) {
      placeMarker.isDraw = 1;
      placeMarker.isAllowCreateNinja = 1;
      if (click && isSeed(held())) {
        placeMarker.isDiklik = 0;
        TGarden_PlantAnim::Generate(c.row, c.column, held(), farmerAnim.noUrutBag);
        markGardenPlanted(held());
        dropHeld();
        play(soundPut);
      }
    } else {
      gardenOccupiedCell(c, code, click);
    }
  }
  if (held() == SICKLE && !ripeSickleCropUnderProbe()) {
    dropHeld();
    for (auto p : garden_PlantAnim_List)
      if (p->isDitebang == 0) p->tipeTool = 600;
  }
  offer(garden_FarmTool_List);
  offer(garden_BagPlant_List);
  offer(garden_BtnArrowPlant_List);
  offer(garden_BtnPanelBawah_List);
  garden_BtnKurcaci.cekMouseEvent(mouseTester);
  if (rightClick()) dropHeld();
}

void ranchInput() {
  if (farmPanelsInput() || isPaused == 1) return;
  offer(ranch_Fodder_List);
  offer(ranch_TernakAnim_List);
  offer(ranch_Product_List);
  ranch_LevUtama.cekMouseEvent(mouseTester);
  offer(ranch_FarmTool_List);
  offer(ranch_BtnPanelBawah_List);
  if (rightClick()) {
    dropHeld();
    for (auto f : ranch_Fodder_List) f->isHover = 0;
  }
}

}  // namespace dispatch
}  // namespace

void cekMouseAll() {
  using namespace dispatch;
  mouseTester.x = static_cast<float>(inpMouseX());
  mouseTester.y = static_cast<float>(inpMouseY());
  cursorObjek.update(mouseTester.x, mouseTester.y);
  switch (currLevelName) {
    case LEV_MAINMENU: mainMenuInput(); break;
    case LEV_UTAMA: battleInput(); break;
    case LEV_GARDEN: gardenInput(); break;
    case LEV_RANCH_SHEEPFOLD:
    case LEV_RANCH_COWHOUSE:
    case LEV_RANCH_HENHOUSE: ranchInput(); break;
    default: break;
  }
}

// Tab and right Alt with Enter, in every frame that reads the hotkeys.
void cekHotKey() {
  if (inpKeyHit(VK_TAB)) bgPanelInGame.kontrolPanel(bgPanelInGame.isMuncul == 1 ? 0 : 1);
  if (inpKeyHit(VK_RETURN) && inpKeyDown(VK_RMENU)) cbFullScreenMenuOption.SetFullscreen_HotKey();
}
