// The boss ship of the final level.
#include "battle/boars/boss_ship.h"

#include <string>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_kinds.h"
#include "kinds/boars.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/inp.h"
#include "platform/sys.h"
#include "shell/asset_slots.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"

// Generate overwrites this whole object with a fresh one, so any field set before that call
// returns to its default.
TShipEnemyBoss shipEnemyBoss;

namespace {

// Sails to the right of the field's right edge; the other parts hang from them.
constexpr float kSailsPastField = 168.0f;
// The bar's background sits 90 pixels right of and 50 above the boss's standing point; update
// recomputes this every frame, so the bar follows the boss.
constexpr float kBarRight = 90.0f, kBarUp = 50.0f;
constexpr float kFillRight = 1.0f, kFillUp = 3.5f;

// Prefixes "animMusuh_" to the stem, so "25_Ship_Sails_1" is read from slot
// "animMusuh_25_Ship_Sails_1"; callers treat 0 as no picture.
int shipPicture(const char* stem) { return assetSlotValue(std::string("animMusuh_") + stem); }

// The hull, shadow and sails hang left of their anchor at the field's right
// edge; the head's handle puts it over columns 7-8 of rows 0-1, the cells
// where pointing makes it see-through.
constexpr float kHeadHandleX = 54.0f, kHeadHandleY = -39.0f;

// The handle at the top-right corner makes the x given to draw the picture's right edge, so the
// picture extends leftward from its anchor.
void hangLeft(int img) {
  if (img) imgSetHandle(img, static_cast<float>(imgWidth(img)), 0.0f);
}

void drawAt(int img, float x, float y) {
  if (img) gfxDrawImage(img, x, y);
}

}  // namespace

// Returns the first BOAR_BOSS in the list; the raw pointer is only good while the list still holds
// that boar.
TEnemyAnim* bossBoar() {
  for (auto e : enemyAnim_List)
    if (e->tipe == BOAR_BOSS) return e.get();
  return nullptr;
}

void TShipEnemyBoss::Generate() {
  // Building in a local resets every unset field too, such as isPlayAnimGameOver and
  // stepAnimGameOver back to 0.
  TShipEnemyBoss s;
  s.imageBody1 = shipPicture("25_Ship_Body_1");
  s.imageBody2 = shipPicture("25_Ship_Body_2");
  s.imageSails = shipPicture("25_Ship_Sails_1");
  s.imageShadow = shipPicture("25_Ship_Shadow_1");
  s.imageHead = shipPicture("25_Ship_DragonHead_1");
  for (int img : {s.imageBody1, s.imageBody2, s.imageSails, s.imageShadow}) hangLeft(img);
  if (s.imageHead) imgSetHandle(s.imageHead, kHeadHandleX, kHeadHandleY);
  // Runs after the pictures are loaded, because the head's x comes from imageBody2's width.
  s.updateTicker();
  s.transHead = 1.0f;
  s.isDraw = 1;

  TEnemyAnim* boss = bossBoar();
  // With no boss yet, maxhp is 0 and the bar stays at 0,0 until update finds one. A 500-point boss
  // gives a tick of 0.002, so 250 damage halves the fill.
  const int maxhp = boss ? boss->maxhp : 0;
  // No statistics file: the bar never shrinks rather than dividing by 0.
  s.tickSkalaAwal = maxhp > 0 ? 1.0f / static_cast<float>(maxhp) : 0.0f;
  s.imageTimerBG = assetSlotValue("bossHP_back");
  s.imageTimerFill = assetSlotValue("bossHP_bar");
  for (int img : {s.imageTimerBG, s.imageTimerFill})
    if (img) imgSetHandle(img, imgWidth(img) / 2.0f, static_cast<float>(imgHeight(img)));
  if (boss) {
    s.xTimerAwal = boss->x + kBarRight;
    s.yTimerAwal = boss->y - kBarUp;
  }
  s.lebarTimer = s.lebarTimerAwal = static_cast<float>(imgWidth(s.imageTimerFill));
  s.tinggiTimer = s.tinggiTimerAwal = static_cast<float>(imgHeight(s.imageTimerFill));
  s.xTimer = s.xTimerAwal + kFillRight;
  s.yTimer = s.yTimerAwal - kFillUp;
  s.currSkala = 1.0f;
  s.tickSkalaSkrang = s.tickSkalaAwal;
  s.isDrawBarHP = 0;
  s.barHPMunculCounter = 0;
  s.barHPMunculTime = 90;
  shipEnemyBoss = s;
}

