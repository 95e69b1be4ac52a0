// The end-of-level statistics panel.
#include "battle/panels/statistics.h"

#include <algorithm>

#include "battle/boars/waves.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_setup.h"
#include "battle/control/level_timer.h"
#include "battle/control/boar_mania.h"
#include "battle/control/hud.h"
#include "battle/control/world.h"
#include "battle/control/powers.h"
#include "battle/panels/cutscene.h"
#include "battle/panels/panel_button.h"
#include "battle/panels/tutorial.h"
#include "battle/plants/bag_plant.h"
#include "battle/control/level_sections.h"
#include "persist/profile.h"
#include "persist/progress_slots.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/sprites.h"
#include "shell/asset_table.h"
#include "shell/farmer.h"
#include "shell/flow.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Runs the end-of-level tally panel. kontrolPanel(1) resets the panel and fixes every target.
// update, called each frame through updateStatistik, then walks stepTally through the Stage
// values, some of which it may skip. The stages cash in leftover buttons, count the harvest rows,
// fly the big star, and count kills, score and time into values. They then send a star copy to the
// level's tile and fly the coins earned to the purse, where endTally pays them. A click on the
// panel runs skipAnim, which brings every stage to its end. The buttons act only after the tally,
// and a final video may defer them until statistikVideoDone.
TBgStatistik bgStatistik;
TList<TBagPlantStatistik> bagPlantStatistik_List;
TList<TPanelNoLevelStatistik> panelNoLevelStatistik_List;
TList<TBtnStatistik> btnStatistik_List;
// Kills and seconds carried from one checkpoint level of a card mode into the next. kontrolPanel
// zeroes them where nothing carries, and computeMoney or the next-level sign sets them for the
// following level.
int carriedKills = 0;
int carriedTime = 0;
// Stays zero until a first gold in a card or numbered game lands on a cell that was not gold. It
// then holds the game's number or the level, and kontrolPanel sets it only while it is zero.
int newGoldStarCard = 0;

