// Boar construction: kinds, strips, statistics files and the factory.
#include "battle/boars/enemy_anim.h"
#include "battle/boars/boss_boar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/boars/enemy_kinds.h"
#include "battle/boars/waves.h"
#include "kinds/boars.h"
#include "persist/level_design.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/distance.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"

TList<TEnemyAnim> enemyAnim_List;
TList<TEnemyAnim> enemyAnimSort_List;

namespace {

// The two line-up places of each row, from the background's right edge.
struct PreviewPlace {
  int first, second;
};
constexpr PreviewPlace kPreviewPlaces[GRID_ROWS] = {
    {180, 240}, {200, 260}, {205, 270}, {265, 330}, {300, 370}, {290, 380},
};

// One strip of a kind's set.
struct BoarStrip {
  int slot;
  std::string key;   // asset-slot key
  int frames;
};

// The strips of a kind's slots, from its row's picture list.
std::vector<BoarStrip> stripsOf(int code) {
  std::vector<BoarStrip> out;
  const BoarKind* k = boarKindOf(code);
  if (!k) return out;
  forEachBoarPicture(*k, [&](const BoarPicture& p) {
    std::string key(kBoarSkullStrip);
    if (!p.skull) {
      const BoarPictureStem stem = boarPictureStem(p.name);
      key = std::string(stem.lead) + std::string(stem.tail);
    }
    forEachBoarSlot(p.slots, [&](int slot) { out.push_back({slot, key, p.frames}); });
  });
  return out;
}

int boarPicture(std::string_view stem) {
  return stem.empty() ? 0 : assetSlotValue("animMusuh_" + std::string(stem));
}

// Per-level serial: above every boar alive or waiting in the sort, so a
// removal never hands a living boar's id to a new one.
int nextEnemyId(const TWorld& w) {
  int top = 0;
  for (auto e : w.enemyAnim_List) top = std::max(top, e->id);
  for (auto e : enemyAnimSort_List) top = std::max(top, e->id);
  return top + 1;
}

// Statistics as they are read: hit points and attack to 0..99999, speeds to
// 0..MOST_BOAR_SPEED pixels a frame (a negative one would walk a boar away
// from the farm for ever), intervals and fuses to 0..9999 seconds.
constexpr float MOST_BOAR_SPEED = 20.0f;
constexpr float MOST_STAT_SECONDS = 9999.0f;
constexpr int MOST_BOAR_COUNT = 99999;
// A boar's health and pace within what its kind's design figure allows: a
// health past a hundred times it makes a boar no weapon beats in a level,
// a pace below a tenth of it (0 among them) one that never comes. Either
// is refused for the design's own figure; a kind the design gives no
// figure keeps the bare bounds.
constexpr float MOST_HP_TIMES = 100.0f, LEAST_SPEED_PART = 0.1f;
int boarHp(const StatsFile& f) {
  const float own = f.builtin(2, 0.0f);
  const int hi = own >= 1.0f ? static_cast<int>(std::min(own * MOST_HP_TIMES, static_cast<float>(MOST_BOAR_COUNT)))
                             : MOST_BOAR_COUNT;
  return f.integer(2, own >= 1.0f ? 1 : 0, hi);
}
float boarSpeed(const StatsFile& f, int line) {
  const float own = f.builtin(line, 0.0f);
  return f.number(line, own > 0.0f ? own * LEAST_SPEED_PART : 0.0f, MOST_BOAR_SPEED);
}

std::string statisticsFolder() {
  const gamerules::GameRow& game = playingRow();
  if (game.ownBoarFolder)
    return std::string("./setting/") + game.settingFolder + "/musuh/" + std::to_string(game.game) + "/";
  return "./setting/musuh/";
}

std::string settingLine(const std::vector<std::string>& lines, size_t n) {
  return n <= lines.size() ? lines[n - 1] : "";
}

}  // namespace

int sharedFrozenPicture() {
  int img = assetSlotValue("animMusuh_Frozen_1");
  if (img) imgSetHandle(img, imgWidth(img) / 2.0f - 9.0f, imgHeight(img) - 6.0f);
  return img;
}

void fillEnemyStrips(TEnemyAnim& e) {
  for (int s = 0; s < ENEMY_SLOTS; ++s) e.imageBank[s] = e.maxFrameBank[s] = 0;
  for (const BoarStrip& s : stripsOf(e.tipe)) {
    int img = assetSlotValue(s.key);
    if (img) imgSetHandle(img, imgWidth(img) / 2.0f, static_cast<float>(imgHeight(img)));
    e.imageBank[s.slot] = img;
    e.maxFrameBank[s.slot] = s.frames;
  }
}

int longestEnemyStrip(int code) {
  int most = 0;
  for (const BoarStrip& s : stripsOf(code)) most = std::max(most, s.frames);
  return most;
}

