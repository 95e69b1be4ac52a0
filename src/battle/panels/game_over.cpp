// The game-over pan and panel.
#include "battle/panels/game_over.h"

#include <algorithm>
#include <vector>

#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/hud.h"
#include "battle/control/obstacles.h"
#include "battle/control/world.h"
#include "battle/panels/panel_button.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "platform/sys.h"
#include "shell/asset_table.h"
#include "shell/farmer.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/sprites.h"
#include "shell/startup_assets.h"

TBgPanelGameOver bgPanelGameOver;
TList<TBtnPanelGameOver> btnPanelGameOver_List;
TList<TGameOverEnt> gameOverEnt_List;

namespace {

constexpr AssetRow kPanelRows[] = {
    {"./images//gameover/panelGameOver_BG.png", "panelGameOver_BG", 0, 0, 0, IMG_FILTERED},
    {"./images//loading/BlackBG.jpg", "imageBGHitam", 1024, 768, 1, IMG_FILTERED},
    {"./images//gameover/animSheep_GO.png", "animSheep_GO", 211, 160, 30, IMG_FILTERED},
    {"./images//gameover/animChicken_GO.png", "animChicken_GO", 67, 42, 25, IMG_FILTERED},
};

// The six animals thrown out of the farm.
struct ThrownAnimal {
  int noUrut, tipe;
  float angle, speed;
  float landsBelow;   // below the start height
  int startDelay;
  bool mirrored;
};
constexpr ThrownAnimal kThrown[] = {
    {1, 1, -35, 24, 0, 0, false},  {2, 2, -45, 20, 10, 0, false}, {3, 1, -35, 28, 80, 18, true},
    {4, 2, -35, 20, 80, 18, true}, {5, 2, -45, 15, 150, 36, false}, {6, 2, -45, 18, 170, 36, false},
};

const ThrownAnimal& thrownKindOf(const TGameOverEnt& e) {
  for (const auto& k : kThrown)
    if (k.noUrut == e.noUrut) return k;
  return kThrown[0];
}

// One loss, one lose sequence; cleared by the level's reset.
bool loseStarted = false;

void fieldBackground() {
  gfxDrawImage(imageBGCurrent, xBGBattle, 0);
  gfxDrawImage(imageBGLeft, xBGBattleLeft, 0);
  if (isWideScreen == 1) gfxDrawImage(imageBGRight, xBGBattleRight, 0);
}

// The field the level was lost on rides with the pan, as the player left
// it: the tutorial's cover over the cells not in play, the obstacles, crops
// and weapons where they stood (drawn where the camera has carried them,
// their own places kept).
void drawLostField() {
  const float d = xBGBattle - static_cast<float>(wideOffsetX());
  if (d >= static_cast<float>(imgWidth(imageBGCurrent))) return;
  if (levelHasTutorAddOn()) {
    TTutorAddOn& t = tutor_AddOn;
    if (t.isDrawBGTambahan == 1 && t.imageBGTambahan) gfxDrawImage(t.imageBGTambahan, t.xBGTambahan + d, t.yBGTambahan);
    if (t.isDrawPlantingArea == 1 && t.imagePlantingArea)
      gfxDrawImage(t.imagePlantingArea, t.xPlantingArea + d, t.yPlantingArea);
  }
  auto shifted = [d](auto& list) {
    for (auto o : list) {
      o->x += d;
      o->draw();
      o->x -= d;
    }
  };
  shifted(battleWorld.obstacleTanam_List);
  shifted(battleWorld.plantAnim_List);
  shifted(battleWorld.trapAnim_List);
}

void frameEnd() {
  bgPanelGameOver.updateBGHitam();
  gameFlow.mouseInput();
  gameFlow.hotKeys();
  sysDelay(55);
  gfxFlip(1);
}

// How far the camera runs: until the field's x reaches its own width, the
// left part (the farm, as wide as the field) then filling the screen from 0.
float panLimit() { return static_cast<float>(imgWidth(imageBGCurrent)); }

// The camera runs right past the field to the farmhouse, then holds.
void panStep() {
  const float width = static_cast<float>(imgWidth(imageBGCurrent));
  const float limit = panLimit();
  if (xBGBattle == static_cast<float>(wideOffsetX())) sysDelay(500);
  if (xBGBattle >= limit) {
    cameraPanStep = 0;
    if (++battleWaitCounter >= 30) cameraPanPhase = 1;
  }
  if (isBattleStop != 1) return;
  const float step = static_cast<float>(cameraPanStep);
  xBGBattle += step;
  xBGBattleRight += step;
  xBGBattleLeft += step;
  if (xBGBattle >= limit) {
    xBGBattle = limit;
    xBGBattleLeft = limit - static_cast<float>(imgWidth(imageBGLeft));
    xBGBattleRight = width + static_cast<float>(imgWidth(imageBGRight));
  }
}

bool animalsAtRest() {
  for (auto a : gameOverEnt_List)
    if (a->isDraw != 1 || a->isRest != 1) return false;
  return true;
}

}  // namespace