namespace {

// The purse's ceiling; endTally adds in 64 bits and then clamps, so a large sum cannot wrap the
// int.
constexpr int kMoneyCap = 9999999;
int imageBtnBack = 0;
// Loaded anew on every opening, with the previous handle released first.
int soundCollectorMovement = 0;

// The tally's stages, in their order.
enum Stage {
  // skipAnim compares stepTally with ST_CASH_IN + 1, and update and skipAnim test stages by value,
  // so the order of these values matters.
  ST_DELAY,
  ST_CASH_IN,
  ST_ROWS,
  ST_BIG_STAR,
  ST_ENEMY,
  ST_SCORE,
  ST_TIME,
  ST_TOTAL,
  ST_SMALL_STAR,
  ST_MONEY,
  ST_DONE,
};

bool isMode(int m) { return currGameMode == m; }
const gamerules::GameRow& played() { return playingRow(); }
bool isCardMode() { return played().fiveCards; }
bool extraFromPanel() { return isMode(MODE_EXTRAGAMES) && isLevelBySelectionMenu == 1; }
bool isStoryExtraGame() { return isMode(MODE_EXTRAGAMES) && isLevelBySelectionMenu != 1; }
bool isStoryLike() { return played().story; }
// The modes and games whose grade is always gold, the star coming without
// growing; the extra games too when played from their board.
bool alwaysGold() { return played().alwaysGold || extraFromPanel(); }
// The cards that carry their field on show only the sign below their last level.
bool intermediateLevel() { return isCardMode() && played().checkpoint && currSublevel < played().levels; }
bool isGold(const std::string& t) { return t == "GOLD"; }

// Modes that are not card modes always have ten tiles, whatever their level count.
int tileCount() { return isCardMode() ? played().levels : 10; }

// The extra and special games keep one grade each, the others one per level.
int gameIndex() {
  // Games are numbered from 1; game 0 or below falls into the first cell.
  if (played().numbered) return std::max(0, played().game - 1);
  return -1;
}
// Returns a reference into arrIsGetStar holding 0 for none, 1 for silver and 2 for gold, as
// refresh reads them. Numbered games use column 0 of their own row; levels use row currLevel - 1
// and column level - 1. A place outside the table gives a static dummy, so a write there is lost.
// Example: level 3, sublevel 4 reads arrIsGetStar[2][3].
int& gradeCell(int level) {
  static int none = 0;
  int g = gameIndex();
  if (g >= 0) return g < kStarRows ? arrIsGetStar[g][0] : none;
  int row = currLevel - 1, col = level - 1;
  if (row < 0 || row >= kStarRows || col < 0 || col >= kStarColumns) return none = 0;
  return arrIsGetStar[row][col];
}

bool hasFinalVideo() {
  // In the story modes, the final video follows level 5-10 only.
  if (isStoryLike()) return currLevel == 5 && currSublevel == 10;
  return isMode(MODE_EXTRAGAMES) && played().finalVideo != 0;
}

// The video step of a button: true while the action waits for the video.
bool waitsForVideo(const char* event) {
  TBgStatistik& s = bgStatistik;
  // On the first press with a video due, the cutscene is shown, the event is parked, and the
  // action stops here. statistikVideoDone later calls the action again. The parked event is then
  // cleared, and the action goes on once the cutscene's isMuncul is no longer 1. Without a video
  // the action goes on at once, unless a cutscene is still up.
  if (s.pendingEvent == "NONE" && hasFinalVideo()) {
    cutScene.isMuncul = 1;
    s.pendingEvent = event;
    return true;
  }
  if (s.pendingEvent == event) s.pendingEvent = "NONE";
  return cutScene.isMuncul == 1 || s.pendingEvent != "NONE";
}

void playStatSound(int sound) { sndPlaySound(sound, sfxChannelCommon); }

int starDistance(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1, dy = y2 - y1;
  return rtFloatToInt(rtSqrt(dx * dx + dy * dy));
}

// One 40 px step toward (tx, ty) in whole pixels; the distance left.
int flyStep(float& x, float& y, float tx, float ty) {
  // The step is a fixed 40 px and never snaps; callers land the object themselves once fewer than
  // 40 px are left, since another step could carry it past.
  float angle = rtAtan2Deg(ty - y, tx - x);
  x += static_cast<float>(rtFloatToInt(40.0f * rtCosDeg(angle)));
  y += static_cast<float>(rtFloatToInt(40.0f * rtSinDeg(angle)));
  return starDistance(x, y, tx, ty);
}

// A number right-aligned at xRight in cells of a digit strip.
void drawNumber(int font, int value, float xRight, float y) {
  const float w = static_cast<float>(imgWidth(font));
  // Negative values are drawn as 0; each character picks its digit's frame from the strip.
  std::string digits = txtFromInt(std::max(0, value));
  // Example: three digits of a 20 px strip start 60 px left of xRight, one cell apart.
  float x = xRight - w * static_cast<float>(digits.size());
  for (char c : digits) {
    gfxDrawImage(font, x, y, c - '0');
    x += w;
  }
}

// What a count ends at: its target, or where it stands when that is higher.
int finalCount(int shown, int target) { return std::max(shown, target); }

void startLight(float x, float y) {
  TBgStatistik& s = bgStatistik;
  s.xEfekSinarAnim = x;
  s.yEfekSinarAnim = y;
  s.currFrameEfekSinarAnim = 0;
  // While the light plays, update advances no stage, so each value shown pauses the tally until
  // its flash ends.
  s.playEfekSinar = 1;
}

void valueShown(int value, float x, float y) {
  // A zero value still sounds but gets no light.
  if (value != 0) startLight(x, y);
  playStatSound(soundCountValue);
}

// Counter places, from the panel's centre.
constexpr float kCounterX = 215, kValueX = 330;
constexpr float kTanamY = -150, kEnemyY = -110, kScoreY = -70, kTimeY = -30, kMoneyY = 40;
// The dollar sign a gap before the coins earned's first digit, on their middle.
constexpr float kDollarGap = 4, kDollarMidY = 15;

// Boars, score and time count one after the other, each paying its value.
struct CounterStage {
  int stage;
  int TBgStatistik::*shown;
  int TBgStatistik::*target;
  int TBgStatistik::*value;
  int TBgStatistik::*hitung;
  int TBgStatistik::*tampil;
  int perUnit10;   // the value per ten counted
  float y;
};
// Order matters, because updateCounter hands each finished counter on to the next row. Values are
// shown * perUnit10 / 10 in integer division: 37 kills pay 37, a score of 455 pays 45, and 62
// seconds pay 124.
constexpr CounterStage kCounters[] = {
    {ST_ENEMY, &TBgStatistik::totalEnemy, &TBgStatistik::totalEnemyTarget, &TBgStatistik::nilaiEnemy,
     &TBgStatistik::isHitungTotalEnemy, &TBgStatistik::isTampilEnemy, 10, kEnemyY},
    {ST_SCORE, &TBgStatistik::totalScore, &TBgStatistik::totalScoreTarget, &TBgStatistik::nilaiScore,
     &TBgStatistik::isHitungTotalScore, &TBgStatistik::isTampilScore, 1, kScoreY},
    {ST_TIME, &TBgStatistik::totalTime, &TBgStatistik::totalTimeTarget, &TBgStatistik::nilaiTime,
     &TBgStatistik::isHitungTotalTime, &TBgStatistik::isTampilTime, 20, kTimeY},
};

// The tile of the level just played, or failing that the first tile; null only when there are no
// tiles.
std::shared_ptr<TPanelNoLevelStatistik> currentTile() {
  for (auto t : panelNoLevelStatistik_List)
    if (t->noUrut == currSublevel) return t;
  return panelNoLevelStatistik_List.empty() ? nullptr : panelNoLevelStatistik_List.first();
}

void refreshTiles() {
  for (auto t : panelNoLevelStatistik_List) t->refresh();
}

// The small star at the level's tile, shown at once or after its flight.
bool smallStarAtOnce() { return alwaysGold(); }
// In these modes no small star goes to the tile.
bool noSmallStar() { return isMode(MODE_UNLIMITED) || isStoryExtraGame(); }

void startMoneyFlight() {
  TBgStatistik& s = bgStatistik;
  s.stepTally = ST_MONEY;
  s.isTerbangMoney = 1;
  s.xMoney = s.xMoneyAwal;
  s.yMoney = s.yMoneyAwal;
  s.alphaMoney = 1;
  // The purse is the money row of the bottom bar: the number lands where its digits end.
  if (auto first = battleWorld.moneyGame_List.first()) {
    const float w = static_cast<float>(imgWidth(first->image));
    s.xMoneyTujuan = first->x + w * static_cast<float>(txtFromInt(std::max(0, moneygame)).size());
    s.yMoneyTujuan = first->y;
  }
  playStatSound(soundCollectorMovement);
}

// Clearing playAnim and isSkipAnim here is what opens the buttons, which ignore clicks while
// either is set.
void endTally() {
  TBgStatistik& s = bgStatistik;
  s.isTerbangMoney = 0;
  s.playAnim = 0;
  s.isSkipAnim = 0;
  s.isAllowSkip = 0;
  s.stepTally = ST_DONE;
  moneygame = static_cast<int>(std::min<long long>(kMoneyCap, static_cast<long long>(moneygame) + s.nilaiMoney));
  gameFlow.checkTrophy(8);
  playStatSound(soundCountStar);
}

void computeMoney() {
  TBgStatistik& s = bgStatistik;
  // The coins earned are the harvest value plus the three counters' values; the kills and time
  // shown become what the next checkpoint level starts from.
  s.nilaiMoney = s.nilaiTanam + s.nilaiEnemy + s.nilaiScore + s.nilaiTime;
  carriedKills = s.totalEnemy;
  carriedTime = s.totalTime;
  s.isTampilMoney = 1;
}

// Every counter and value at its end.
void finishCounters() {
  TBgStatistik& s = bgStatistik;
  s.totalEnemy = finalCount(s.totalEnemy, s.totalEnemyTarget);
  s.totalScore = finalCount(s.totalScore, s.totalScoreTarget);
  s.totalTime = finalCount(s.totalTime, s.totalTimeTarget);
  // Values are recomputed from the final counts by the same rule updateCounter uses, so a skip
  // pays what a full count would.
  for (const auto& c : kCounters) s.*c.value = s.*c.shown * c.perUnit10 / 10;
  s.isTampilTanam = s.isTampilEnemy = s.isTampilScore = s.isTampilTime = 1;
  s.isHitungTotalEnemy = s.isHitungTotalScore = s.isHitungTotalTime = 0;
  computeMoney();
}

void startEnemyCount() {
  TBgStatistik& s = bgStatistik;
  // The harvest value appears as the kill count starts, on the star route and on the no-star route
  // alike.
  s.isTampilTanam = 1;
  s.stepTally = ST_ENEMY;
  s.isHitungTotalEnemy = 1;
}

void bigStarLanded() {
  TBgStatistik& s = bgStatistik;
  // The flight ends exactly on the target, whatever the last 40 px step left.
  s.xBigStar = s.xBigStarTujuan;
  s.yBigStar = s.yBigStarTujuan;
  s.skalaBigStar = 1;
  s.imageBigStar = isGold(s.tipeStar) ? imageStatistik_Star : imageStatistik_Star_Silver;
  s.playAnimBigStar = 0;
}

void updateBigStar() {
  TBgStatistik& s = bgStatistik;
  if (s.playAnimBigStar == 1) {
    // Growing from 0 takes five frames of 0.2 before the flight starts; modes that don't grow the
    // star start at stage 2 with scale 1.
    if (s.stepSkalaBigStar == 1) {
      s.skalaBigStar = std::min(1.0f, s.skalaBigStar + 0.2f);
      if (s.skalaBigStar >= 1.0f) s.stepSkalaBigStar = 2;
      return;
    }
    int left = flyStep(s.xBigStar, s.yBigStar, s.xBigStarTujuan, s.yBigStarTujuan);
    // Within 120 px the star shrinks by 0.02 a frame until it reaches about 0.8; bigStarLanded
    // puts the scale back to 1.
    if (left < 120 && s.skalaBigStar > 0.8f) s.skalaBigStar -= 0.02f;
    if (left < 40) {
      bigStarLanded();
      playStatSound(soundCountStar);
      s.playAnimBigStarSpin = 1;
      s.currFrameBigStarSpinAnim = 0;
    }
    return;
  }
  if (s.playAnimBigStarSpin == 1) {
    // When the spin reaches its last frame it stays there, the harvest value is shown with its
    // light, and the kill count begins.
    if (++s.currFrameBigStarSpinAnim >= s.maxFrameBigStarSpinAnim - 1) {
      s.currFrameBigStarSpinAnim = s.maxFrameBigStarSpinAnim - 1;
      s.playAnimBigStarSpin = 0;
      valueShown(s.nilaiTanam, s.x + kValueX, s.y + kTanamY);
      startEnemyCount();
    }
  }
}

void smallStarAtTile() {
  TBgStatistik& s = bgStatistik;
  s.isTampilBigStar2 = 0;
  // refreshTiles now reads the grade that cekIsGetBigStar wrote, so the tile gets its still star
  // beneath the spin.
  refreshTiles();
  playStatSound(soundCountStar);
  s.isDrawSmallStar = 1;
  s.playAnimSmallStar = 1;
  s.currFrameSmallStar = 0;
}

// The stage after the total: the small star, then the money flight.
void startSmallStar() {
  TBgStatistik& s = bgStatistik;
  s.stepTally = ST_SMALL_STAR;
  auto tile = currentTile();
  if (tile) {
    s.xSmallStar = tile->xSmallStar;
    s.ySmallStar = tile->ySmallStar;
  }
  // There are three routes. The tally goes straight to the money flight when the mode has no small
  // star, no star was won, or no tile exists. Where the grade is always gold, the star is set on
  // the tile at once. Otherwise a copy of the big star flies from where it landed to the tile.
  if (noSmallStar() || s.isGetBigStar == 0 || !tile) {
    startMoneyFlight();
  } else if (smallStarAtOnce()) {
    refreshTiles();
    s.isDrawSmallStar = 1;
    startMoneyFlight();
  } else {
    s.isTampilBigStar2 = 1;
    s.xBigStar2 = s.xBigStar;
    s.yBigStar2 = s.yBigStar;
    s.skalaBigStar2 = 1;
  }
}

void updateSmallStar() {
  TBgStatistik& s = bgStatistik;
  if (s.isTampilBigStar2 == 1) {
    int left = flyStep(s.xBigStar2, s.yBigStar2, s.xSmallStar, s.ySmallStar);
    // The copy shrinks by 0.05 a frame on its way, down to about 0.28.
    if (s.skalaBigStar2 > 0.28f) s.skalaBigStar2 -= 0.05f;
    if (left < 40) smallStarAtTile();
    return;
  }
  // Once the tile's small spin reaches its last frame, it stays there and the money flight starts.
  if (s.playAnimSmallStar == 1 && ++s.currFrameSmallStar >= s.maxFrameSmallStar - 1) {
    s.currFrameSmallStar = s.maxFrameSmallStar - 1;
    s.playAnimSmallStar = 0;
    startMoneyFlight();
  }
}

void updateMoneyFlight() {
  TBgStatistik& s = bgStatistik;
  int left = flyStep(s.xMoney, s.yMoney, s.xMoneyTujuan, s.yMoneyTujuan);
  // Within 120 px the flying coins fade by 0.02 a frame; they land with fewer than 40 px left.
  if (left < 120) s.alphaMoney = std::max(0.0f, s.alphaMoney - 0.02f);
  if (left < 40) endTally();
}

// Nightmare, harvest and defense below level 5: the sign, then on at once.
void updateNextLevelSign() {
  TBgStatistik& s = bgStatistik;
  if (s.stepAnimTextNextLevel == 1) {
    // The sign grows by 0.2 from 0 to 1.5 in eight frames, the first with the star sound, then
    // shrinks back to 1.0 in three.
    if (s.skalaTextNextLevel == 0.0f) playStatSound(soundCountStar);
    s.skalaTextNextLevel += 0.2f;
    if (s.skalaTextNextLevel >= 1.5f) {
      s.skalaTextNextLevel = 1.5f;
      s.stepAnimTextNextLevel = 2;
    }
    return;
  }
  if (s.stepAnimTextNextLevel == 2) {
    s.skalaTextNextLevel -= 0.2f;
    if (s.skalaTextNextLevel > 1.0f) return;
    s.skalaTextNextLevel = 1.0f;
    s.stepAnimTextNextLevel = 3;
    // No counter runs on this route, so the carried totals come straight from the targets.
    carriedKills = s.totalEnemyTarget;
    carriedTime = s.totalTimeTarget;
    // Harvest keeps gold or silver by the star type; every other mode gets gold here.
    gradeCell(currSublevel) = isMode(MODE_HARVEST) ? (isGold(s.tipeStar) ? 2 : 1) : 2;
    s.playAnim = 0;
    // The level goes on by itself, through the same path as the next button, the video wait
    // included.
    btnNext_Clicked();
  }
}

void updateCounter(int stage) {
  TBgStatistik& s = bgStatistik;
  for (size_t i = 0; i < std::size(kCounters); ++i) {
    const CounterStage& c = kCounters[i];
    // Only the counter of the current stage moves; the others are passed over.
    if (c.stage != stage || !countStep(s.*c.shown, s.*c.target, 5)) continue;
    s.*c.hitung = 0;
    s.*c.value = s.*c.shown * c.perUnit10 / 10;
    s.*c.tampil = 1;
    valueShown(s.*c.value, s.x + kValueX, s.y + c.y);
    // Each finished counter starts the next one; after time comes the total.
    if (i + 1 < std::size(kCounters)) {
      s.stepTally = kCounters[i + 1].stage;
      s.*kCounters[i + 1].hitung = 1;
    } else {
      s.stepTally = ST_TOTAL;
    }
    return;
  }
}

// The rows of the story, more battle and harvest count one at a time.
bool rowsCount() { return played().rowsOneByOne; }

void afterRows() {
  TBgStatistik& s = bgStatistik;
  s.playAnim_1_Done = 1;
  // cekIsGetBigStar also writes the grade, so this is where the level's star is stored.
  if (s.cekIsGetBigStar()) {
    s.stepTally = ST_BIG_STAR;
    s.isTampilBigStar = 1;
    s.playAnimBigStar = 1;
    s.xBigStar = s.xBigStarAwal;
    s.yBigStar = s.yBigStarAwal;
    // These modes give the star without growing it.
    bool grows = !(alwaysGold() || isMode(MODE_BOARMANIA) || isMode(MODE_CATAPULT));
    s.stepSkalaBigStar = grows ? 1 : 2;
    s.skalaBigStar = grows ? 0.0f : 1.0f;
    // The spin strip stands in for the still picture until the star lands.
    s.imageBigStar = s.imageBigStarSpinAnim;
  } else {
    startEnemyCount();
  }
}

}  // namespace