void setEnemyStrip(TEnemyAnim& e, int slot) {
  if (slot < 0 || slot >= ENEMY_SLOTS) return;
  e.image = e.imageBank[slot];
  e.maxFrame = static_cast<float>(e.maxFrameBank[slot]);
}

// Its channels go with it (sounds on them play to their end).
TEnemyAnim::~TEnemyAnim() {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3}) sndReleaseChannel(ch);
}

std::shared_ptr<TEnemyAnim> TEnemyAnim::GenerateEnemy(int row, int kind, int itemDrop, int wave,
                                                     int appearDelay, int listCode, TWorld& world) {
  auto e = std::make_shared<TEnemyAnim>();
  e->world = &world;
  const BoarKind* info = boarKindOf(kind);
  // A bad row or an unknown kind gives a boar that joins nothing: it can
  // neither index past the grid nor hold back the end of the level.
  bool placeable = info != nullptr && row >= 0 && row < GRID_ROWS;
  if (!placeable) listCode = -1;

  e->id = nextEnemyId(world);
  e->noKolom = 11;
  e->noBaris = row;
  float bgWidth = static_cast<float>(imgWidth(imageBGCurrent));
  if (listCode == ENEMY_LIST_PREVIEW) {
    int place = arrPreviewSlot[row] == 0 ? kPreviewPlaces[row].first : kPreviewPlaces[row].second;
    arrPreviewSlot[row] = 1;
    e->x = bgWidth + place + 50;
  } else {
    e->x = wideOffsetX() + bgWidth + 10.0f * sysRandomInt(10, 20);
  }
  e->y = placeable ? world.arrRowY[row] - 15.0f : 0.0f;
  e->currFrame = 0;
  e->itemDrop = itemDrop;
  e->tembakTime = 0;
  e->def = 0;
  e->vx2 = 0;
  e->imageAcc = 0;
  e->transparanLevel = 1.0f;
  e->tipe = kind;

  if (info) ImageKontrolMusuh(kind, AssetAction::Load);
  e->imageFrozen = sharedFrozenPicture();

  fillEnemyStrips(*e);
  setEnemyStrip(*e, kind == BOAR_BOSS ? 26 : 0);
  e->y += 118;
  if (info) {
    e->imageAcc = boarPicture(info->acc);
    if (!info->frozen.empty()) e->imageFrozen = boarPicture(info->frozen);
    e->imageFrozen1 = e->imageFrozen;
    e->imageFrozen2 = boarPicture(info->frozen2);
  }
  if (kind == BOAR_TREASURE) e->itemDrop = 781;   // the Treasure Boar always drops gold
  if (kind == BOAR_INVISIBLE) {
    e->transparanLevel = currGameMode == MODE_BOARMANIA ? 0.5f : 0.0f;
    e->delayTransparanTime = e->delayTransparanCounter = 4.0f;
  }
  if (kind == BOAR_BOSS) {
    for (int& c : e->Boss_CurrNoWaktuAction) c = 0;
    e->loadFileSettingActionBoss();
  }

  e->explodeCounter = 0;
  auto stats = loadFileSetting(getName(kind));
  e->maxhp = stats->maxhp;
  e->awalhp = stats->awalhp;
  e->att = stats->att;
  e->vx = stats->vx;
  e->tembakTime = stats->tembakTime;
  e->vx2 = stats->vx2;
  e->explodeCounter = stats->explodeCounter;
  e->hp = e->maxhp;
  e->xAwal = e->x;
  e->yAwal = e->y;

  e->state = 0;
  e->stateact = ENEMY_ACT_NORMAL;
  e->isNabrak = 0;
  e->noWave = wave;
  e->munculTime = e->munculTimeORI = e->munculCounter = appearDelay;
  e->delayKenaHit = 0;
  e->tembakCounter = 0;
  e->isFrozenTomato = e->isSlowOnion = e->isSlowPumkin = e->isFrozenWaterMelon = 0;
  e->delayFrozenTimeTomato = 2.0f;
  e->delayFrozenCounterTomato = 0;
  e->frozenCounterTomato = 3;
  e->delaySlowTimePumkin = 2.0f;
  e->delaySlowTimeWaterMelon = 7.0f;
  e->delaySlowCounterPumkin = e->delaySlowCounterWaterMelon = 0;
  e->isDraw = 1;
  e->isTargeted = e->isDiklik = e->isTipeBaru = 0;
  e->slowCurrFrame = e->jarakMusuhTerakhir = e->currRotationGelinding = e->ledakMerahCounter = 0;
  e->timerMaju_time = 60.0f;
  e->timerMaju_counter = -25.0f;
  e->sfxkanal1 = sndAllocChannel();
  e->sfxkanal2 = sndAllocChannel();
  e->sfxkanal3 = sndAllocChannel();
  registerSounding(e.get(), &world == &battleWorld ? SOUND_ORDER_BOAR : SOUND_ORDER_DEMO_BOAR);
  e->updateVolumeSFX(0);

  if (listCode == 0) {
    e->isDraw = 0;
    world.enemyAnim_List.addLast(e);
    ++totalEnemyLeft;
  } else if (listCode == ENEMY_LIST_PREVIEW) {
    world.enemyAnimPreview_List.addLast(e);
  }
  e->xHandle = e->yHandle = 0;

  if (kind == BOAR_COMMANDER && isLoadingLevel == 0 && placeable) {
    // The escorts come with their commander; a restored level brings its own.
    struct Escort {
      int row, delay;
    } escorts[] = {{row, appearDelay + 5}, {row, appearDelay - 4}, {row + 1, appearDelay}, {row - 1, appearDelay}};
    for (const Escort& s : escorts) {
      if (s.row < 0 || s.row >= GRID_ROWS) continue;
      auto esc = GenerateEnemy(s.row, BOAR_ESCORT, 0, 0, s.delay, listCode, world);
      esc->isDraw = 0;
    }
  }
  return e;
}

