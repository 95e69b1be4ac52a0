// Sound control: both volumes, pausing and stopping everything that sounds,
// and the battle music (intro once, then the loop).
#include "shell/sound_control.h"

#include <algorithm>
#include <vector>

#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/txt.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"

float volumeBGM = 0.8f;
float volumeSFX = 1.0f;
int bgmChannel = 0;
int sfxChannelCommon = 0;
int sfxChannelInfo = 0;
int sfxChannelTimer = 0;
int sfxChannelWeather = 0;
int bgmMain = 0;
int bgmPanel = 0;
// Indexed by season 1-5; index 0 stays unused, because season() never gives less than 1.
int bgmIntro[6] = {};
int bgmLoop[6] = {};

namespace {
// One registered object and its family order; the registry is kept sorted by order.
struct Registered {
  SoundingObject* obj;
  int order;
};
// Objects with static storage (the title) may unregister after the registry
// itself is gone at exit; they must find it gone rather than touch it.
bool registryGone = false;
struct Registry {
  std::vector<Registered> list;
  ~Registry() { registryGone = true; }
};
// A function-local static, built on first use, so objects that register during start-up find it
// ready.
std::vector<Registered>& registry() {
  static Registry r;
  return r.list;
}

// Clamps currLevel to 1-5 so the music arrays are indexed safely: 0 gives 1 and 7 gives 5.
int season() { return std::clamp(currLevel, 1, 5); }

int effectChannels[4];
// Copied afresh before each use, because allocSharedChannels alone sets the channel globals.
void collectEffectChannels() {
  effectChannels[0] = sfxChannelCommon;
  effectChannels[1] = sfxChannelInfo;
  effectChannels[2] = sfxChannelTimer;
  effectChannels[3] = sfxChannelWeather;
}


// A walk over a snapshot, so an object that unregisters during the call
// does not disturb the others.
template <class F> void eachSounding(F f) {
  std::vector<Registered> snap = registry();
  for (auto& r : snap) {
    auto& live = registry();
    // Each entry of the snapshot is checked against the live registry before the call, so an
    // object removed by an earlier callback is skipped.
    bool still = std::any_of(live.begin(), live.end(), [&](const Registered& x) { return x.obj == r.obj; });
    if (still) f(r.obj);
  }
}
}  // namespace

// Each sounding object leaves the registry as it is destroyed.
SoundingObject::~SoundingObject() { unregisterSounding(this); }

void registerSounding(SoundingObject* obj, int order) {
  if (!obj) return;
  auto& r = registry();
  // A pointer already registered is ignored and keeps its first order.
  for (auto& x : r)
    if (x.obj == obj) return;
  // Keep families in order; within a family, in order of registration.
  auto at = std::upper_bound(r.begin(), r.end(), order,
                             [](int o, const Registered& x) { return o < x.order; });
  // upper_bound puts the new entry after every entry of equal order: with orders 1, 2, 2, 3, a new
  // 2 goes fourth.
  r.insert(at, {obj, order});
}

void unregisterSounding(SoundingObject* obj) {
  if (registryGone) return;
  auto& r = registry();
  r.erase(std::remove_if(r.begin(), r.end(), [&](const Registered& x) { return x.obj == obj; }), r.end());
}

int soundingCount() { return static_cast<int>(registry().size()); }

void allocSharedChannels() {
  bgmChannel = sndAllocChannel();
  sndSetChannelVolume(bgmChannel, 1.0f);
  sfxChannelCommon = sndAllocChannel();
  sfxChannelInfo = sndAllocChannel();
  sfxChannelTimer = sndAllocChannel();
  sfxChannelWeather = sndAllocChannel();
}

// A value of -1 or less leaves that part alone; with store 1 the new values also become volumeBGM
// and volumeSFX.
void applyVolume(float music, float effects, int store) {
  if (store == 1) {
    if (music > -1.0f) volumeBGM = music;
    if (effects > -1.0f) volumeSFX = effects;
  }
  if (music > -1.0f) sndSetChannelVolume(bgmChannel, music);
  if (effects > -1.0f) updateVolumeSFXAll(1);
}

// Music 1 pauses the music channel, 0 resumes it, and any other value leaves it alone; effects is
// passed on to updateVolumeSFXAll.
void pauseAllSound(int music, int effects) {
  if (music == 1) sndPauseChannel(bgmChannel);
  else if (music == 0) sndResumeChannel(bgmChannel);
  updateVolumeSFXAll(effects);
}

// Sets each shared effect channel to volumeSFX, pauses it on 1 or resumes it on 0, then passes the
// flag to every registered object in order.
void updateVolumeSFXAll(int flag) {
  collectEffectChannels();
  for (int ch : effectChannels) {
    sndSetChannelVolume(ch, volumeSFX);
    if (flag == 1) sndPauseChannel(ch);
    else if (flag == 0) sndResumeChannel(ch);
  }
  eachSounding([&](SoundingObject* o) { o->updateVolumeSFX(flag); });
}