// Counts toward target in jumps of a quarter of it, so a target of 4 or more is reached in four to
// seven jumps. Targets below 4 jump by digits squared, which clamps to the target at once. The
// number sound plays only when counting starts from 0, so a counter starting from carried kills
// stays quiet. Example: target 100 goes 25, 50, 75, 100; target 10 goes 2, 4, 6, 8, 10.
bool countStep(int& shown, int target, int digits) {
  if (shown >= target) return true;
  if (shown == 0) playStatSound(soundCountNumber);
  int step = target < 4 ? digits * digits : target / 4;
  shown = std::min(shown + step, target);
  return shown >= target;
}

// --- rows and tiles ---------------------------------------------------------------

bool TBagPlantStatistik::update() {
  // Returns true when the row is done or was never set to count, so the caller can move on to the
  // next row.
  if (isHitungTotalTanam == 0) return true;
  if (playAnim == 0) {
    playAnim = 1;
    playStatSound(soundCountNumber);
  }
  if (!countStep(totalTanam, totalTanamTarget, 3)) return false;
  // The count's sound is cut when the row reaches its target.
  sndStopChannel(sfxChannelCommon);
  // A row whose target is 0 gets its check too, since any count meets it.
  if (totalTanam >= targetTanam) {
    isDrawTargetTanamCentang = 1;
    currSkalaTargetTanamCentang = 1;
  }
  isHitungTotalTanam = 0;
  playAnim = 0;
  return true;
}

