// The battle HUD: the top panel, the bottom bar with the level's name, and
// the digit sprites of the harvest counters, level points, level number and
// profile money.
#include "battle/control/hud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/control/battle_frame.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/dwarf.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/powers.h"
#include "battle/control/world.h"
#include "battle/panels/cutscene.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/control/guide_button.h"
#include "kinds/crops.h"
#include "persist/profile.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/txt.h"
#include "shell/btn_menu.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/planting_tick.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"

TPanelUtamaVardel panelUtamaVardel;
TList<TPanenCounter> panenCounter_List;
TList<TNilaiLevel> nilaiLevel_List;
TList<TNomorLevel> nomorLevel_List;
TList<TMoneyGame> moneyGame_List;

namespace {

// Frames of the name strip ("panelBawahNamaLevel"): seasons 0-4, then the
// mode names (each mode's row names its frame), then the three difficulty
// words.
constexpr int kFirstDifficultyFrame = 15;
constexpr int kDashFrame = 10;   // of the 0-9 level font

// Boar mania's difficulty word comes from the same strip.
constexpr int kDifficultyFrames = 3;
// Our layout: our words are wider than the bar's room the names have there,
// so the level line is laid from its right end, where a two-digit level
// number's ink ends (inside the narrow screen), leftwards on the number's
// row: the number, then the difficulty or the season before it. With a
// season or a difficulty the mode name stands alone on a row above, ending
// where the line ends: one row would reach under the hints that point at
// the clock's star. Without, it stands before the number on its row.
constexpr float kLineRight = 198;    // from the bar
constexpr float kUpperRowY = -63;    // from the bar; the number's row is -52, the names' -45
// The names stand 7 px below the number in the bar's figure; our name
// cells hold their letters as the digit cells do, so the name strip's
// handle is 7 px down its cell and a name stands on the number's line.
constexpr float kNameHandleY = 7;
constexpr float kWordGap = 8;        // between the ink of two pieces
constexpr float kModeGap = 14;       // after the mode's name, a phrase of its own

// A harvest count's handle in its font cell (see TPanenCounter::draw).
constexpr float kCountHandleX = 6, kCountHandleY = 5;

// Our choice: the money row stands on the field's bottom edge.
constexpr float kMoneyAboveBase = 30;

// Our bottom bar reaches left of and above its place: the clock's bar slides
// left out of its frame as time runs, and the bar covers all it slides over
// (see the bar's picture); it stands whole on the screen. Its left end holds
// the money row and the coin before it (the digits begin 180 left of the
// bar's place, the coin's left edge 28 before them).
constexpr float kBarReachLeft = 220, kBarRise = 20;
constexpr float kMoneyLeftOfBar = 297 - 117;
// The clock's bar shows through a window of the bottom bar (its picture's
// 174 x 18 from 232, 8). Without the bar the window is boarded over in
// the bar's own plank, seam and nails: a dark empty well read as a clock
// run out.
constexpr float kClockWindowX = 232 - kBarReachLeft, kClockWindowY = 8 - kBarRise;
constexpr float kClockWindowW = 174, kClockWindowH = 18;
constexpr int kPlankRgb[3] = {140, 121, 61}, kSeamRgb[3] = {98, 82, 40}, kNailRgb[3] = {70, 58, 30};

// Our own picture: one weapon slot of the top bar, drawn under each slot
// the level has, so the slots stand on the bar (the five-slot panel ends
// before them) and an empty one shows as a well to fill. Under a card the
// second cell: the bar round the card's place, open where the card stands
// (the weapon choice draws the top panel twice a frame; the second slot
// must not lie over the first card).
// Both are start-up pictures.
int weaponSlotPicture() { return assetSlot("panelAtasSlot"); }
constexpr int kEmptySlotFrame = 0, kHeldSlotFrame = 1;
// The weapon bags' strips are 61 px wide (their loader's cell): the slots
// stand where a bag of that width stands; the picture hangs from the bag's
// middle, 43 px down.
constexpr float kWeaponBagWidth = 61;
constexpr float kWeaponSlotHandleY = 43;
constexpr float kBarEndWidth = 4;
constexpr int kBarEndRgb[3] = {74, 52, 30};

void drawWeaponSlots() {
  if (currGameMode == MODE_BOARMANIA || totalBagTrapSlot < 1) return;
  const int picture = weaponSlotPicture();
  if (picture == 0) return;
  imgSetHandle(picture, static_cast<float>(imgWidth(picture)) / 2.0f, kWeaponSlotHandleY);
  for (int slot = 1; slot <= std::min(totalBagTrapSlot, 9); ++slot) {
    const float x = bagTrapSlotX(slot, kWeaponBagWidth);
    bool held = false;
    for (auto b : battleWorld.bagTrap_List)
      if (b->isDraw == 1 && b->x == x && b->y == BAG_TRAP_Y) held = true;
    gfxDrawImage(picture, x, BAG_TRAP_Y, held ? kHeldSlotFrame : kEmptySlotFrame);
  }
  // The bar ends at the last slot's planks: a frame there, as at its left
  // end, so it reads as the bar's end and not as a cut.
  const float end = bagTrapSlotX(std::min(totalBagTrapSlot, 9), kWeaponBagWidth) + static_cast<float>(imgWidth(picture)) / 2.0f;
  int r = 255, g = 255, b = 255;
  gfxGetColor(r, g, b);
  gfxSetColor(kBarEndRgb[0], kBarEndRgb[1], kBarEndRgb[2]);
  gfxDrawRect(end - kBarEndWidth, 0, kBarEndWidth, static_cast<float>(imgHeight(picture)) - 2);
  gfxSetColor(r, g, b);
}

float fieldHeight() { return static_cast<float>(imgHeight(imageBGCurrent)); }
float barHeight() { return static_cast<float>(imgHeight(imagePanelBottom)); }
float cellWidth(int image) { return static_cast<float>(imgWidth(image)); }

using gamerules::LevelLine;
const gamerules::GameRow& hudGame() { return playingRow(); }
bool hudGameNumberMode() { return hudGame().levelLine == LevelLine::GAME_NUMBER; }
bool hudFirstStoryLevel() { return currGameMode == MODE_BATTLE && currLevel == 1 && currSublevel == 1; }
bool hudClipPresent() { return hudFirstStoryLevel() && cutScene.isAdaTeaser == 1; }
bool hudClipPreparing() { return hudClipPresent() && cutScene.isTeaserPlay == 0; }

bool harvestCountersHidden() { return !hudGame().harvestCounters || hudClipPreparing(); }

// Until the small star has landed on the clock bar it flies over the top
// panel; once landed it is drawn with the bar.
bool smallStarLanded() { return timerGame.stepAnimSmallStarSpinAnim >= 3; }

// The decimal digits of a value, held to what `count` sprites can show:
// no sign, no digit past the last sprite.
std::string digitsOf(int value, int count) {
  int most = 0;
  for (int i = 0; i < count; ++i) most = most * 10 + 9;
  return std::to_string(std::clamp(value, 0, most));
}

// The sprite shows the digit at its index; past the number's length it hides.
template <class T>
void showDigitAt(T& s, const std::string& digits) {
  s.isTampil = s.index >= 0 && s.index < static_cast<int>(digits.size()) ? 1 : 0;
  if (s.isTampil == 1) s.currFrame = digits[static_cast<size_t>(s.index)] - '0';
}

// One digit per sprite from the left (by its index); the rest hidden.
template <class T>
void showDigits(const TList<T>& sprites, int value, int count) {
  const std::string d = digitsOf(value, count);
  for (auto s : sprites) showDigitAt(*s, d);
}

template <class T>
void drawAll(const TList<T>& sprites) {
  for (auto s : sprites) s->draw();
}

// A digit sprite of a font, appended to its list.
template <class T>
std::shared_ptr<T> newSprite(TList<T>& list, TWorld& world, float x, float y, int image) {
  auto s = std::make_shared<T>();
  s->world = &world;
  s->x = x;
  s->y = y;
  s->image = image;
  list.addLast(s);
  return s;
}

template <class T>
void drawShown(const T& s) {
  if (s.isTampil == 1) gfxDrawImage(s.image, s.x, s.y, s.currFrame);
}

template <class T>
std::shared_ptr<T> spriteOf(const TList<T>& sprites, int digit) {
  for (auto s : sprites)
    if (s->digit == digit) return s;
  return nullptr;
}

}  // namespace

