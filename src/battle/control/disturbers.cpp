// The season-5 disturbers: when each comes, how it moves, which weapon or
// crop it takes and how it leaves.
#include "battle/control/disturbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/boars/enemy_anim.h"
#include "battle/control/level_sections.h"
#include "battle/control/world.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/txt.h"
#include "shell/asset_loaders.h"
#include "shell/asset_slots.h"
#include "shell/distance.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/grid.h"
#include "shell/startup_assets.h"

// saveDisturbers and loadDisturbers work on this list; Generate adds to it and hapus takes from
// it.
TList<TDisturber> disturber_List;

namespace {

// Generate turns seconds into frames at 18 a second, so 2160 frames is 120 seconds.
constexpr float kWaitAgain = 2160.0f;   // frames between two appearances

// The asset rows of one kind: up to four pictures, where an empty path means none, and one sound.
struct DisturberAssets {
  int kind;
  AssetRow pictures[4];
  AssetRow sound;
};
constexpr DisturberAssets kDisturberAssets[] = {
    {DISTURBER_WAVE,
     {{"./images//disturber/disturber_1_1a.png", "disturber_1_1a"},
      {"./images//disturber/disturber_1_1b.png", "disturber_1_1b"},
      {"./images//disturber/disturber_1_2.png", "disturber_1_2", 300, 100, 8},
      {}},
     {"./sounds//sfx/particle/waves.ogg", "particle_waves"}},
    {DISTURBER_CLOUD,
     {{"./images//disturber/disturber_2_Awan.png", "disturber_2_Awan", 200, 150, 56},
      {"./images//disturber/disturber_2_Petir.png", "disturber_2_Petir", 100, 300, 10},
      {"./images//disturber/disturber_2_Plant.png", "disturber_2_Plant", 100, 100, 24},
      {"./images//disturber/disturber_2_Trap.png", "disturber_2_Trap", 100, 100, 24}},
     {"./sounds//sfx/particle/thunder.ogg", "particle_thunder"}},
    {DISTURBER_WIND,
     {{"./images//disturber/disturber_3_1.png", "disturber_3_1", 150, 200, 50}, {}, {}, {}},
     {"./sounds//sfx/particle/wind.ogg", "particle_wind"}},
};

// This returns null for an unknown kind, and the asset code then does nothing.
const DisturberAssets* disturberAssetsOf(int kind) {
  for (const auto& a : kDisturberAssets)
    if (a.kind == kind) return &a;
  return nullptr;
}

// The sounds are looked up this way too, by the name of their slot.
int disturberPicture(const char* stem) { return assetSlotValue(stem); }

bool disturberStoryOrMore() { return playingRow().story; }
// The final level is level 5, sublevel 10, on the story row only.
bool onFinalLevel() { return disturberStoryOrMore() && currLevel == 5 && currSublevel == 10; }

// Distinct picks: an element is taken on a 4, 6 or 10 of ten, the list
// walked again until enough are taken (never more than it holds).
template <class T>
std::vector<std::shared_ptr<T>> pickFrom(const TList<T>& list, int wanted) {
  // Each pass gives every element not yet taken a 3-in-10 chance. `wanted` is capped at the list
  // size, so an empty list returns an empty vector at once, and asking for 2 out of 5 crops stops
  // as soon as two are taken.
  std::vector<std::shared_ptr<T>> picked;
  wanted = std::min(wanted, list.count());
  while (static_cast<int>(picked.size()) < wanted) {
    for (auto o : list) {
      if (static_cast<int>(picked.size()) >= wanted) break;
      if (std::find(picked.begin(), picked.end(), o) != picked.end()) continue;
      const int draw = sysRandomInt(1, 10);
      if (draw == 4 || draw == 6 || draw == 10) picked.push_back(o);
    }
  }
  return picked;
}

// A clamped column c uses grid line c + 1, the same offset TDefender::Generate uses; the rows work
// the same way.
float disturberCellX(int column) { return static_cast<float>(arrColX[std::clamp(column, 0, GRID_COLS - 1) + 1]); }
float disturberCellY(int row) { return static_cast<float>(arrRowY[std::clamp(row, 0, GRID_ROWS - 1) + 1]); }

}  // namespace