// --- the black cover and the panel --------------------------------------------------

void TBgPanelGameOver::tampilBGHitam() {
  isDrawBGHitam = 1;
  fadeBGHitam = 1;
  sysDebugPrint("INIT BG HITAM");
}

void TBgPanelGameOver::updateBGHitam() {
  if (isDrawBGHitam != 1) return;
  // The cover shares its picture with the first loading screen's night
  // scene: drawn in black, that scene's moon and house never ghost over the
  // field as it fades.
  gfxSetColor(0, 0, 0);
  gfxSetAlpha(fadeBGHitam);
  gfxDrawImage(imageBGHitam, xBGHitam, yBGHitam);
  if (isWideScreen == 1) {
    // Each side copy ends where the middle one starts: an overlap would
    // darken part of the field twice and leave a seam across it.
    const float w = static_cast<float>(imgWidth(imageBGHitam));
    gfxDrawImage(imageBGHitam, xBGHitam - w, yBGHitam);
    gfxDrawImage(imageBGHitam, xBGHitam + w, yBGHitam);
  }
  gfxSetAlpha(1);
  gfxSetColor(255, 255, 255);
  fadeBGHitam -= 0.02f;
  if (fadeBGHitam <= 0.0f) isDrawBGHitam = 0;
}

void TBgPanelGameOver::kontrolPanel(int show) {
  isMuncul = show;
  isPaused = show;
}

void TBgPanelGameOver::update() {
  // Idle at -1: only a countdown that reaches 0 shows the panel.
  if (delayTampilPanel > 0) {
    delayTampilPanel -= 1;
    if (delayTampilPanel <= 0) {
      delayTampilPanel = 0;
      kontrolPanel(1);
    }
  }
  if (isMuncul == 1) draw();
}

void TBgPanelGameOver::draw() {
  gfxDrawImage(image, x, y);
  for (auto b : btnPanelGameOver_List) b->draw();
}

void TBtnPanelGameOver::draw() const {
  gfxDrawImage(imageButtonSet1, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void TBtnPanelGameOver::cekMouseEvent(const TMouseTester& probe) {
  // The shared strip may have been loaded again since the button was made.
  image = imageButtonSet1;
  if (!panelButtonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y))) return;
  bgPanelGameOver.kontrolPanel(0);
  // A lost card starts over at its first level; unlimited at its first set.
  if (playingRow().fiveCards) {
    currSublevel = 1;
  } else if (currGameMode == MODE_UNLIMITED) {
    currLevel = 1;
    currSublevel = 1;
  }
  isLoadLevel = 0;
  isLoadingLevel = 0;
  if (tipe == 1) {
    isRestartLevel = 1;
    return;
  }
  totalEnemyLeft = 0;
  isBattleStop = 1;
  saveDataPlayer();
  gameFlow.leaveToMainMenu();
}

// --- the thrown animals -----------------------------------------------------------------

void TGameOverEnt::reset() {
  const ThrownAnimal& k = thrownKindOf(*this);
  tipe = k.tipe;
  xAwal = static_cast<float>(wideOffsetX()) + 5.0f;
  yAwal = static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f + 70.0f - (tipe == 2 ? 20.0f : 0.0f);
  yTujuan = yAwal + k.landsBelow;
  x = xAwal;
  y = yAwal;
  vx = vxAwal = k.speed * rtCosDeg(k.angle);
  vy = vyAwal = k.speed * rtSinDeg(k.angle);
  image = tipe == 1 ? imageAnimSheep_GO : imageAnimChicken_GO;
  if (image) imgMidHandle(image);
  maxFrame = tipe == 1 ? 30 : 25;
  currFrame = 0;
  currRotation = 0;
  isDraw = 0;
  isRest = 0;
  delayAnimTime = static_cast<float>(k.startDelay);
  delayAnimCounter = -1;
}