// --- the panel ------------------------------------------------------------------

TPanelUtamaVardel TPanelUtamaVardel::Generate(float x, float y) {
  TPanelUtamaVardel p;
  p.x = p.xAsli = x;
  p.y = p.yAsli = y;
  p.image = topPanelImage;
  p.isMuncul = 1;
  p.imagePanelBawah = imagePanelBottom;
  p.xPanelBawah = xBGBattleCenter + 297.0f;
  p.yPanelBawah = fieldHeight() - barHeight() + 18.0f;
  p.imageNoLvl_DashSign = imageFontLevel0_9;
  p.currFrameNoLvl_DashSign = kDashFrame;
  p.xNoLvl_DashSign = p.xPanelBawah + 159.0f;
  p.yNoLvl_DashSign = p.yPanelBawah - 51.0f;
  p.imageNamaMode = p.imageNamaSeason = p.imageDificult = imagePanelBawahNamaLevel;
  p.currFrameNamaMode = gamerules::rowOf(MODE_BATTLE).nameFrame;
  p.xNamaMode = p.xPanelBawah + 86.0f;
  p.yNamaMode = p.yPanelBawah - 45.0f;
  p.currFrameNamaSeason = currLevel - 1;
  p.xNamaSeason = p.xPanelBawah + 147.0f;
  p.yNamaSeason = p.yPanelBawah - 45.0f;
  p.currFrameDificult = kFirstDifficultyFrame;
  p.xDificult = p.xPanelBawah + 188.0f;
  p.yDificult = p.yPanelBawah - 45.0f;
  return p;
}