void TShipEnemyBoss::updateTicker() {
  // The sails sit kSailsPastField past the background's right edge, measured from xBGBattle. Body
  // 1 is 78 below the sails, body 2 another 3 below, and the shadow 332 below that.
  xSails = xBGBattle + static_cast<float>(imgWidth(imageBGCurrent)) + kSailsPastField;
  ySails = 0;
  xBody1 = xSails;
  yBody1 = ySails + 78.0f;
  xBody2 = xBody1;
  yBody2 = yBody1 + 3.0f;
  xShadow = xBody2;
  yShadow = yBody2 + 332.0f;
  // Body 2 hangs left of its anchor, so subtracting its width puts the head's handle at the hull's
  // left edge.
  xHead = xBody2 - static_cast<float>(imgWidth(imageBody2));
  yHead = yBody2;
}

// Any value other than 1 hides the bar.
void TShipEnemyBoss::barHPBossMuncul(int show) {
  if (show == 1) {
    isDrawBarHP = 1;
    barHPMunculCounter = barHPMunculTime;
  } else {
    isDrawBarHP = 0;
    barHPMunculCounter = 0;
  }
}

void TShipEnemyBoss::kurangiSkala(float amount) { currSkala -= amount * tickSkalaSkrang; }

void TShipEnemyBoss::update() {
  if (isDraw != 1) return;
  if (TEnemyAnim* boss = bossBoar()) {
    xTimerAwal = boss->x + kBarRight;
    yTimerAwal = boss->y - kBarUp;
    xTimer = xTimerAwal + kFillRight;
    yTimer = yTimerAwal - kFillUp;
  }
  // The bar hides after 90 updates; a counter already at 0 leaves isDrawBarHP as it is.
  if (barHPMunculCounter > 0) {
    barHPMunculCounter -= 1;
    if (barHPMunculCounter <= 0) isDrawBarHP = 0;
  }
  draw();
}

void TShipEnemyBoss::drawShadow() { drawAt(imageShadow, xShadow, yShadow); }
void TShipEnemyBoss::drawBody1() { drawAt(imageBody1, xBody1, yBody1); }
void TShipEnemyBoss::drawBody2() {
  drawAt(imageBody2, xBody2, yBody2);
  // Restoring the alpha keeps the head's transparency off the sails drawn next.
  const float a = gfxGetAlpha();
  gfxSetAlpha(transHead);
  drawAt(imageHead, xHead, yHead);
  gfxSetAlpha(a);
}
void TShipEnemyBoss::drawSails() { drawAt(imageSails, xSails, ySails); }
void TShipEnemyBoss::drawBoss() {
  if (TEnemyAnim* boss = bossBoar()) boss->draw();
}

// These are the same layers as draw, without the boss or the bar.
void TShipEnemyBoss::drawTicker() {
  drawShadow();
  drawBody1();
  drawBody2();
  drawSails();
}

void TShipEnemyBoss::draw() {
  if (isDraw != 1) return;
  drawShadow();
  drawBody1();
  // Drawing the boss here lets body 2, the head and the sails cover part of it.
  drawBoss();
  drawBody2();
  drawSails();
  if (isDrawBarHP != 1) return;
  if (currSkala < 0) currSkala = 0;
  drawAt(imageTimerBG, xTimerAwal, yTimerAwal);
  float sx = 1, sy = 1;
  // The old scale is restored after the fill, so later drawing is not squashed.
  gfxGetScale(sx, sy);
  gfxSetScale(1.0f, currSkala);
  drawAt(imageTimerFill, xTimer, yTimer);
  gfxSetScale(sx, sy);
}

void TShipEnemyBoss::setPosition() {
  float* xs[] = {&xBody1, &xBody2, &xSails, &xShadow, &xHead};
  float* ys[] = {&yBody1, &yBody2, &ySails, &yShadow, &yHead};
  // Values 1-5 pick body 1, body 2, the sails, the shadow and the head; anything else falls back
  // to 1.
  if (tipeBtn < 1 || tipeBtn > 5) tipeBtn = 1;
  float& px = *xs[tipeBtn - 1];
  float& py = *ys[tipeBtn - 1];
  if (inpKeyDown(VK_LEFT)) px -= 1;
  if (inpKeyDown(VK_RIGHT)) px += 1;
  if (inpKeyDown(VK_UP)) py -= 1;
  if (inpKeyDown(VK_DOWN)) py += 1;
  xHandle = px;
  yHandle = py;
  sysDebugPrint("xHandle=" + std::to_string(xHandle));
  sysDebugPrint("yHandle=" + std::to_string(yHandle));
  sysDebugPrint("tipeBtn=" + std::to_string(tipeBtn));
}
