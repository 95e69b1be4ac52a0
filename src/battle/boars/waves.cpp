// Waves, the preview line-up and the spawn timer.
#include "battle/boars/waves.h"

#include <string>
#include <vector>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/boss_ship.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/control/battle_frame.h"
#include "battle/control/level_files.h"
#include "battle/control/level_timer.h"
#include "kinds/boars.h"
#include "persist/check_value.h"
#include "persist/profile.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_slots.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// updateEnemySpawn does nothing while this is 0 or below; resetLevel and a met Quotas win set it
// back to 0.
int totalEnemyLeft = 0;
int totWave = 0;
int arrWaveTime[MAX_WAVES] = {};
TList<TEnemyAnim> enemyAnimPreview_List;
int arrPreviewSlot[6] = {};
int waveTimeCounter = 0;
// Latches, so each sniff plays at most once per level: updateEnemySpawn sets them and setupWaves
// clears them.
int isFirstEnemyAppeared = 0;
int isNewEnemyMet = 0;

namespace {

// Level 5-10: sortEnemiesByRow adds the boss there, and enterField puts the other boars of rows 1
// to 4 at fixed columns.
bool isBossSeasonLevel() { return currLevel == 5 && currSublevel == 10; }

// Moves the boars of the scratch list back into `into`, row by row, each
// row in the order it came.
void refillByRow(TList<TEnemyAnim>& into) {
  // Each pass takes the boars of row r out of the scratch list, and the loop stops early once it
  // is empty. Example: scratch a(row 2), b(row 0), c(row 2) comes back as b, a, c.
  for (int r = 0; r < GRID_ROWS && !enemyAnimSort_List.empty(); ++r)
    for (auto e : enemyAnimSort_List)
      if (e->noBaris == r) {
        into.addLast(e);
        enemyAnimSort_List.remove(e);
      }
  for (auto e : enemyAnimSort_List) into.addLast(e);   // none: every listed boar has a row
  enemyAnimSort_List.clear();
}

// The scratch list is emptied first so nothing left from an earlier sort is mixed in; `from` stays
// empty until refillByRow fills it again.
void moveToScratch(TList<TEnemyAnim>& from) {
  enemyAnimSort_List.clear();
  for (auto e : from) enemyAnimSort_List.addLast(e);
  from.clear();
}

// Each distinct kind of the list (at most 10, in the order first met) gets n = currSublevel - 10
// more boars on random rows, so none on sublevels up to 10. Delays fall in windows c = (waktuGame
// - 40) / 4 wide, starting at 10, and phase cycles 1 to 4 across all added boars, not per kind.
// Example: waktuGame 80 gives c 10 and windows 10-20, 20-30, 30-40, 40-50.
void addUnlimitedExtras() {
  TList<TEnemyAnim>& list = battleWorld.enemyAnim_List;
  std::vector<int> kinds;
  for (auto e : list) {
    bool seen = false;
    for (int k : kinds) seen = seen || k == e->tipe;
    if (!seen && kinds.size() < 10) kinds.push_back(e->tipe);
  }
  int n = currSublevel - 10;
  int c = rtFloatToInt((battleWorld.waktuGame - 40.0f) / 4.0f);
  sysDebugPrint("Waktu Game:" + txtFromFloat(battleWorld.waktuGame));
  sysDebugPrint("Total Musuh 1:" + txtFromInt(list.count()));
  sysDebugPrint("Hasil Random:" + txtFromInt(unlimitedRandomSet));
  sysDebugPrint("jmlTambahMusuh:" + txtFromInt(n));
  int phase = 1;
  for (int kind : kinds) {
    if (kind == BOAR_SWORD || kind == BOAR_SCYTHE || kind == BOAR_ESCORT) continue;   // never more of these
    for (int i = 0; i < n; ++i) {
      int row = sysRandomInt(0, 5);
      int lo = c * (phase - 1) + 10, hi = c * phase + 10;
      int delay = sysRandomInt(lo, hi);
      TEnemyAnim::GenerateEnemy(row, kind, 0, 0, delay, 0);
      sysDebugPrint("Tipe Musuh:" + txtFromInt(kind) + ", No Baris:" + txtFromInt(row) + ", Waktu Muncul:" +
                    txtFromInt(delay) + ", batasMin:" + txtFromInt(lo) + ", batasMax:" + txtFromInt(hi));
      phase = phase % 4 + 1;
    }
  }
  sysDebugPrint("Total Musuh 2:" + txtFromInt(list.count()));
}

// The bio entry a line-up boar of this level records, -1 none.
int encounterEntry(int kind) {
  if (currGameMode == MODE_BATTLE) {
    for (const auto& m : kEnemyEncounters)
      if (m.recorded && m.season == currLevel && m.level == currSublevel && m.kind == kind) return m.entry;
  } else if (currGameMode == MODE_EXTRAGAMES) {
    for (const auto& m : kExtraGameEncounters)
      if (playingRow().game == m.game && m.kind == kind) return m.entry;
  }
  return -1;
}

// The kind whose first appearance in this story level sniffs, 0 none.
int newKindOfLevel() {
  if (currGameMode != MODE_BATTLE) return 0;
  for (const auto& m : kEnemyEncounters)
    if (m.season == currLevel && m.level == currSublevel) return m.kind;
  return 0;
}

void playSniff(int sound) {
  if (sound) sndPlaySound(sound, sfxChannelInfo);
}

// Where a boar comes in.
void enterField(TEnemyAnim& e) {
  const TWorld& w = *e.world;
  const bool mania = currGameMode == MODE_BOARMANIA;
  e.isDraw = 1;
  e.state = 1;
  setEnemyStrip(e, 1);
  e.x = wideOffsetX() + imgWidth(imageBGCurrent) + imgWidth(e.image) / 2.0f;
  if (mania && e.tipe != BOAR_TRIDENT) e.x = w.arrColX[11] - 20.0f;
  switch (e.tipe) {
    case BOAR_BOSS:
      e.x = w.arrColX[13] + 180.0f;
      e.state = 26;
      setEnemyStrip(e, 26);
      break;
    case BOAR_PARACHUTE:
      e.x = w.arrColX[9] - 40.0f;
      e.y = -static_cast<float>(imgHeight(e.image));
      break;
    case BOAR_STILTS: e.x = mania ? w.arrColX[11] - 20.0f : w.arrColX[13] - 80.0f; break;
    case BOAR_ROLLING:
      e.state = 3;
      setEnemyStrip(e, 3);
      e.yAwal = e.y;
      e.y -= 65;
      break;
    default: break;
  }
  if (const BoarKind* k = boarKindOf(e.tipe); k && !k->comeSound.empty())
    sndPlaySound(assetSlotValue(std::string(k->comeSound)), e.sfxkanal1);
  if (isBossSeasonLevel() && e.tipe != BOAR_BOSS) {
    if (e.noBaris == 1 || e.noBaris == 2) e.x = static_cast<float>(w.arrColX[8]);
    if (e.noBaris == 3) e.x = static_cast<float>(w.arrColX[9]);
    if (e.noBaris == 4) e.x = static_cast<float>(w.arrColX[10]);
  }
  e.currFrame = e.lastFrame = 0;
  e.updateNomorKolom();
}

}  // namespace