void generatePanelUtama() {
  panelUtamaVardel = TPanelUtamaVardel::Generate(388.0f, fieldHeight() - barHeight() + 28.0f);
}

namespace {

// The columns a frame's letters cover (alpha at least half); the whole cell
// for a picture without pixels.
struct Ink {
  float left, right;
};
Ink inkOf(int image, int frame) {
  const int w = imgWidth(image), h = imgHeight(image);
  int left = w, right = 0;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if ((imgPixel(image, frame, x, y) & 0xffu) >= 128) {
        left = std::min(left, x);
        right = x + 1;
        break;
      }
  if (right == 0) return {0.0f, static_cast<float>(w)};
  return {static_cast<float>(left), static_cast<float>(right)};
}

// Where a piece must stand for its ink to end at `right`; moves `right` to
// where the next piece to its left must end.
float placeBefore(int image, int frame, float& right) {
  const Ink ink = inkOf(image, frame);
  const float x = right - ink.right;
  right = x + ink.left - kWordGap;
  return x;
}

}  // namespace

void TPanelUtamaVardel::setNamaLevel() {
  if (imageNamaSeason) imgSetHandle(imageNamaSeason, 0, kNameHandleY);
  isDrawNoLevel = isDrawDash = isDrawSeason = 1;
  isDrawDificult = 0;
  if (hudGame().nameFrame != 0) currFrameNamaMode = hudGame().nameFrame;
  currFrameNamaSeason = std::clamp(currLevel, 1, 5) - 1;

  auto season = spriteOf(battleWorld.nomorLevel_List, 1);
  auto level = spriteOf(battleWorld.nomorLevel_List, 2);

  switch (hudGame().levelLine) {
    case LevelLine::SEASON_AND_LEVEL: break;
    case LevelLine::SEASON: isDrawNoLevel = isDrawDash = 0; break;
    case LevelLine::DIFFICULTY:
      isDrawNoLevel = isDrawDash = 0;
      if (currSublevel >= 1 && currSublevel <= kDifficultyFrames) {
        isDrawDificult = 1;
        currFrameDificult = kFirstDifficultyFrame + currSublevel - 1;
      }
      break;
    case LevelLine::TWO_DIGITS: {
      isDrawDash = isDrawSeason = 0;
      if (!season || !level) break;
      const std::string d = digitsOf(currSublevel, 2);
      season->image = imageFontLevel0_9;
      season->currFrame = d[0] - '0';
      season->x += 15.0f;
      level->isTampil = d.size() > 1 ? 1 : 0;
      if (level->isTampil == 0) break;
      level->x = season->x + 14.0f;
      // The level font starts at 1: a 0 comes from the 0-9 font.
      int second = d[1] - '0';
      level->image = second == 0 ? imageFontLevel0_9 : imageFontLevel1_10;
      level->currFrame = second == 0 ? 0 : second - 1;
      break;
    }
    case LevelLine::GAME_NUMBER: {
      isDrawDash = isDrawSeason = 0;
      if (!level) break;
      level->image = imageFontLevel1_10;
      level->currFrame = std::clamp(hudGame().game, 1, 10) - 1;
      level->x -= 15.0f;
      break;
    }
  }

  // The number's row, from its right end: the words end before the
  // number's ink.
  float right = xPanelBawah + kLineRight;
  if (isDrawNoLevel == 1) {
    for (auto n : battleWorld.nomorLevel_List) {
      if (n->isTampil != 1 || (hudGameNumberMode() && n->digit == 1)) continue;
      right = std::min(right, n->x + inkOf(n->image, n->currFrame).left - kWordGap);
    }
  }
  if (isDrawDificult == 1) xDificult = placeBefore(imageDificult, currFrameDificult, right);
  if (isDrawSeason == 1) xNamaSeason = placeBefore(imageNamaSeason, currFrameNamaSeason, right);
  yNamaMode = yPanelBawah - 45.0f;
  if (isDrawDificult == 1 || isDrawSeason == 1) {
    right = xPanelBawah + kLineRight;
    yNamaMode = yPanelBawah + kUpperRowY;
  } else {
    right -= kModeGap - kWordGap;
  }
  xNamaMode = placeBefore(imageNamaMode, currFrameNamaMode, right);
}