// --- assets --------------------------------------------------------------------------------

void TDisturber::ImageKontrol(int kind, const std::string& command) {
  const DisturberAssets* a = disturberAssetsOf(kind);
  if (!a) return;
  // Commands other than "LOAD" and "UNLOAD" do nothing.
  if (command == "LOAD") {
    for (const auto& r : a->pictures)
      if (!r.path.empty()) loadAssetRowIfEmpty(r);
    loadAssetRowIfEmpty(a->sound);
  } else if (command == "UNLOAD") {
    for (const auto& r : a->pictures)
      if (!r.path.empty()) releaseAssetRow(r);
    releaseAssetRow(a->sound);
    // Garbage is collected only after all rows of the kind are released.
    rtCollectGarbage();
  }
}

void ImageKontrolDisturber(AssetAction mode) {
  for (const auto& a : kDisturberAssets) TDisturber::ImageKontrol(a.kind, mode == AssetAction::Load ? "LOAD" : "UNLOAD");
}

// The rows are walked in the same order that the "LOAD" command loads them.
void forEachDisturberRow(const std::function<void(const AssetRow&)>& fn) {
  for (const auto& a : kDisturberAssets) {
    for (const auto& r : a.pictures)
      if (!r.path.empty()) fn(r);
    fn(a.sound);
  }
}

void hookDisturberAssets() {
  assetUseHooks().disturberImageKontrol = [](int code, AssetAction action) {
    TDisturber::ImageKontrol(code, action == AssetAction::Load ? "LOAD" : "UNLOAD");
  };
  assetUseHooks().disturberPrepare = [](int code) {
    const DisturberAssets* a = disturberAssetsOf(code);
    if (!a) return;
    for (const auto& r : a->pictures)
      if (!r.path.empty()) prepareAssetRow(r);
    prepareAssetRow(a->sound);
  };
}

// --- one disturber ---------------------------------------------------------------------------

TDisturber::TDisturber() { sfxkanal1 = sndAllocChannel(); }
TDisturber::~TDisturber() = default;

// Flag 1 pauses the channel and 0 resumes it. Any other value, such as the 2 that Generate passes,
// only sets the volume.
void TDisturber::updateVolumeSFX(int flag) {
  sndSetChannelVolume(sfxkanal1, volumeSFX);
  if (flag == 1) sndPauseChannel(sfxkanal1);
  else if (flag == 0) sndResumeChannel(sfxkanal1);
}

void TDisturber::stopKanalSFX() { sndStopChannel(sfxkanal1); }

int TDisturber::dist(float x1, float y1, float x2, float y2) {
  return wholeDistance(x1, y1, x2, y2);
}

// The assets are loaded before their slots are read, or the handles would still be empty.
void TDisturber::pictures() {
  ImageKontrol(tipe, "LOAD");
  if (tipe == DISTURBER_WAVE) {
    image = image1 = disturberPicture("disturber_1_1a");
    image2 = disturberPicture("disturber_1_1b");
    for (int img : {image1, image2})
      if (img) imgSetHandle(img, static_cast<float>(imgWidth(img)), static_cast<float>(imgHeight(img) / 2));
    imageRiak = disturberPicture("disturber_1_2");
    if (imageRiak) imgMidHandle(imageRiak);
    // The ripple's frame count comes from its strip, with at least 1. The cloud's counts below are
    // fixed numbers instead.
    maxFrameRiak = std::max(1, imgFrames(imageRiak));
  } else if (tipe == DISTURBER_CLOUD) {
    imageAwan = disturberPicture("disturber_2_Awan");
    imagePetir = disturberPicture("disturber_2_Petir");
    if (imageAwan) imgMidHandle(imageAwan);
    // The lightning hangs from its top middle and the wind stands on its bottom middle.
    if (imagePetir) imgSetHandle(imagePetir, static_cast<float>(imgWidth(imagePetir) / 2), 0);
    maxFrameAwan = 56;
    maxFramePetir = 10;
    maxFrameHangus = 24;
  } else if (tipe == DISTURBER_WIND) {
    image = disturberPicture("disturber_3_1");
    if (image) imgSetHandle(image, static_cast<float>(imgWidth(image) / 2), static_cast<float>(imgHeight(image)));
    maxFrame = 50;
  }
}