void TGameOverEnt::update() {
  if (delayAnimCounter > 0) {
    delayAnimCounter -= 1;
  } else if (delayAnimCounter == 0) {
    isDraw = 1;
    sfxkanal1 = sndPlaySound(soundLemparayamkambing, sfxkanal1);
    sfxkanal2 = sndPlaySound(tipe == 1 ? soundKambingjatuh : soundAyamjatuh, sfxkanal2);
    delayAnimCounter = -25;
  }
  if (isDraw != 1) return;
  if (++currFrame >= maxFrame) currFrame = 0;
  // Landed, it stays where it came down and only animates.
  if (isRest == 0) {
    x += vx * 2.0f;
    y += vy * 2.0f;
    vy += 2.0f;
    currRotation += amountRotation;
    if (y > yTujuan + 10.0f) {
      vx = vy = 0;
      isRest = 1;
    }
  }
  draw();
}

void TGameOverEnt::draw() const {
  gfxSetRotation(static_cast<float>(currRotation));
  if (thrownKindOf(*this).mirrored) gfxSetScale(-1, 1);
  gfxDrawImage(image, x, y, currFrame);
  gfxSetScale(1, 1);
  gfxSetRotation(0);
}

// --- the lose sequence and its frames --------------------------------------------------------

void startLoseSequence() {
  // A level already won (some win with boars still walking) or already
  // lost this time round is not lost again.
  if (loseStarted || isLevelWon()) return;
  loseStarted = true;
  isBattleStop = 1;
  cameraPanStep = 5;
  battleWaitCounter = 0;
  cameraPanPhase = 0;
  stopAllSFX();
  // Nothing can be put down any more: the hand is emptied, or what it held
  // would follow the pointer over the panel.
  farmerAnim.reset();
  bgPanelGameOver.tampilBGHitam();

  // Only the boars that broke through stay; the others just go (no kill,
  // no bio count).
  std::vector<std::shared_ptr<TEnemyAnim>> gone;
  for (auto e : enemyAnim_List) {
    if (e->delayFrozenTimeTomato != FARMHOUSE_MARKER) {
      gone.push_back(e);
      continue;
    }
    switch (e->tipe) {
      case BOAR_INVISIBLE:
        e->transparanLevel = 1.0f;
        e->y = static_cast<float>(arrRowY[2]) + 90.0f;
        break;
      case BOAR_BOSS:
        e->x = static_cast<float>(arrColX[11]) - 10.0f;
        e->y = static_cast<float>(arrRowY[2]) + 100.0f;
        e->state = 1;
        shipEnemyBoss.isPlayAnimGameOver = 1;
        shipEnemyBoss.stepAnimGameOver = 1;
        break;
      case BOAR_ROLLING: e->y = static_cast<float>(arrRowY[1]) + 110.0f; break;
      case BOAR_CROP_THROWER:
      case BOAR_MISSILE_THROWER:
        e->x = static_cast<float>(arrColX[0]) + 40.0f;
        e->y = static_cast<float>(arrRowY[2]) + 90.0f;
        break;
      default: e->y = static_cast<float>(arrRowY[2]) + 90.0f; break;
    }
  }
  for (auto& e : gone) {
    e->stopKanalSFX();
    enemyAnim_List.remove(e.get());
  }
  if (shipEnemyBoss.isPlayAnimGameOver == 0) sndPlaySound(bgmGameover, bgmChannel);
}

void updateGameOverPan() {
  gfxClearScreen();
  fieldBackground();
  drawLostField();
  for (auto e : enemyAnim_List) {
    e->x += static_cast<float>(cameraPanStep);
    e->update();
  }
  for (auto a : gameOverEnt_List) a->update();
  if (isFinalBossLevel()) shipEnemyBoss.update();
  gfxDrawImage(imageBGLayerTop, xBGBattleLeft, static_cast<float>(imgHeight(imageBGLeft) - 350));
  TBgPanelGameOver& p = bgPanelGameOver;
  if (cameraPanPhase == 0) {
    panStep();
  } else if (enemyAnim_List.empty() && p.isMuncul == 0) {
    for (auto a : gameOverEnt_List)
      if (a->delayAnimCounter == -1) a->delayAnimCounter = a->delayAnimTime;
    if (animalsAtRest() && p.delayTampilPanel == -1) p.delayTampilPanel = 18;
  }
  p.update();
  frameEnd();
}