void TPanelUtamaVardel::draw() {
  TWorld& w = battleWorld;
  // From here on the panel base is the panel's own; set-up placed the
  // widgets from the wide offset.
  xPanelBag = xPanelUtama + 6.0f;
  yPanelBag = 41.0f;
  // The slot, not a kept handle: the set-up swaps the picture by slot count.
  image = topPanelImage;
  gfxDrawImage(image, static_cast<float>(wideOffsetX()), 0.0f);

  if (hudGame().piece == gamerules::Piece::JACKPOT) bgPanelJackpot.update();
  if (currGameMode == MODE_CATAPULT) {
    for (auto b : w.btnLumbung_List) b->update();
    for (auto d : animPanenObs_List) d->drawBag();
  } else {
    for (auto b : w.bagPlant_List) b->update();
    for (auto f : w.animPanenBuah_List) f->drawBag();
    for (auto t : w.targetTanamDone_List) t->update();
  }
  if (currGameMode != MODE_BOARMANIA) {
    drawWeaponSlots();
    for (auto b : w.bagTrap_List) b->update();
  }
  btnWaterCan.draw();
  for (auto t : w.farmTool_List) t->update();
  if (!smallStarLanded()) w.timerGame.drawSmallStarSpinAnim();
  updateNilaiLevel();
  if (currGameMode == MODE_BOARMANIA)
    for (auto b : w.btnBoar_List) b->update();
  if (!harvestCountersHidden()) updatePanenCounter();
  drawHarvestGoals();
}

// --- harvest mode's targets ------------------------------------------------------------

namespace {
// Harvest mode is won when every seed's target is met: a board on the top
// bar's free plank (the mode has no weapon slots) lists each target and how
// many of it are picked, two to a column.
constexpr float kGoalsX = 440, kGoalsY = 12, kGoalsColumn = 170, kGoalsRow = 20, kGoalsPad = 8;
void goalsBox(float x, float y, float w, float h, int r, int g, int b) {
  gfxSetColor(r, g, b);
  gfxDrawRect(x, y, w, h);
}
}  // namespace