std::shared_ptr<TEnemyAnim> TEnemyAnim::loadFileSetting(const std::string& name) {
  auto r = std::make_shared<TEnemyAnim>();
  const StatsFile f(statisticsFolder() + name + ".txt");
  if (!f.found()) return r;
  r->maxhp = boarHp(f);
  r->att = f.integer(4, 0, MOST_BOAR_COUNT);
  r->vx = boarSpeed(f, 6);
  r->tembakTime = f.number(8, 0.0f, MOST_STAT_SECONDS) * 30.0f;
  if (name == "Musuh 7" || name == "Musuh 13") r->vx2 = boarSpeed(f, 10);
  if (name == "Musuh 15") r->explodeCounter = f.integer(10, 0, static_cast<int>(MOST_STAT_SECONDS));
  // Armoured kinds take the plain form's full health; the others have no
  // plain form and read nothing more.
  const BoarKind* k = boarKindOf(getID(name));
  if (k && k->plainForm != 0) {
    const StatsFile plain(statisticsFolder() + getName(k->plainForm) + ".txt");
    if (plain.found()) r->awalhp = boarHp(plain);
  }
  return r;
}

void TEnemyAnim::loadFileSettingActionBoss() {
  sysDebugPrint("loadFileSettingActionBoss");
  for (int a = 0; a < BOSS_ACTIONS; ++a) Boss_TotalWaktuAction[a] = 0;
  std::vector<std::string> lines;
  if (!readSettingFile("./setting/musuh_wave/boss_5.10.txt", lines)) return;
  for (int a = 0; a < BOSS_ACTIONS; ++a) {
    int* times = this->*kBossActions[a].times;
    const int count = std::max(0, std::min(txtToInt(settingLine(lines, 4 * a + 2)), BOSS_ACTION_TIMES));
    Boss_TotalWaktuAction[a] = count;
    // Times the line lacks read 0.
    const std::string list = settingLine(lines, 4 * a + 3);
    size_t from = 0;
    for (int i = 0; i < BOSS_ACTION_TIMES; ++i) {
      times[i] = 0;
      if (i >= count || from > list.size()) continue;
      size_t comma = list.find(',', from);
      if (comma == std::string::npos) comma = list.size();
      times[i] = std::clamp(txtToInt(list.substr(from, comma - from)), 0, MOST_LEVEL_SECONDS);
      from = comma + 1;
    }
  }
}

int TEnemyAnim::getID(const std::string& name) { return enemyCodeOfName(name); }

std::string TEnemyAnim::getName(int code) {
  for (const auto& d : kEnemyDropNames)
    if (d.code == code && code != 0) return std::string(d.name);
  if (code == 0) return "None";
  const BoarKind* k = boarKindOf(code);
  return k ? std::string(k->settingName) : std::string();
}

int TEnemyAnim::getNoIndex(int code) {
  const BoarKind* k = boarKindOf(code);
  return k ? k->bioIndex : 0;
}

int TEnemyAnim::getIdPasangan(int code) {
  const BoarKind* k = boarKindOf(code);
  return k ? k->pair : 0;
}

int TEnemyAnim::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

void TEnemyAnim::updateVolumeSFX(int mode) {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3}) {
    if (!ch) continue;
    sndSetChannelVolume(ch, volumeSFX);
    if (mode == 1) sndPauseChannel(ch);
    else sndResumeChannel(ch);
  }
}

void TEnemyAnim::stopKanalSFX() {
  for (int ch : {sfxkanal1, sfxkanal2, sfxkanal3})
    if (ch) sndStopChannel(ch);
}

void hookEnemyAssets() {
  assetUseHooks().boarWithTipe = [](int tipe) {
    for (auto e : battleWorld.enemyAnim_List)
      if (e->tipe == tipe) return true;
    return false;
  };
  assetUseHooks().boarPairOf = [](int tipe) { return TEnemyAnim::getIdPasangan(tipe); };
}