// A harvest row from its seed bag's middle: the picked count and the target
// under their headers, the check beside them; the bag as in the bar, its
// name whole (drawn smaller, its letters blur into the name's band); rows
// 40 px apart let two 42 px bags' edges meet.
constexpr float kRowMidY = 9;
constexpr float kPickedRight = 105, kTargetRight = 175, kCheckX = 210;

void TBagPlantStatistik::draw() const {
  if (image) gfxDrawImage(image, x, y + kRowMidY, currFrame);
  drawNumber(imageStatistik_Font_1, totalTanam, x + kPickedRight, y);
  drawNumber(imageStatistik_Font_1, targetTanam, x + kTargetRight, y);
  if (isDrawTargetTanamCentang == 1) {
    gfxSetScale(currSkalaTargetTanamCentang, currSkalaTargetTanamCentang);
    gfxDrawImage(imageStatistik_Star2, x + kCheckX, y + kRowMidY);
    gfxSetScale(1, 1);
  }
}

void TPanelNoLevelStatistik::refresh() {
  // Tiles up to the current level are drawn in colour with their grade; later tiles are grey and
  // never show a star.
  isAvaiable = noUrut <= currSublevel ? 1 : 0;
  currFrame = isAvaiable == 1 ? 0 : 1;
  static const int* const kNomor[5][2] = {
      {&imageStatistik_PanelNoLevel_Nomor, &imageStatistik_PanelNoLevel_Nomor_BW},
      {&imageStatistik_PanelNoLevel_Nomor2, &imageStatistik_PanelNoLevel_Nomor_BW2},
      {&imageStatistik_PanelNoLevel_Nomor3, &imageStatistik_PanelNoLevel_Nomor_BW3},
      {&imageStatistik_PanelNoLevel_Nomor4, &imageStatistik_PanelNoLevel_Nomor_BW4},
      {&imageStatistik_PanelNoLevel_Nomor5, &imageStatistik_PanelNoLevel_Nomor_BW5},
  };
  // The season, currLevel clamped to 1..5, picks the number strip, in colour or grey.
  int season = std::clamp(currLevel, 1, 5) - 1;
  imageNoLev = *kNomor[season][isAvaiable == 1 ? 0 : 1];
  // The frames run 0..9, so tiles past the tenth reuse the last number.
  currFrameNoLev = std::clamp(noUrut - 1, 0, 9);
  int grade = isAvaiable == 1 ? gradeCell(noUrut) : 0;
  isDrawSmallStar = grade == 1 || grade == 2 ? 1 : 0;
  // Grade 2 shows the gold picture and grade 1 the silver.
  imageSmallStar = grade == 2 ? imageStatistik_Star1 : imageStatistik_Star1_Silver;
}

void TPanelNoLevelStatistik::draw() const {
  gfxDrawImage(image, x, y, currFrame);
  gfxDrawImage(imageNoLev, xNoLev, yNoLev, currFrameNoLev);
  if (isDrawSmallStar == 1) gfxDrawImage(imageSmallStar, xSmallStar, ySmallStar, currSmallStar);
}

// --- buttons --------------------------------------------------------------------------

bool TBtnStatistik::shown() const {
  // Only the back button can be hidden: in special games and in extra games played from their
  // board; the next button always shows.
  if (tipe != 1) return true;
  return !isMode(MODE_SPECIALGAMES) && !extraFromPanel();
}