void drawHarvestGoals() {
  if (hudGame().win != gamerules::Win::HARVEST_TARGETS || hudFirstStoryLevel() || hudClipPreparing()) return;
  struct Goal {
    std::string name;
    int picked = 0, target = 0;
  };
  std::vector<Goal> goals;
  for (int slot = 1; slot <= 4; ++slot) {
    const int target = arrHarvestTargetStart[slot - 1];
    if (target < 1) continue;
    for (auto b : battleWorld.bagPlant_List)
      if (b->noUrut == slot)
        if (const CropKind* k = cropKindOfSeed(b->tipe))
          goals.push_back({std::string(k->name), std::clamp(target - arrHarvestTarget[slot - 1], 0, target), target});
  }
  if (goals.empty()) return;
  const int columns = goals.size() > 2 ? 2 : 1, rows = std::min<int>(2, static_cast<int>(goals.size()));
  const float x = xPanelBag + kGoalsX, y = kGoalsY;
  const float w = kGoalsColumn * static_cast<float>(columns) + kGoalsPad, h = kGoalsRow * static_cast<float>(rows + 1) + kGoalsPad;
  int r0 = 255, g0 = 255, b0 = 255;
  gfxGetColor(r0, g0, b0);
  goalsBox(x - 2, y - 2, w + 4, h + 4, 70, 52, 36);
  goalsBox(x, y, w, h, 250, 242, 220);
  const std::string title = "Harvest to win";
  gfxSetColor(70, 52, 36);
  gfxDrawText(title, x + (w - static_cast<float>(gfxTextWidth(title))) / 2, y + kGoalsPad / 2);
  for (size_t i = 0; i < goals.size(); ++i) {
    const Goal& g = goals[i];
    const float cx = x + kGoalsPad + kGoalsColumn * static_cast<float>(i / 2);
    const float cy = y + kGoalsPad / 2 + kGoalsRow * static_cast<float>(i % 2 + 1);
    const bool met = g.picked >= g.target;
    const std::string count = std::to_string(g.picked) + "/" + std::to_string(g.target);
    if (met) gfxSetColor(30, 120, 40);
    else gfxSetColor(40, 32, 24);
    gfxDrawText(g.name, cx, cy);
    gfxDrawText(count, cx + kGoalsColumn - kGoalsPad * 2 - static_cast<float>(gfxTextWidth(count)), cy);
  }
  gfxSetColor(r0, g0, b0);
}

void TPanelUtamaVardel::drawPanelBawah() {
  if (isBattleStop == 1 && isBattlePrepare == 1) return;
  TWorld& w = battleWorld;
  w.timerGame.update();
  // The slot, not a kept handle: the level control reloads it per season.
  imagePanelBawah = imagePanelBottom;
  if (imagePanelBawah) imgSetHandle(imagePanelBawah, kBarReachLeft, kBarRise);
  if (clockBarHidden()) {
    int r = 255, g = 255, b = 255;
    gfxGetColor(r, g, b);
    const float wx = xPanelBawah + kClockWindowX, wy = yPanelBawah + kClockWindowY;
    gfxSetColor(kPlankRgb[0], kPlankRgb[1], kPlankRgb[2]);
    gfxDrawRect(wx, wy, kClockWindowW, kClockWindowH);
    gfxSetColor(kSeamRgb[0], kSeamRgb[1], kSeamRgb[2]);
    gfxDrawRect(wx, wy + kClockWindowH / 2 - 1, kClockWindowW, 1);
    gfxSetColor(kNailRgb[0], kNailRgb[1], kNailRgb[2]);
    for (float nx : {wx + 8, wx + kClockWindowW - 10}) {
      gfxDrawRect(nx, wy + 4, 2, 2);
      gfxDrawRect(nx, wy + kClockWindowH - 6, 2, 2);
    }
    gfxSetColor(r, g, b);
  }
  gfxDrawImage(imagePanelBawah, xPanelBawah, yPanelBawah);
  {
    // The level's words stand on the field over paths and boars: a dark
    // plate behind them, as behind the HUD's other labels, so they read.
    const bool twoRows = isDrawDificult == 1 || isDrawSeason == 1;
    float left = xNamaMode + inkOf(imageNamaMode, currFrameNamaMode).left;
    if (isDrawSeason == 1) left = std::min(left, xNamaSeason + inkOf(imageNamaSeason, currFrameNamaSeason).left);
    const float x0 = left - 6, x1 = std::min(xPanelBawah + kLineRight + 6, static_cast<float>(gfxScreenWidth()) - 2);
    const float y0 = yPanelBawah + (twoRows ? kUpperRowY - kNameHandleY : -52.0f) - 3, y1 = yPanelBawah - 34.0f;
    int r = 255, g = 255, b = 255;
    gfxGetColor(r, g, b);
    const float a = gfxGetAlpha();
    gfxSetAlpha(0.6f);
    gfxSetColor(30, 22, 14);
    gfxDrawRect(x0, y0, x1 - x0, y1 - y0);
    gfxSetAlpha(a);
    gfxSetColor(r, g, b);
  }
  if (isDrawDash == 1) gfxDrawImage(imageNoLvl_DashSign, xNoLvl_DashSign, yNoLvl_DashSign, currFrameNoLvl_DashSign);
  gfxDrawImage(imageNamaMode, xNamaMode, yNamaMode, currFrameNamaMode);
  if (isDrawSeason == 1) gfxDrawImage(imageNamaSeason, xNamaSeason, yNamaSeason, currFrameNamaSeason);
  if (isDrawDificult == 1) gfxDrawImage(imageDificult, xDificult, yDificult, currFrameDificult);
  w.timerGame.drawFrame();
  if (hudGame().guideButton && isGuideEnabled == 1) btnGuide.update();
  w.timerGame.drawStar();
  if (smallStarLanded()) w.timerGame.drawSmallStarSpinAnim();
  // A purse before the money says what it counts (its middle 15 left of the
  // first digit, 10 below the digits' top).
  if (const int coin = assetSlot("moneyDollar")) {
    imgMidHandle(coin);
    gfxDrawImage(coin, xPanelBawah - kMoneyLeftOfBar - 15.0f, yPanelBawah + 22.0f);
  }
  updateMoneyGame();
  if (isDrawNoLevel == 1)
    for (auto n : w.nomorLevel_List)
      if (!(hudGameNumberMode() && n->digit == 1)) n->draw();
  if (currGameMode != MODE_HARVEST) btnKurcaci.update();
  for (auto b : w.btnPower_List) b->update();
  btnMenu.update();
}