std::shared_ptr<TDisturber> TDisturber::Generate(int row, int column, int kind, float delaySeconds, int appearances) {
  auto d = std::make_shared<TDisturber>();
  d->tipe = kind;
  d->noBaris = row;
  d->noKolom = column;
  d->x = disturberCellX(column);
  d->y = disturberCellY(row);
  if (kind == DISTURBER_CLOUD || kind == DISTURBER_WIND) {
    d->x -= 20.0f;
    d->y += 10.0f;
  }
  // The delay is in seconds and the counter is in frames: 240 seconds gives 4320 frames.
  d->delaySerangTime = d->delaySerangCounter = delaySeconds * 18.0f;
  d->stepAnim = 1;
  d->isDraw = 0;
  d->jmlMuncul = 0;
  d->maxMuncul = appearances;
  d->pictures();
  // The wave starts just past the field's right edge and moves left, to 170 px past that edge. Its
  // ripple rides behind it.
  if (kind == DISTURBER_WAVE) {
    const float fieldW = static_cast<float>(imgWidth(imageBGDefault));
    const float fieldH = static_cast<float>(imgHeight(imageBGDefault));
    d->xAwal = d->x = xBGBattle + fieldW + static_cast<float>(imgWidth(d->image1));
    d->yAwal = d->y = fieldH / 2.0f + 30.0f;
    d->xTujuan = xBGBattle + fieldW + 170.0f;
    d->yTujuan = d->y;
    d->xRiak = d->x - static_cast<float>(imgWidth(d->image1)) + 70.0f;
    d->yRiak = d->y;
  } else {
    d->xAwal = d->x;
    d->yAwal = d->y;
  }
  // Flag 2 only sets the volume; the channel is not paused.
  d->updateVolumeSFX(2);
  registerSounding(d.get(), SOUND_ORDER_DISTURBER);
  disturber_List.addLast(d);
  return d;
}

void TDisturber::hapus() {
  stopKanalSFX();
  disturber_List.remove(this);
}

void TDisturber::update() {
  if (delaySerangCounter > 0) delaySerangCounter -= 1.0f;
  // After the delay runs out, serang runs every frame until waitAgain sets a new delay.
  if (delaySerangCounter <= 0) serang();
  draw();
}

void TDisturber::serang() {
  switch (tipe) {
    case DISTURBER_WAVE: return serang1();
    case DISTURBER_CLOUD: return serang2();
    case DISTURBER_WIND: return serang3();
    default: return;
  }
}

// Whole degrees, whole pixels.
void TDisturber::moveToward(float& px, float& py, float tx, float ty, float speed) const {
  // The angle is rounded to whole degrees and each step is cut toward zero. At 45 degrees a speed
  // of 22 moves 15 px on each axis, not 15.56.
  const float angle = static_cast<float>(rtFloatToInt(rtAtan2Deg(ty - py, tx - px)));
  px += std::trunc(speed * rtCosDeg(angle));
  py += std::trunc(speed * rtSinDeg(angle));
}

// Hidden again until the next appearance; gone after the last.
void TDisturber::waitAgain() {
  isDraw = 0;
  isDrawHangus = 0;
  stepAnim = 1;
  delaySerangTime = delaySerangCounter = kWaitAgain;
  // jmlMuncul goes up when an appearance starts, so the last one still plays out before hapus
  // runs.
  if (jmlMuncul >= maxMuncul) hapus();
}