void TBtnStatistik::draw() const {
  if (shown()) gfxDrawImage(image, static_cast<float>(x), static_cast<float>(y), currFrame);
}

void TBtnStatistik::cekMouseEvent(const TMouseTester& probe) {
  TBgStatistik& s = bgStatistik;
  // No click counts while the tally runs, after a skip until the coins land, while a video is
  // pending, or on a hidden button.
  if (s.playAnim != 0 || s.isSkipAnim != 0 || s.pendingEvent != "NONE" || !shown()) return;
  bool clicked = panelButtonClicked(*this, probe, static_cast<float>(x), static_cast<float>(y));
  // Tested whatever the click result, so any button on its over frame ends the next button's
  // blinking.
  if (currFrame == overFrame) s.playFlipFlop = 0;
  if (!clicked) return;
  if (tipe == 1) btnGoToMainMenu_Clicked();
  else btnNext_Clicked();
}

void btnGoToMainMenu_Clicked() {
  if (waitsForVideo("MAIN_MENU")) return;
  // Closing the panel here clears isPaused on the way out.
  bgStatistik.kontrolPanel(0);
  // The checkpoint, the won level's marks and unlocks, as for the next level.
  gameFlow.setLevelWon();
  if (gameFlow.checkModeCompleted() == 1) {
    gameFlow.finishMode();
    // Finishing the battle mode moves the player on to the more battle mode.
    if (isMode(MODE_BATTLE)) currGameMode = MODE_MORE_BATTLE;
  } else {
    if (isMode(MODE_BOARMANIA) && (currSublevel == 1 || currSublevel == 2)) setBackToSelectionPanel(1, 8);
    gameFlow.advanceLevel(currLevel, currSublevel, resumeLevelName, resumeState);
    resumeState = 2;
    // The grade just won goes into the profile before the stored grades
    // come back, or it would be lost.
    SetIsLoadLevel();
    getLevelStars();
  }
  // Saved on both branches, before leaving.
  saveDataPlayer();
  gameFlow.leaveToMainMenu();
}

void btnNext_Clicked() {
  if (waitsForVideo("NEXT")) return;
  bgStatistik.kontrolPanel(0);
  gameFlow.goToNextLevel();
}

void statistikVideoDone() {
  // Replays the action the video held back; waitsForVideo then lets it through.
  if (bgStatistik.pendingEvent == "MAIN_MENU") btnGoToMainMenu_Clicked();
  else if (bgStatistik.pendingEvent == "NEXT") btnNext_Clicked();
}

// --- the panel ---------------------------------------------------------------------------

void TBgStatistik::kontrolPanel(int show) {
  isMuncul = show;
  // The tally pauses the battle while it shows; hiding returns before any reset.
  isPaused = show;
  if (show != 1) return;
  hideTutorArrow();
  pauseAllSound(1, 1);
  farmerAnim.reset();
  currDelayAnim = delayAnim;
  pendingEvent = "NONE";
  stepTally = ST_DELAY;
  isAllowSkip = 0;
  playAnim_1_Done = 0;
  isGetBigStar = 0;
  isTampilBigStar = isTampilBigStar2 = playAnimBigStar = playAnimBigStarSpin = 0;
  isDrawSmallStar = playAnimSmallStar = playEfekSinar = 0;
  isTerbangMoney = 0;
  playFlipFlop = 1;

  // Only card modes with checkpoints, past their first level, carry kills and time; everywhere
  // else both start from zero.
  const bool carries = isCardMode() && played().checkpoint && currSublevel > 1;
  if (!carries) carriedKills = carriedTime = 0;

  nilaiTanam = 0;
  if (played().harvestRows) {
    for (auto r : bagPlantStatistik_List) {
      // Rows take their targets and counts from slot noUrut - 1, clamped to slots 0..3. The
      // harvest value is the sum of everything picked: rows picking 12, 8, 0 and 5 give 25.
      int slot = std::clamp(r->noUrut, 1, 4) - 1;
      r->targetTanam = arrHarvestTargetStart[slot];
      r->totalTanamTarget = arrHarvestCount[slot];
      r->totalTanam = 0;
      r->isHitungTotalTanam = 1;
      r->isDrawTargetTanamCentang = 0;
      nilaiTanam += r->totalTanamTarget;
    }
  }
  // The kill and time counters start from the carried totals and count up to targets that include
  // them. Example: 20 carried kills plus 15 this level run from 20 to 35.
  totalEnemy = carriedKills;
  totalTime = carriedTime;
  nilaiEnemy = totalScore = nilaiScore = nilaiTime = nilaiMoney = 0;
  isHitungTotalEnemy = isHitungTotalScore = isHitungTotalTime = 0;
  isTampilTanam = isTampilEnemy = isTampilScore = isTampilTime = isTampilMoney = 0;

  bool noTargets = std::all_of(std::begin(arrHarvestTargetStart), std::end(arrHarvestTargetStart),
                               [](int t) { return t == 0; });
  // A time target is made here only when none was set, the clock didn't run out, and no row has a
  // harvest target: waktuGame less batasWaktuSilver, made whole by rtFloatToInt.
  if (totalTimeTarget == 0 && timerGame.isRunOut == 0 && noTargets) {
    totalTimeTarget = rtFloatToInt(waktuGame - batasWaktuSilver);
    sysDebugPrint("totalTimeTarget A:" + txtFromInt(totalTimeTarget));
  }
  // Carried seconds are added even to a target set elsewhere.
  totalTimeTarget += carriedTime;
  sysDebugPrint("totalTimeTarget B:" + txtFromInt(totalTimeTarget));
  totalScoreTarget = moneyLevel;
  totalEnemyTarget = totalEnemyKilled + carriedKills;

  // The mode overrides the timer's grade and writes it back to the timer. Always-gold modes and
  // catapult get GOLD, unlimited and story extra games get NONE, and the rest keep the timer's own
  // grade.
  if (alwaysGold() || isMode(MODE_CATAPULT)) timerGame.tipeStar = "GOLD";
  else if (isMode(MODE_UNLIMITED) || isStoryExtraGame()) timerGame.tipeStar = "NONE";
  tipeStar = timerGame.tipeStar;
  const bool gold = isGold(tipeStar);
  imageBigStarSpinAnim = gold ? imageStatistik_BigStarSpin : imageStatistik_BigStarSpin_Silver;
  imageSmallStar = gold ? imageStatistik_SmallStarSpin : imageStatistik_SmallStarSpin_Silver;
  imageBigStar = gold ? imageStatistik_Star : imageStatistik_Star_Silver;

  // The harvest value is replaced in these modes. It is 300 where gold is sure, and 300 or 0 by
  // grade in boar mania and catapult; catapult is already GOLD above, so it always gets 300. Story
  // extra games get 0.
  if (alwaysGold()) nilaiTanam = 300;
  else if (isMode(MODE_BOARMANIA) || isMode(MODE_CATAPULT)) nilaiTanam = gold ? 300 : 0;
  else if (isStoryExtraGame()) nilaiTanam = 0;

  refreshTiles();
  skalaTextNextLevel = 0;
  stepAnimTextNextLevel = 1;
  if (soundCollectorMovement) rtReleaseHandle(soundCollectorMovement);
  soundCollectorMovement = sndLoadSound("./sounds//sfx/main/collector_movement.ogg");

  // gradeCell still holds the stored grade here, because cekIsGetBigStar writes it only later, so
  // only a cell not yet gold counts as a new gold.
  bool cardOrGame = isCardMode() || played().numbered;
  if (cardOrGame && gold && newGoldStarCard == 0 && gradeCell(currSublevel) != 2)
    newGoldStarCard = gameIndex() >= 0 ? gameIndex() + 1 : currLevel;

  playAnim = 1;
  isSkipAnim = 0;
}