void drawPanelUtama(const std::string& part) {
  if (part == "ATAS") panelUtamaVardel.draw();
  else if (part == "BAWAH") panelUtamaVardel.drawPanelBawah();
}

// --- harvest counters -------------------------------------------------------------

std::shared_ptr<TPanenCounter> TPanenCounter::Generate(float x, float y, int index, int slot, TWorld& world) {
  auto c = newSprite(world.panenCounter_List, world, x, y, imageFont1);
  c->xAwal = x;
  c->yAwal = y;
  c->index = index;
  c->noUrutPanel = slot;
  return c;
}

void TPanenCounter::hapus() { world->panenCounter_List.remove(this); }

void TPanenCounter::draw() {
  if (isTampil != 1 || isDraw != 1) return;
  // The count is its card's: hung up and left of its place, its tag stands
  // in the card's lower right corner, clear of the card to its right and
  // the one below (the font is shared; its handle is given back).
  const float hx = imgHandleX(image), hy = imgHandleY(image);
  imgSetHandle(image, kCountHandleX, kCountHandleY);
  gfxDrawImage(image, x + 6.0f, y + 4.0f, currFrame);
  imgSetHandle(image, hx, hy);
}

void generatePanenCounter(const int (&flags)[4]) {
  battleWorld.panenCounter_List.clear();
  const float w = cellWidth(imageFont1);
  for (int slot = 1; slot <= 4; ++slot) {
    if (flags[slot - 1] == 0) continue;
    float x = xPanelBag + (slot % 2 == 1 ? 146.0f : 211.0f);
    float y = slot <= 2 ? 30.0f : 72.0f;
    TPanenCounter::Generate(x, y, 0, slot);
    TPanenCounter::Generate(x + w - 5.0f, y, 1, slot);
  }
}

void updatePanenCounter() {
  const float w = cellWidth(imageFont1);
  for (auto c : battleWorld.panenCounter_List) {
    int slot = c->noUrutPanel;
    if (slot < 1 || slot > 4) {
      c->isTampil = 0;
      continue;
    }
    int left = arrHarvestTarget[slot - 1];
    const std::string d = digitsOf(left, 2);
    c->x = c->index == 0 && d.size() == 1 ? c->xAwal + w - 2.0f : c->xAwal;
    showDigitAt(*c, d);
    if (hudClipPresent() && left < 1) c->isTampil = 0;
    // A slot the level began without a target has no counter, whatever the
    // set-up flagged before the level's file replaced the targets.
    if (arrHarvestTargetStart[slot - 1] < 1) c->isTampil = 0;
  }
  drawAll(battleWorld.panenCounter_List);
}