// Stops the four shared effect channels first, then asks each registered object to stop its own.
void stopAllSFX() {
  collectEffectChannels();
  for (int ch : effectChannels) sndStopChannel(ch);
  eachSounding([](SoundingObject* o) { o->stopKanalSFX(); });
}

// The outputs are cleared first, so a mode without music leaves both names empty and loadBGM loads
// nothing.
void battleMusicFiles(std::string& intro, bool& introLoops, std::string& loop) {
  intro.clear();
  loop.clear();
  introLoops = false;
  const std::string s = txtFromInt(season());
  const std::string dir = "./sounds//bgm/";
  switch (currGameMode) {
    case MODE_BATTLE:
    case MODE_MORE_BATTLE:
      // Season 5 has its own pairs: level 5-10 takes the boss pair, 5-3 the normal pair.
      if (season() < 5) {
        intro = dir + "battle/backSound_Level" + s + "_intro.ogg";
        loop = dir + "battle/backSound_Level" + s + "_loop.ogg";
      } else if (currSublevel == 10) {
        intro = dir + "battle/backSound_Level5_intro_boss.ogg";
        loop = dir + "battle/backSound_Level5_loop_boss.ogg";
      } else {
        intro = dir + "battle/backSound_Level5_intro_normal.ogg";
        loop = dir + "battle/backSound_Level5_loop_normal.ogg";
      }
      break;
    case MODE_NIGHTMARE:
      intro = dir + "nightmare/backsound_nightmarelevel" + s + "(intro).ogg";
      loop = dir + "nightmare/backsound_nightmarelevel" + s + "(loop).ogg";
      break;
    case MODE_HARVEST:
      intro = dir + "harvest/backsound_harvestlevel" + s + "(intro).ogg";
      loop = dir + "harvest/backsound_harvestlevel" + s + "(loop).ogg";
      break;
    case MODE_DEFENSE:
      // Single-file modes give only an intro, which loops; loop stays empty.
      intro = dir + "defense/backsound_defenselevel" + s + "(full).ogg";
      introLoops = true;
      break;
    case MODE_CATAPULT:
      intro = dir + "catapult/backsound_catapultdefenselevel" + s + "(full).ogg";
      introLoops = true;
      break;
    case MODE_BOARMANIA:
      intro = dir + "boarmania/backsound_boarmanialevel" + s + "(full).ogg";
      introLoops = true;
      break;
    case MODE_UNLIMITED:
      intro = dir + "unlimited/backsoundUnlimited.ogg";
      introLoops = true;
      break;
    case MODE_EXTRAGAMES:
    case MODE_SPECIALGAMES: {
      // A game's music is of its own season.
      const gamerules::GameRow& g = playingRow();
      // Music is chosen only when the row names a game and its season equals the clamped current
      // season; otherwise both names stay empty.
      if (g.game > 0 && g.season == season()) {
        const bool extra = currGameMode == MODE_EXTRAGAMES;
        intro = dir + (extra ? "extra/backsound_extralevel" : "special/backsound_speciallevel") + txtFromInt(g.game) +
                ".ogg";
        introLoops = true;
      }
      break;
    }
    default: break;
  }
}

void loadBGM(AssetAction mode) {
  if (mode == AssetAction::Load) {
    std::string intro, loop;
    bool introLoops = false;
    battleMusicFiles(intro, introLoops, loop);
    int s = season();
    // A season's slots load only while they are empty, so loading the same season again keeps the
    // handles it already has.
    if (bgmIntro[s] == 0 && !intro.empty()) bgmIntro[s] = sndLoadSound(intro, introLoops ? SND_LOOP : 0);
    if (bgmLoop[s] == 0 && !loop.empty()) bgmLoop[s] = sndLoadSound(loop, SND_LOOP);
  } else if (mode == AssetAction::Unload) {
    // Unload releases the handles of every season and zeroes them, so the next load starts fresh.
    for (int s = 1; s <= 5; ++s) {
      rtReleaseHandle(bgmIntro[s]);
      rtReleaseHandle(bgmLoop[s]);
      bgmIntro[s] = 0;
      bgmLoop[s] = 0;
    }
    rtCollectGarbage();
  }
}

void playBGM(int scene, int part) {
  // Only the main battle scene plays music; any other scene returns at once.
  if (scene != LEV_UTAMA) return;
  int s = season();
  // Part 2 frees this season's intro before it starts the loop on the same channel, so the intro
  // must be loaded again before it can play a second time.
  if (part == 2) {
    rtReleaseHandle(bgmIntro[s]);
    bgmIntro[s] = 0;
    rtCollectGarbage();
    sndPlaySound(bgmLoop[s], bgmChannel);
  } else {
    // Any part other than 2 plays the season's intro on the music channel.
    sndPlaySound(bgmIntro[s], bgmChannel);
  }
}