// Decides the big star and writes the grade. Always-gold modes win it, while unlimited and story
// extra games never do. Boar mania and catapult win it only on gold. Other modes win on any grade
// but NONE, but lose it if any row with a target picked fewer than that target; gold at story
// level 5-10 wins regardless. Without the star, the stored grade stays as it was.
bool TBgStatistik::cekIsGetBigStar() {
  bool granted;
  if (alwaysGold()) {
    granted = true;
  } else if (isMode(MODE_UNLIMITED) || isStoryExtraGame()) {
    granted = false;
  } else if (isMode(MODE_BOARMANIA) || isMode(MODE_CATAPULT)) {
    granted = isGold(tipeStar);
  } else {
    granted = tipeStar != "NONE";
    for (auto r : bagPlantStatistik_List)
      if (r->targetTanam > 0 && r->totalTanamTarget < r->targetTanam) granted = false;
    if (isStoryLike() && currLevel == 5 && currSublevel == 10 && isGold(tipeStar)) granted = true;
  }
  isGetBigStar = granted ? 1 : 0;
  if (!granted) return false;
  int grade = alwaysGold() ? 2 : isStoryExtraGame() ? 0 : isGold(tipeStar) ? 2 : 1;
  gradeCell(currSublevel) = grade;
  playStatSound(soundCountStar);
  return true;
}

void TBgStatistik::skipAnim() {
  // The leftover buttons still flying to the points are paid now: a skip
  // finishes every count, this one too, or hurrying would cost their money.
  if (stepTally == ST_CASH_IN) {
    // The buttons are gathered first and then cashed in, so the walk over the lists does not
    // depend on what cashInNow does to them.
    std::vector<std::shared_ptr<TBtnBoar>> boars;
    std::vector<std::shared_ptr<TBtnPower>> powers;
    if (isMode(MODE_BOARMANIA))
      for (auto b : btnBoar_List) boars.push_back(b);
    else if (!isMode(MODE_UNLIMITED))
      for (auto b : btnPower_List) powers.push_back(b);
    for (auto& b : boars) b->cashInNow();
    for (auto& b : powers) b->cashInNow();
    if (!boars.empty() || !powers.empty()) playStatSound(soundCountButton);
  }
  for (auto r : bagPlantStatistik_List) {
    r->totalTanam = finalCount(r->totalTanam, r->totalTanamTarget);
    r->isDrawTargetTanamCentang = r->totalTanam >= r->targetTanam ? 1 : 0;
    r->currSkalaTargetTanamCentang = 1;
    r->isHitungTotalTanam = 0;
  }
  // A skip during the delay or the cash-in stage reads the score target again, since the score is
  // read once the buttons are in.
  if (stepTally < ST_CASH_IN + 1) totalScoreTarget = moneyLevel;
  // If the rows stage had not ended, the star decision and the grade write happen now, once.
  if (playAnim_1_Done == 0) {
    playAnim_1_Done = 1;
    cekIsGetBigStar();
  }
  // The star appears already landed and spun, and the tile's small star appears at its last frame
  // where the mode has one.
  if (isGetBigStar == 1) {
    isTampilBigStar = 1;
    bigStarLanded();
    playAnimBigStarSpin = 0;
    currFrameBigStarSpinAnim = maxFrameBigStarSpinAnim - 1;
    if (!noSmallStar()) {
      isDrawSmallStar = 1;
      currFrameSmallStar = maxFrameSmallStar - 1;
    }
  }
  isTampilBigStar2 = playAnimSmallStar = playEfekSinar = 0;
  refreshTiles();
  // finishCounters also runs computeMoney, so the coins earned and the carried totals are final
  // before the flight.
  finishCounters();
  // isSkipAnim keeps the buttons shut until the coins land, and clearing isAllowSkip stops a
  // second skip.
  isSkipAnim = 1;
  isAllowSkip = 0;
  // Coins already flying carry on from where they are.
  if (stepTally != ST_MONEY) startMoneyFlight();
}

void TBgStatistik::cekMouseEvent(const TMouseTester& probe) {
  // isAllowSkip is set only by the cash-in stage, which intermediate levels never reach, so their
  // sign cannot be skipped.
  if (isAllowSkip != 1) return;
  // A press must start and end on the panel; leaving the panel drops the press.
  if (!probe.hits(image, x, y, 0)) {
    isDiklik = 0;
    return;
  }
  if (inpMouseDown(MOUSE_LEFT)) isDiklik = 1;
  if (inpMouseHit(MOUSE_LEFT) && isDiklik == 1) {
    isDiklik = 0;
    skipAnim();
  }
}