// One weapon or one crop, its cell kept for the strike.
bool TDisturber::pickVictim(bool weapon) {
  // This returns false when the chosen list is empty, and then the counters stay at zero.
  jmlTrapHarusHilang = jmlPlantHarusHilang = jmlTrapSudahHilang = jmlPlantSudahHilang = 0;
  if (weapon) {
    auto picked = pickFrom(battleWorld.trapAnim_List, 1);
    if (picked.empty()) return false;
    noBaris = picked[0]->noBaris;
    noKolom = picked[0]->noKolom;
    jmlTrapHarusHilang = 1;
  } else {
    auto picked = pickFrom(battleWorld.plantAnim_List, 1);
    if (picked.empty()) return false;
    noBaris = picked[0]->noBaris;
    noKolom = picked[0]->noKolom;
    jmlPlantHarusHilang = 1;
  }
  return true;
}

// The weapon or crop that stands on the victim's cell goes (nothing when none does).
void TDisturber::strikeVictimCell() {
  if (jmlTrapHarusHilang > 0) {
    // The weapon itself before a power-up glow standing with it.
    std::shared_ptr<TTrapAnim> victim;
    for (auto t : battleWorld.trapAnim_List)
      if (t->noBaris == noBaris && t->noKolom == noKolom && (!victim || victim->tipe == WEAPON_GINSENG)) victim = t;
    if (victim) {
      victim->hapus();
      jmlTrapSudahHilang = 1;
    }
  } else {
    // Only the first crop found on the cell goes.
    for (auto p : battleWorld.plantAnim_List)
      if (p->noBaris == noBaris && p->noKolom == noKolom) {
        p->hapus();
        jmlPlantSudahHilang = 1;
        return;
      }
  }
}

void TDisturber::serang1() {
  const float waveW = static_cast<float>(imgWidth(image1));
  if (stepAnim == 1) {
    isDraw = 1;
    jmlMuncul += 1;
    sndPlaySound(disturberPicture("particle_waves"), sfxkanal1);
    // Odd appearances take 1 weapon and 2 crops; even ones take 2 weapons and 1 crop.
    const bool odd = jmlMuncul % 2 == 1;
    jmlTrapHarusHilang = odd ? 1 : 2;
    jmlPlantHarusHilang = odd ? 2 : 1;
    jmlTrapSudahHilang = jmlPlantSudahHilang = 0;
    image = image1;
    x = xAwal;
    y = yAwal;
    currTransOmbak = currTransRiak = currSkalaRiak = 1.0f;
    stepAnim = 2;
  }
  if (stepAnim == 2) {
    moveToward(x, y, xTujuan, yTujuan, 22.0f);
    xRiak = x - waveW + 45.0f;
    yRiak = y - 15.0f;
    currFrameRiak = (currFrameRiak + 1) % std::max(1, maxFrameRiak);
    // The 23 px range covers one 22 px step, so the removal runs once before the wave turns back.
    if (dist(x, y, xTujuan, yTujuan) <= 23) {
      for (auto t : pickFrom(battleWorld.trapAnim_List, jmlTrapHarusHilang)) {
        t->hapus();
        ++jmlTrapSudahHilang;
      }
      for (auto p : pickFrom(battleWorld.plantAnim_List, jmlPlantHarusHilang)) {
        p->hapus();
        ++jmlPlantSudahHilang;
      }
      image = image2;
      stepAnim = 3;
    }
    return;
  }
  if (stepAnim == 3) {
    moveToward(x, y, xAwal, yAwal, 22.0f);
    // The ripple grows to 1.5 while it fades by 0.09 a frame, gone in about 11 frames. The wave
    // itself fades by 0.01 a frame.
    if (currSkalaRiak < 1.5f) currSkalaRiak += 0.05f;
    currTransRiak = std::max(0.0f, currTransRiak - 0.09f);
    currTransOmbak = std::max(0.0f, currTransOmbak - 0.01f);
    if (dist(x, y, xAwal, yAwal) <= 23) {
      x = xAwal;
      y = yAwal;
      waitAgain();
    }
  }
}