// --- level points -------------------------------------------------------------------

std::shared_ptr<TNilaiLevel> TNilaiLevel::Generate(float x, float y, int index, TWorld& world) {
  auto s = newSprite(world.nilaiLevel_List, world, x, y, imageFontScore);
  s->index = index;
  return s;
}

void TNilaiLevel::hapus() { world->nilaiLevel_List.remove(this); }

void TNilaiLevel::draw() { drawShown(*this); }

void generateNilaiLevel() {
  battleWorld.nilaiLevel_List.clear();
  const float step = cellWidth(imageFontScore) / 2.0f + 8.0f;
  for (int i = 0; i < 5; ++i) TNilaiLevel::Generate(xPanelBag + 330.0f + static_cast<float>(i) * step, 40.0f, i);
}

bool stepToLevelPoints(const TWorld& w, float x, float y, float speed, float& dx, float& dy) {
  float tx = x, ty = y;
  if (auto d = w.nilaiLevel_List.first()) {
    tx = d->x;
    ty = d->y;
  }
  if (static_cast<float>(rtFloatToInt(rtSqrt((tx - x) * (tx - x) + (ty - y) * (ty - y)))) <= speed) return false;
  const float angle = rtAtan2Deg(ty - y, tx - x);
  dx = speed * rtCosDeg(angle);
  dy = speed * rtSinDeg(angle);
  return true;
}

void updateNilaiLevel() {
  showDigits(battleWorld.nilaiLevel_List, moneyLevel, 5);
  drawAll(battleWorld.nilaiLevel_List);
}

// --- level number ----------------------------------------------------------------------

std::shared_ptr<TNomorLevel> TNomorLevel::Generate(float x, float y, int digit, TWorld& world) {
  auto s = newSprite(world.nomorLevel_List, world, x, y, digit == 1 ? imageFontLevel0_9 : imageFontLevel1_10);
  s->digit = digit;
  return s;
}

void TNomorLevel::hapus() { world->nomorLevel_List.remove(this); }

void TNomorLevel::draw() { drawShown(*this); }

void TNomorLevel::setDigit() {
  isTampil = 1;
  if (digit == 1) {
    image = imageFontLevel0_9;
    currFrame = std::clamp(currLevel, 0, 9);
  } else {
    // The level font holds 1-10, frame = level - 1.
    image = imageFontLevel1_10;
    currFrame = std::clamp(currSublevel, 1, 10) - 1;
  }
}

void generateNomorLevel() {
  battleWorld.nomorLevel_List.clear();
  const float x = xBGBattleCenter + 442.0f;
  const float y = fieldHeight() - barHeight() - 34.0f;
  TNomorLevel::Generate(x, y, 1);
  TNomorLevel::Generate(x + cellWidth(imageFontLevel0_9) + 14.0f, y, 2);
  for (auto s : battleWorld.nomorLevel_List) s->setDigit();
  panelUtamaVardel.setNamaLevel();
}

// --- profile money -----------------------------------------------------------------------

std::shared_ptr<TMoneyGame> TMoneyGame::Generate(float x, float y, int index, TWorld& world) {
  auto s = newSprite(world.moneyGame_List, world, x, y, imageFontMoney);
  s->index = index;
  return s;
}

void TMoneyGame::hapus() { world->moneyGame_List.remove(this); }

void TMoneyGame::draw() { drawShown(*this); }

void generateMoneyGame() {
  // The shop and the farm scenes call this again: the row is replaced, not doubled.
  battleWorld.moneyGame_List.clear();
  float x = xBGBattleCenter + 117.0f;
  const float y = fieldHeight() - kMoneyAboveBase;
  const float w = cellWidth(imageFontMoney);
  for (int i = 0; i < 7; ++i) {
    TMoneyGame::Generate(x, y, i);
    x = static_cast<float>(static_cast<int>(x + w - 1.9f));   // truncated at every step
  }
}

void updateMoneyGame() {
  showDigits(battleWorld.moneyGame_List, moneygame, 7);
  drawAll(battleWorld.moneyGame_List);
}