void TBgStatistik::update() {
  if (playAnim == 1) {
    if (playEfekSinar == 1) {
      if (++currFrameEfekSinarAnim >= maxFrameEfekSinarAnim - 1) playEfekSinar = 0;
    } else if (stepTally == ST_DELAY) {
      // The level-complete music starts on the delay's first frame.
      if (currDelayAnim == delayAnim) sndPlaySound(bgmLevelComplete, bgmChannel);
      if (--currDelayAnim <= 0) stepTally = ST_CASH_IN;
    } else if (intermediateLevel()) {
      updateNextLevelSign();
    } else {
      switch (stepTally) {
        case ST_CASH_IN:
          isAllowSkip = 1;
          // One button cashes in per frame, and the stage stays while a list still has a button.
          // Boar mania uses the boar buttons, unlimited uses none, and other modes use the power
          // buttons.
          if (isMode(MODE_BOARMANIA) && !btnBoar_List.empty()) {
            btnBoar_List.first()->hitungBtnPoin();
            break;
          }
          if (!isMode(MODE_BOARMANIA) && !isMode(MODE_UNLIMITED) && !btnPower_List.empty()) {
            // One button a frame; the score is read once they are all in.
            btnPower_List.first()->hitungBtnPoin();
            break;
          }
          totalScoreTarget = moneyLevel;
          stepTally = ST_ROWS;
          break;
        case ST_ROWS: {
          bool left = false;
          // Rows count one at a time, the first unfinished row first; when the mode doesn't count
          // rows one by one, the stage ends at once.
          if (rowsCount()) {
            for (auto r : bagPlantStatistik_List) {
              if (r->isHitungTotalTanam == 0) continue;
              r->update();
              left = true;
              break;
            }
          }
          if (!left) afterRows();
          break;
        }
        case ST_BIG_STAR: updateBigStar(); break;
        case ST_ENEMY:
        case ST_SCORE:
        case ST_TIME: updateCounter(stepTally); break;
        case ST_TOTAL:
          // The total stage lasts one frame: the coins are summed, their sound plays, and the
          // small-star stage begins.
          computeMoney();
          playStatSound(soundCountTotal);
          startSmallStar();
          break;
        case ST_SMALL_STAR: updateSmallStar(); break;
        case ST_MONEY: updateMoneyFlight(); break;
        default: break;
      }
    }
  }
  // The next button blinks until a button is hovered.
  if (playFlipFlop == 1 && --delayFlipFlop <= 0) {
    delayFlipFlop = 15;
    for (auto b : btnStatistik_List)
      if (b->tipe == 2) b->currFrame = b->currFrame == b->upFrame ? b->overFrame : b->upFrame;
  }
  // update draws the panel itself on every frame the panel is shown.
  draw();
}

namespace {
// The coin stands just before the coins earned, whatever their length.
float coinBefore(int value, float xRight) {
  // Example: three 18 px digits and a 20 px sign put the sign 78 px left of xRight.
  const float w = static_cast<float>(imgWidth(imageStatistik_Font_3));
  const float digits = static_cast<float>(txtFromInt(std::max(0, value)).size());
  return xRight - w * digits - static_cast<float>(imgWidth(imageStatistik_DollarSign_1)) - kDollarGap;
}
}  // namespace

void TBgStatistik::draw() {
  gfxDrawImage(image, x, y);
  // Intermediate levels show only the panel and the next-level sign.
  if (intermediateLevel()) {
    gfxSetScale(skalaTextNextLevel, skalaTextNextLevel);
    gfxDrawImage(imageTextNextLevel, xTextNextLevel, yTextNextLevel);
    gfxSetScale(1, 1);
    return;
  }
  for (auto r : bagPlantStatistik_List) r->draw();
  for (auto t : panelNoLevelStatistik_List) t->draw();
  const float cx = x + kCounterX, vx = x + kValueX;
  if (isTampilTanam == 1) drawNumber(imageStatistik_Font_2, nilaiTanam, vx, y + kTanamY);
  // The counters are always drawn, from their start values; each value appears once its counter
  // finishes.
  drawNumber(imageStatistik_Font_2, totalEnemy, cx, y + kEnemyY);
  drawNumber(imageStatistik_Font_2, totalScore, cx, y + kScoreY);
  drawNumber(imageStatistik_Font_2, totalTime, cx, y + kTimeY);
  if (isTampilEnemy == 1) drawNumber(imageStatistik_Font_2, nilaiEnemy, vx, y + kEnemyY);
  if (isTampilScore == 1) drawNumber(imageStatistik_Font_2, nilaiScore, vx, y + kScoreY);
  if (isTampilTime == 1) drawNumber(imageStatistik_Font_2, nilaiTime, vx, y + kTimeY);
  // Two copies of the coins earned: one stays on its row, one flies to the purse.
  if (isTampilMoney == 1) {
    gfxDrawImage(imageStatistik_DollarSign_1, coinBefore(nilaiMoney, xMoneyAwal), yMoneyAwal + kDollarMidY);
    drawNumber(imageStatistik_Font_3, nilaiMoney, xMoneyAwal, yMoneyAwal);
  }
  if (isTampilMoney == 1 && isTerbangMoney == 1) {
    gfxSetAlpha(alphaMoney);
    gfxDrawImage(imageStatistik_DollarSign_1, coinBefore(nilaiMoney, xMoney), yMoney + kDollarMidY);
    drawNumber(imageStatistik_Font_3, nilaiMoney, xMoney, yMoney);
    gfxSetAlpha(1);
  }
  if (isTampilBigStar == 1) {
    gfxSetScale(skalaBigStar, skalaBigStar);
    // While growing or flying, the star shows the spin strip's first frame. Once landed it shows
    // its still picture, with the spin drawn unscaled over it while the spin plays.
    if (playAnimBigStar == 1) gfxDrawImage(imageBigStarSpinAnim, xBigStar, yBigStar, 0);
    else gfxDrawImage(imageBigStar, xBigStar, yBigStar);
    gfxSetScale(1, 1);
    if (playAnimBigStarSpin == 1) gfxDrawImage(imageBigStarSpinAnim, xBigStar, yBigStar, currFrameBigStarSpinAnim);
  }
  if (isTampilBigStar2 == 1) {
    gfxSetScale(skalaBigStar2, skalaBigStar2);
    // The copy flying to the tile uses the landed star's picture.
    gfxDrawImage(imageBigStar, xBigStar2, yBigStar2);
    gfxSetScale(1, 1);
  }
  if (playAnimSmallStar == 1) gfxDrawImage(imageSmallStar, xSmallStar, ySmallStar, currFrameSmallStar);
  if (playEfekSinar == 1) {
    // The light is drawn with light blending, and alpha blending is restored afterwards.
    gfxSetBlend(BLEND_LIGHT);
    gfxDrawImage(imageEfekSinarAnim, xEfekSinarAnim, yEfekSinarAnim, currFrameEfekSinarAnim);
    gfxSetBlend(BLEND_ALPHA);
  }
  for (auto b : btnStatistik_List) b->draw();
}

void updateStatistik() {
  if (bgStatistik.isMuncul == 1) bgStatistik.update();
}