void TDisturber::serang2() {
  if (stepAnim == 1) {
    jmlMuncul += 1;
    // Odd appearances strike a weapon and even ones a crop. On the final level it is always a
    // weapon.
    const bool weapon = onFinalLevel() || jmlMuncul % 2 == 1;
    // An appearance with nothing to strike still counts toward maxMuncul.
    if (!pickVictim(weapon)) {
      waitAgain();
      return;
    }
    isDraw = 1;
    xAwanTujuan = disturberCellX(noKolom) - 10.0f;
    // This uses grid line noBaris, one line above the cell's own y, less 184 px.
    yAwanTujuan = static_cast<float>(arrRowY[std::clamp(noBaris, 0, GRID_ROWS - 1)]) - 184.0f;
    // The cloud starts at grid line noKolom + 2, the far edge of the next cell, less 40 px.
    x = static_cast<float>(arrColX[std::clamp(noKolom + 2, 0, GRID_COLS)]) - 40.0f;
    y = yAwanTujuan;
    currFrameAwan = 0;
    currSkala = 0.05f;
    // On the final level the cloud starts above the boss boar at 0.3 scale and 24 frames in, and
    // moves at 30 px a frame instead of 1.
    if (onFinalLevel()) {
      for (auto e : battleWorld.enemyAnim_List)
        if (e->tipe == BOAR_BOSS) {
          x = e->x - 120.0f;
          y = e->y - 260.0f;
          break;
        }
      currFrameAwan = 24;
      currSkala = 0.3f;
    }
    currFramePetir = currFrameHangus = 0;
    stepAnim = 2;
    return;
  }
  if (stepAnim == 2) {
    const float speed = onFinalLevel() ? 30.0f : 1.0f;
    if (dist(x, y, xAwanTujuan, yAwanTujuan) <= speed) {
      x = xAwanTujuan;
      y = yAwanTujuan;
    } else {
      moveToward(x, y, xAwanTujuan, yAwanTujuan, speed);
    }
    currSkala = std::min(1.0f, currSkala + 0.05f);
    // The cloud plays out its 56 frames before the thunder sounds, even if it has not reached its
    // target.
    if (currFrameAwan < maxFrameAwan - 1) {
      ++currFrameAwan;
    } else {
      sndPlaySound(disturberPicture("particle_thunder"), sfxkanal1);
      stepAnim = 3;
    }
    return;
  }
  if (stepAnim == 3) {
    ++currFramePetir;
    // The victim goes on lightning frame 3. The scorch picture follows what was meant to be hit,
    // even when nothing stood there.
    if (currFramePetir == 3) {
      strikeVictimCell();
      imageHangus = disturberPicture(jmlTrapHarusHilang > 0 ? "disturber_2_Trap" : "disturber_2_Plant");
      if (imageHangus) imgSetHandle(imageHangus, static_cast<float>(imgWidth(imageHangus) / 2),
                                    static_cast<float>(imgHeight(imageHangus)));
      xHangus = disturberCellX(noKolom) - 20.0f;
      yHangus = disturberCellY(noBaris) + 10.0f;
      isDrawHangus = 1;
      currFrameHangus = 0;
    }
    if (currFramePetir >= maxFramePetir - 1) stepAnim = 4;
    return;
  }
  if (stepAnim == 4) {
    // The scorch plays its 24 frames, and then the next wait begins.
    if (currFrameHangus < maxFrameHangus - 1) ++currFrameHangus;
    else waitAgain();
  }
}