// The boss is generated between the move and the refill, so the sorted boars are added after it.
void sortEnemiesByRow() {
  moveToScratch(battleWorld.enemyAnim_List);
  if (isBossSeasonLevel()) TEnemyAnim::GenerateEnemy(2, BOAR_BOSS, 0, 0, 0, 0);
  refillByRow(battleWorld.enemyAnim_List);
}

void sortPreviewEnemiesByRow() {
  moveToScratch(battleWorld.enemyAnimPreview_List);
  refillByRow(battleWorld.enemyAnimPreview_List);
}

// Extras are added before the sort so they take their row places too; the boss ship is generated
// only when a boss is in the list.
void setupWaves() {
  loadMusuhWave(currLevel, currSublevel);
  loadWaveMuncul(currLevel, currSublevel);
  currWave = waveTimeCounter = isFirstEnemyAppeared = isNewEnemyMet = 0;
  if (unlimitedRandomSet > 0) addUnlimitedExtras();
  sortEnemiesByRow();
  TTimerGame& timer = battleWorld.timerGame;
  timer.isTimerPPU_On = 0;
  timer.timerPPU_counter = -25;
  bool boss = false;
  for (auto e : battleWorld.enemyAnim_List) {
    // The first Yeti switches the PPU timer on; later ones find it on.
    if (e->tipe == BOAR_YETI && timer.isTimerPPU_On == 0) {
      timer.isTimerPPU_On = 1;
      sysDebugPrint("ADA YETI");
    }
    boss = boss || e->tipe == BOAR_BOSS;
  }
  if (boss) TShipEnemyBoss::Generate();
}

// Each preview boar with a bio entry for this level unlocks it, saves the player data and is
// marked new; a kind with no entry is left as it is.
void setupPreviewEnemies() {
  loadMusuhAwal(currLevel, currSublevel);
  sortPreviewEnemiesByRow();
  for (auto e : battleWorld.enemyAnimPreview_List) {
    int entry = encounterEntry(e->tipe);
    if (entry < 0) continue;
    arrUnlockEnemy[entry] = unlockMarkOfCode(e->tipe);
    // The Commander brings its escorts' page with its own.
    if (e->tipe == BOAR_COMMANDER)
      arrUnlockEnemy[TEnemyAnim::getNoIndex(BOAR_ESCORT) - 1] = unlockMarkOfCode(BOAR_ESCORT);
    sysDebugPrint("ENCOUNTERED:" + txtFromInt(e->tipe));
    saveDataPlayer();
    e->isTipeBaru = 1;
  }
}

// A boar whose munculCounter is above 0 is hidden and counted down by one on each pass that
// reaches it; at 0, a boar still in state 0 and acting normally enters. Example: munculCounter 3
// hides it for three passes and lets it in on the fourth. Entering gives it a non-zero state, so
// the check before enterField skips it afterwards.
void updateEnemySpawn() {
  if (totalEnemyLeft <= 0) return;
  const int newKind = newKindOfLevel();
  for (auto e : battleWorld.enemyAnim_List) {
    // A boar of 0 health still comes in: it dies on its first visible frame.
    if (e->state == 7 || e->state == 8) continue;
    if (e->currWaktuGame == battleWorld.waktuGame) continue;
    if (e->munculCounter > 0) {
      --e->munculCounter;
      e->isDraw = 0;
      continue;
    }
    if (e->state != 0 || e->stateact != ENEMY_ACT_NORMAL) continue;
    enterField(*e);
    if (isFirstEnemyAppeared == 0 && e->tipe != BOAR_BOSS) {
      isFirstEnemyAppeared = 1;
      playSniff(soundPigsnif1);
    }
    if (newKind != 0 && isNewEnemyMet == 0 && e->tipe == newKind) {
      isNewEnemyMet = 1;
      playSniff(soundPigsnif2);
    }
  }
}