void generateStatistik() {
  bagPlantStatistik_List.clear();
  panelNoLevelStatistik_List.clear();
  btnStatistik_List.clear();
  TBgStatistik& s = bgStatistik;
  // A fresh panel replaces every field, so nothing from the previous level stays.
  s = TBgStatistik{};
  s.x = static_cast<float>(wideOffsetX()) + static_cast<float>(imgWidth(imageBGCurrent)) / 2.0f;
  s.y = static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f;
  for (int* pic : {&imageStatistik_BG, &imageStatistik_Star, &imageStatistik_Star_Silver, &imageStatistik_Star1,
                   &imageStatistik_Star1_Silver, &imageStatistik_Star2, &imageStatistik_BigStarSpin,
                   &imageStatistik_BigStarSpin_Silver, &imageStatistik_SmallStarSpin,
                   &imageStatistik_SmallStarSpin_Silver, &imageStatistik_LightEff, &imageStatistik_TextNextLevel,
                   &imageStatistik_PanelNoLevel_BG, &imageStatistik_DollarSign_1})
    if (*pic) imgMidHandle(*pic);
  s.image = imageStatistik_BG;
  s.imageEfekSinarAnim = imageStatistik_LightEff;
  s.imageTextNextLevel = imageStatistik_TextNextLevel;
  s.xTextNextLevel = s.x;
  s.yTextNextLevel = s.y;
  s.xBigStarAwal = s.x;
  s.yBigStarAwal = s.y;
  // The big star lands 200 px left of the centre, on the money row.
  s.xBigStarTujuan = s.x - 200;
  s.yBigStarTujuan = s.y + kMoneyY;
  s.xMoneyAwal = s.x + kValueX;
  s.yMoneyAwal = s.y + kMoneyY;
  // This is the default purse target; startMoneyFlight replaces it when the bottom bar has a money
  // row.
  s.xMoneyTujuan = static_cast<float>(wideOffsetX()) + 120;
  s.yMoneyTujuan = 30;

  // The five-card modes' back button comes with its own picture.
  const bool cards = isCardMode();
  if (cards) {
    if (imageBtnBack) rtReleaseHandle(imageBtnBack);
    // Reloaded for every level, with the old handle released first; other modes use frames 30 and
    // 31 of the shared button set.
    imageBtnBack = loadPicture("./images//statistik/btnBack.png", 139, 44, 2, IMG_MASKED | IMG_FILTERED);
  }
  auto back = std::make_shared<TBtnStatistik>();
  back->tipe = 1;
  back->image = cards ? imageBtnBack : imageButtonSet1;
  back->upFrame = back->currFrame = cards ? 0 : 30;
  back->overFrame = cards ? 1 : 31;
  back->x = static_cast<int>(s.x) - 218;
  back->y = static_cast<int>(s.y) + 133;
  auto next = std::make_shared<TBtnStatistik>();
  next->tipe = 2;
  next->image = imageBtnNext;
  next->x = static_cast<int>(s.x) + 218;
  next->y = static_cast<int>(s.y) + 133;
  for (auto& b : {back, next}) {
    if (b->image) imgMidHandle(b->image);
    btnStatistik_List.addLast(b);
  }

  // The level tiles stand in rows of five under the two buttons (the tally
  // fills the panel above them), clear of the buttons and of each other;
  // a tile's number covers its left part, its star stands on the right.
  const int tiles = tileCount();
  // Example: ten 60 px tiles at a pitch of 63 form two rows of five, centred at -126, -63, 0, 63
  // and 126 from the panel's centre; fewer than five tiles centre on their own count.
  const int perRow = std::min(tiles, 5);
  const float tileW = static_cast<float>(imgWidth(imageStatistik_PanelNoLevel_BG));
  const float tileH = static_cast<float>(imgHeight(imageStatistik_PanelNoLevel_BG));
  const float numberW = static_cast<float>(imgWidth(imageStatistik_PanelNoLevel_Nomor));
  // The tiles start 4 px below the buttons' bottom edge, taken from the next button's height.
  const float buttonsBottom = s.y + 133.0f + static_cast<float>(imgHeight(imageBtnNext)) / 2.0f;
  const float pitchX = tileW + 3.0f, pitchY = tileH + 1.0f;
  for (int* pic : {&imageStatistik_PanelNoLevel_Nomor, &imageStatistik_PanelNoLevel_Nomor_BW,
                   &imageStatistik_PanelNoLevel_Nomor2, &imageStatistik_PanelNoLevel_Nomor_BW2,
                   &imageStatistik_PanelNoLevel_Nomor3, &imageStatistik_PanelNoLevel_Nomor_BW3,
                   &imageStatistik_PanelNoLevel_Nomor4, &imageStatistik_PanelNoLevel_Nomor_BW4,
                   &imageStatistik_PanelNoLevel_Nomor5, &imageStatistik_PanelNoLevel_Nomor_BW5})
    if (*pic) imgMidHandle(*pic);
  for (int i = 0; i < tiles; ++i) {
    auto t = std::make_shared<TPanelNoLevelStatistik>();
    t->noUrut = i + 1;
    t->image = imageStatistik_PanelNoLevel_BG;
    t->x = s.x - pitchX * static_cast<float>(perRow - 1) / 2.0f + pitchX * static_cast<float>(i % 5);
    t->y = buttonsBottom + 4.0f + tileH / 2.0f + pitchY * static_cast<float>(i / 5);
    // Both pictures are mid-handled, so the number sits flush with the tile's left edge, and the
    // star's centre lies numberW / 2 right of the tile's centre.
    t->xNoLev = t->x - (tileW - numberW) / 2.0f;
    t->yNoLev = t->y;
    t->xSmallStar = t->x + numberW / 2.0f;
    t->ySmallStar = t->y;
    t->refresh();
    panelNoLevelStatistik_List.addLast(t);
  }

  int n = 0;
  for (auto bag : bagPlant_List) {
    auto r = std::make_shared<TBagPlantStatistik>();
    r->noUrut = bag->noUrut;
    // The row shows the bag's picture once seed bags carry one.
    r->x = s.x - 290;
    // Rows stand 40 px apart from 150 px above the centre, in bag order.
    r->y = s.y - 150 + 40.0f * static_cast<float>(n++);
    r->image = bag->image;
    // The row shows the bag picture's last frame, or frame 0 for a picture without frames.
    r->currFrame = std::max(0, imgFrames(bag->image) - 1);
    bagPlantStatistik_List.addLast(r);
  }
}