void TDisturber::serang3() {
  if (stepAnim == 1) {
    jmlMuncul += 1;
    // Defense mode always takes a weapon and harvest mode always a crop. In other modes, even
    // appearances take a weapon: appearance 2 takes a weapon and 3 takes a crop.
    const bool weapon = currGameMode == MODE_DEFENSE || (jmlMuncul % 2 == 0 && currGameMode != MODE_HARVEST);
    if (!pickVictim(weapon)) {
      waitAgain();
      return;
    }
    isDraw = 1;
    sndPlaySound(disturberPicture("particle_wind"), sfxkanal1);
    xHisap = disturberCellX(noKolom) - 20.0f;
    yHisap = disturberCellY(noBaris) + 10.0f;
    // The wind enters 150 px right of the victim and 100 px above it, moving 6 px a step.
    x = xHisap + 150.0f;
    y = yHisap - 100.0f;
    currFrame = 0;
    stepAnim = 2;
    return;
  }
  if (stepAnim == 2) {
    if (dist(x, y, xHisap, yHisap) <= 6) {
      x = xHisap;
      y = yHisap;
      // The approach loops frames 0 to 28. Sucking up starts at frame 29 and runs to the end of
      // the strip.
      currFrame = 29;
      stepAnim = 3;
      return;
    }
    moveToward(x, y, xHisap, yHisap, 6.0f);
    currFrame = (currFrame + 1) % 29;
    return;
  }
  if (stepAnim == 3) {
    if (currFrame < maxFrame - 1) {
      ++currFrame;
      // The victim goes on frame 43, before the strip ends.
      if (currFrame == 43) strikeVictimCell();
    } else {
      waitAgain();
    }
  }
}

void TDisturber::draw() {
  if (tipe == DISTURBER_WAVE) {
    if (isDraw != 1) return;
    gfxSetAlpha(currTransRiak);
    gfxSetScale(currSkalaRiak, currSkalaRiak);
    gfxDrawImage(imageRiak, xRiak, yRiak, currFrameRiak);
    gfxSetScale(1, 1);
    gfxSetAlpha(currTransOmbak);
    gfxDrawImage(image, x, y, 0);
    gfxSetAlpha(1);
  } else if (tipe == DISTURBER_CLOUD) {
    // The scorch is drawn before the visibility test, so it shows under the cloud.
    if (isDrawHangus == 1) gfxDrawImage(imageHangus, xHangus, yHangus, currFrameHangus);
    if (isDraw != 1) return;
    if (stepAnim == 3) gfxDrawImage(imagePetir, x, y, currFramePetir);
    gfxSetScale(currSkala, currSkala);
    gfxDrawImage(imageAwan, x, y, currFrameAwan);
    gfxSetScale(1, 1);
  } else if (tipe == DISTURBER_WIND) {
    if (isDraw == 1) gfxDrawImage(image, x, y, currFrame);
  }
}

// --- the level's disturbers ------------------------------------------------------------------

void generateDisturbers() {
  // Story level 5 has a wave on sublevel 5, a cloud on 6 and a wind on 9. Other sublevels of that
  // level get none.
  if (disturberStoryOrMore() && currLevel == 5) {
    if (currSublevel == 5) TDisturber::Generate(0, 0, DISTURBER_WAVE, 240, 3);
    else if (currSublevel == 6) TDisturber::Generate(0, 0, DISTURBER_CLOUD, 120, 4);
    else if (currSublevel == 9) TDisturber::Generate(0, 0, DISTURBER_WIND, 240, 4);
    return;
  }
  // The fifth cards of the modes that carry their field on.
  const bool cards = playingRow().fiveCards && playingRow().checkpoint;
  // Card rows get winds on sublevels 1 to 5 only, coming later and more often on the first two.
  if (!cards || currLevel != 5) return;
  if (currSublevel == 1) TDisturber::Generate(0, 0, DISTURBER_WIND, 180, 4);
  else if (currSublevel == 2) TDisturber::Generate(0, 0, DISTURBER_WIND, 120, 2);
  else if (currSublevel >= 3 && currSublevel <= 5) TDisturber::Generate(0, 0, DISTURBER_WIND, 60, 2);
}

// --- the level save ----------------------------------------------------------------------------

namespace {
// The 34 fields of saveDisturbers, read by position counting from 1.
constexpr int kDisturberFields = 34;
constexpr int kMostAppearances = 99;
bool isDisturberKind(int kind) { return kind == DISTURBER_WAVE || kind == DISTURBER_CLOUD || kind == DISTURBER_WIND; }
}  // namespace