void updateGameOverNoPan() {
  gfxClearScreen();
  fieldBackground();
  drawPanelUtama("ATAS");
  if (isFinalBossLevel()) drawBattleObjects_5_10();
  else drawBattleObjects();
  drawPanelUtama("BAWAH");
  bgPanelGameOver.update();
  frameEnd();
}

void updateGameOverBoss() {
  TShipEnemyBoss& ship = shipEnemyBoss;
  // The boss carries the lamb off toward the farmhouse: the camera follows
  // once it has come down from the ship.
  const bool panning = ship.stepAnimGameOver > 3;
  gfxClearScreen();
  fieldBackground();
  ship.updateTicker();
  ship.drawShadow();
  ship.drawBody1();
  for (auto e : enemyAnim_List) {
    if (panning) e->x += static_cast<float>(cameraPanStep);
    e->update();
  }
  ship.drawBody2();
  ship.drawSails();
  gfxDrawImage(imageBGLayerTop, xBGBattleLeft, static_cast<float>(imgHeight(imageBGLeft) - 350));
  if (cameraPanPhase == 0) {
    if (panning) panStep();
  } else if (bgPanelGameOver.isMuncul == 1) {
    bgPanelGameOver.update();
  }
  frameEnd();
}

// --- set-up -------------------------------------------------------------------------------------

void ImageKontrolPanelGameOver(AssetAction mode) {
  for (const auto& r : kPanelRows) releaseAssetRow(r);
  if (mode == AssetAction::Unload) return;
  for (const auto& r : kPanelRows) loadAssetRow(r);
  if (imagePanelGameOver_BG) imgMidHandle(imagePanelGameOver_BG);
  TBgPanelGameOver& p = bgPanelGameOver;
  p.image = imagePanelGameOver_BG;
  p.imageBGHitam = imageBGHitam;
  for (auto a : gameOverEnt_List) a->image = a->tipe == 1 ? imageAnimSheep_GO : imageAnimChicken_GO;
}

void generatePanelGameOver() {
  TBgPanelGameOver& p = bgPanelGameOver;
  p.x = static_cast<float>(wideOffsetX()) + static_cast<float>(imgWidth(imageBGCurrent)) / 2.0f;
  p.y = static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f;
  p.isMuncul = 0;
  p.delayTampilPanel = -1;
  p.xBGHitam = static_cast<float>(wideOffsetX());
  p.yBGHitam = 0;
  p.fadeBGHitam = 1;
  p.isDrawBGHitam = 0;
  btnPanelGameOver_List.clear();
  const struct {
    int tipe, up, over, dx;
  } buttons[] = {{1, 26, 27, -120}, {2, 30, 31, 120}};
  for (const auto& k : buttons) {
    auto b = std::make_shared<TBtnPanelGameOver>();
    b->tipe = k.tipe;
    b->upFrame = b->currFrame = k.up;
    b->overFrame = k.over;
    b->x = static_cast<int>(p.x) + k.dx;
    b->y = static_cast<int>(p.y) + 40;
    b->image = imageButtonSet1;
    btnPanelGameOver_List.addLast(b);
  }
  gameOverEnt_List.clear();
  for (const auto& k : kThrown) {
    auto a = std::make_shared<TGameOverEnt>();
    a->noUrut = k.noUrut;
    a->reset();
    gameOverEnt_List.addLast(a);
  }
}

void resetPanelGameOver() {
  TBgPanelGameOver& p = bgPanelGameOver;
  p.isMuncul = 0;
  p.delayTampilPanel = -1;
  p.isDrawBGHitam = 0;
  p.fadeBGHitam = 1;
  loseStarted = false;
  // Loaded for the battle only; the menu's level reset needs none.
  if (currLevelName == LEV_UTAMA) ImageKontrolPanelGameOver(AssetAction::Load);
  for (auto a : gameOverEnt_List) a->reset();
}