void saveDisturbers(SectionWriter& out) {
  out.count(static_cast<size_t>(disturber_List.count()));
  for (auto d : disturber_List)
    out.put(RecordWriter()
                .i(d->noBaris).i(d->noKolom).i(d->tipe).i(d->maxMuncul)
                .x(d->x).f(d->y).x(d->xTujuan).f(d->yTujuan)
                .i(d->currFrame).i(d->maxFrame)
                .f(d->delaySerangCounter).f(d->delaySerangTime)
                .i(d->isDraw).i(d->stepAnim).i(d->jmlMuncul)
                .i(d->jmlTrapSudahHilang).i(d->jmlTrapHarusHilang).i(d->jmlPlantSudahHilang).i(d->jmlPlantHarusHilang)
                .i(d->currFrameRiak)
                .x(d->xRiak).f(d->yRiak).f(d->currSkalaRiak).f(d->currTransRiak)
                .i(d->currFrameAwan)
                .x(d->xAwanTujuan).f(d->yAwanTujuan)
                .i(d->currFramePetir).i(d->currFrameHangus)
                .x(d->xHangus).f(d->yHangus)
                .i(d->isDrawHangus)
                .x(d->xHisap).f(d->yHisap)
                .text);
}

void loadDisturbers(SectionReader& in) {
  const int n = in.count();
  std::vector<Fields> records;
  // All records are read and their kinds checked before anything is changed. One bad kind rejects
  // the whole section.
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(kDisturberFields);
    r.within(1, 0, GRID_ROWS - 1);
    r.within(2, 0, GRID_COLS - 1);
    for (size_t f : {5, 7, 21, 26, 30, 33}) r.x(f);
    for (size_t f : {6, 8, 22, 27, 31, 34}) r.y(f);
    for (size_t f : {11, 12, 23, 24}) r.fl(f);
    if (!isDisturberKind(r.i(3))) in.reject();
    records.push_back(std::move(r));
  }
  if (!in.applying || !in.ok()) return;
  // clear does not call hapus, so the channels are stopped here first.
  for (auto d : disturber_List) d->stopKanalSFX();
  disturber_List.clear();
  for (const Fields& r : records) {
    // Generate rebuilds the pictures and the starting point, which is not saved; the saved state
    // then overwrites the rest.
    auto d = TDisturber::Generate(r.i(1), r.i(2), r.i(3), 0.0f,
                                  r.clamp(4, 0, kMostAppearances));
    d->x = r.x(5);
    d->y = r.y(6);
    d->xTujuan = r.x(7);
    d->yTujuan = r.y(8);
    d->maxFrame = std::max(1, d->maxFrame);
    d->currFrame = r.clamp(9, 0, d->maxFrame - 1);
    d->delaySerangCounter = r.fl(11);
    d->delaySerangTime = r.fl(12);
    d->isDraw = r.clamp(13, 0, 1);
    d->stepAnim = r.clamp(14, 1, 4);
    d->jmlMuncul = r.clamp(15, 0, kMostAppearances);
    d->jmlTrapSudahHilang = r.clamp(16, 0, 2);
    d->jmlTrapHarusHilang = r.clamp(17, 0, 2);
    d->jmlPlantSudahHilang = r.clamp(18, 0, 2);
    d->jmlPlantHarusHilang = r.clamp(19, 0, 2);
    d->currFrameRiak = r.clamp(20, 0, d->maxFrameRiak - 1);
    d->xRiak = r.x(21);
    d->yRiak = r.y(22);
    d->currSkalaRiak = r.fl(23);
    d->currTransRiak = r.fl(24);
    d->currFrameAwan = r.clamp(25, 0, d->maxFrameAwan - 1);
    d->xAwanTujuan = r.x(26);
    d->yAwanTujuan = r.y(27);
    d->currFramePetir = r.clamp(28, 0, d->maxFramePetir - 1);
    d->currFrameHangus = r.clamp(29, 0, d->maxFrameHangus - 1);
    d->xHangus = r.x(30);
    d->yHangus = r.y(31);
    d->isDrawHangus = r.clamp(32, 0, 1);
    d->xHisap = r.x(33);
    d->yHisap = r.y(34);
    // The wave's picture is not saved, so a wave on its way back gets its second picture here.
    if (d->tipe == DISTURBER_WAVE && d->stepAnim == 3) d->image = d->image2;
  }
}
