// Snow and rain over the field: particles in two lists, a burst every few
// frames, the looping weather sound. Purely visual.
#include "battle/panels/weather.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"

// The lists hold the living particles through shared pointers. A particle leaves when its kill
// removes it from its list.
TList<TSnowParticle> snowParticle_List;
TList<TRainParticle> rainParticle_List;
// Each counter runs down once per unpaused frame and restarts at its interval after a burst. Init
// sets counter and interval to the same value.
int intervalSnow = 0, counterSnow = 0;
int intervalRain = 0, counterRain = 0;

namespace {

constexpr AssetRow kSnowPicture{"./images/particles/snow.png", "snow", 0, 0, 0, IMG_MASKED | IMG_FILTERED};
constexpr AssetRow kRainPicture{"./images/particles/rain.png", "rain", 0, 0, 0, IMG_FILTERED};
constexpr AssetRow kSnowSound{"./sounds//sfx/particle/snow.ogg", "snow_sfx", 0, 0, 0, SND_LOOP};
constexpr AssetRow kRainSound{"./sounds//sfx/particle/rain.ogg", "rain_sfx", 0, 0, 0, SND_LOOP};

// Loading skips a row whose slot already holds something, so a second Init does not load again.
// Releasing frees the picture and the sound before a garbage collection.
void weatherAssets(AssetAction command, const AssetRow& picture, const AssetRow& sound) {
  if (command == AssetAction::Load) {
    loadAssetRowIfEmpty(picture);
    loadAssetRowIfEmpty(sound);
    return;
  }
  releaseAssetRow(picture);
  releaseAssetRow(sound);
  rtCollectGarbage();
}

// A particle wholly off the screen costs a draw for nothing: the far rain
// keeps some 1,500 drops alive, most of them right of the screen.
template <class P>
bool offScreen(const P& p) {
  // The reach is the distance from the handle to the farthest corner, times the scale, so it
  // bounds the picture at any rotation. For a 10x20 picture with its handle at (5,10), hypot(5,10)
  // is about 11.2. At scale 0.2 the reach is about 2.2 px.
  const float w = static_cast<float>(imgWidth(p.img)), h = static_cast<float>(imgHeight(p.img));
  const float hx = imgHandleX(p.img), hy = imgHandleY(p.img);
  const float reach = std::hypot(std::max(hx, w - hx), std::max(hy, h - hy)) * std::fabs(p.scale);
  return p.x + reach < 0 || p.x - reach > static_cast<float>(screenWidth) || p.y + reach < 0 ||
         p.y - reach > static_cast<float>(screenHeight);
}

template <class P>
void drawWeatherParticle(const P& p) {
  // The scale, alpha and rotation go back to their defaults after the draw so later drawing is not
  // affected. The blend mode is left as set.
  if (offScreen(p)) return;
  gfxSetScale(p.scale, p.scale);
  gfxSetRotation(p.ang);
  gfxSetAlpha(p.alpha);
  gfxSetBlend(BLEND_ALPHA);
  gfxDrawImage(p.img, p.x, p.y, p.frame);
  gfxSetScale(1, 1);
  gfxSetAlpha(1);
  gfxSetRotation(0);
}

template <class P>
void fillWeatherParticle(P& p, int img, float x, float y, float scale, float ss, float speed) {
  p.img = img;
  p.x = x;
  p.y = y;
  p.scale = scale;
  p.ss = ss;
  p.speed = speed;
  // The alpha starts opaque and, with a zero step, stays so. xAwal keeps the spawn x that the
  // snow's sway is measured from.
  p.alpha = 1.0f;
  p.as = 0;
  p.rs = sysRandomFloat(0, 2);
  p.xAwal = x;
}

// One frame of a kind: paused, the particles only show; else the countdown,
// a burst when it runs out, every particle's step, and the sound kept going.
template <class P, class Step, class Burst>
void weatherFrame(TList<P>& list, int& counter, int interval, int sound, Step step, Burst burst) {
  // While paused there is no countdown, no movement and no sound restart: the particles are only
  // drawn where they stand.
  if (isPaused == 1) {
    for (auto p : list) p->draw();
    return;
  }
  // With an interval of 5, the counter goes 5, 4, 3, 2, 1, 0, so the burst comes on the fifth
  // frame. With an interval of 0 the counter never rises above 0, so a burst comes every frame.
  if (counter > 0) --counter;
  if (counter < 1) {
    burst();
    counter = interval;
  }
  for (auto p : list) step(*p);
  // The sound is started again whenever the weather channel is idle.
  if (!sndChannelPlaying(sfxChannelWeather)) sndPlaySound(sound, sfxChannelWeather);
}

// A season, level or game of 0 in a row matches anything. The game mode must be one of the row's
// modes.
bool weatherRowMatches(const WeatherRow& r) {
  if (std::find(std::begin(r.modes), std::end(r.modes), currGameMode) == std::end(r.modes)) return false;
  if (r.season != 0 && currLevel != r.season) return false;
  if (r.level != 0 && currSublevel != r.level) return false;
  return r.game == 0 || playingRow().game == r.game;
}

}  // namespace

LevelWeather levelWeather() {
  if (currGameMode == MODE_NONE) return {};
  // The first matching row wins, so the order of kLevelWeather matters.
  for (const auto& r : kLevelWeather)
    if (weatherRowMatches(r)) return r.weather;
  return {};
}

// --- snow ---------------------------------------------------------------------------

void TSnowParticle::Init(int interval) {
  ImageKontrol(AssetAction::Load);
  intervalSnow = counterSnow = interval;
}

void TSnowParticle::ImageKontrol(AssetAction command) { weatherAssets(command, kSnowPicture, kSnowSound); }

std::shared_ptr<TSnowParticle> TSnowParticle::CreateSnow(int img, float x, float y, float scale, float ss,
                                                         float speed, float, int) {
  auto p = std::make_shared<TSnowParticle>();
  fillWeatherParticle(*p, img, x, y, scale, ss, speed);
  p->ang = sysRandomFloat(0, 360);
  // The fall and drift scale with the flake's size. A flake of scale 0.15 falls 1.5 px and drifts
  // 0.3 px per frame.
  p->gravity = scale * 10;
  p->ys = p->gravity;
  p->xs = scale * 2;
  p->xsORI = p->xs;
  snowParticle_List.addLast(p);
  return p;
}

void TSnowParticle::CreateSnowEffect(int n) {
  // The loop runs from 0 through n, so a burst makes n+1 flakes, all at the top edge.
  for (int i = 0; i <= n; ++i)
    CreateSnow(imageSnow, static_cast<float>(sysRandomInt(0, screenWidth)), 0, sysRandomFloat(0.1f, 0.2f), 0, 0,
               sysRandomFloat(0.2f, 1.0f), sysRandomInt(500, 1000));
}

void TSnowParticle::kill() { snowParticle_List.remove(this); }

void TSnowParticle::update() {
  // A flake that leaves goes in the step that took it out, and nothing
  // more is done with it.
  x += xs;
  if (x < 0 || x > static_cast<float>(screenWidth)) return kill();
  y += ys;
  if (y < 0 || y > static_cast<float>(screenHeight)) return kill();
  alpha += as;
  scale += ss;
  // The drift turns back once the flake is more than 5 px from where it started. With xs 0.3, that
  // is after about 17 frames.
  if (x - xAwal > 5) xs = -xsORI;
  if (x - xAwal < -5) xs = xsORI;
  draw();
}

void TSnowParticle::draw() const { drawWeatherParticle(*this); }

// --- rain ---------------------------------------------------------------------------

void TRainParticle::Init(int interval) {
  ImageKontrol(AssetAction::Load);
  intervalRain = counterRain = interval;
}

void TRainParticle::ImageKontrol(AssetAction command) { weatherAssets(command, kRainPicture, kRainSound); }

std::shared_ptr<TRainParticle> TRainParticle::CreateRain(int img, float x, float y, float scale, float ss,
                                                         float speed, float, int) {
  auto p = std::make_shared<TRainParticle>();
  fillWeatherParticle(*p, img, x, y, scale, ss, speed);
  // A drop falls at twice a flake's speed for its scale and drifts left at half its fall. At scale
  // 0.5 that is 10 px down and 5 px left per frame.
  p->ang = 25;
  p->gravity = scale * 20;
  p->ys = p->gravity;
  p->xs = -p->gravity / 2;
  p->xsORI = p->xs;
  rainParticle_List.addLast(p);
  return p;
}

void TRainParticle::CreateRainEffect(int n) {
  for (int i = 0; i <= n; ++i)
    CreateRain(imageRain, static_cast<float>(sysRandomInt(0, 2 * screenWidth)), 0, sysRandomFloat(0.3f, 0.7f), 0, 0,
               1.0f, sysRandomInt(500, 1000));
}

void TRainParticle::kill() { rainParticle_List.remove(this); }

void TRainParticle::Update() {
  x += xs;
  // Only the left edge removes a drop sideways, since drops are born right of the screen.
  if (x < 0) return kill();
  y += ys;
  if (y < 0 || y > static_cast<float>(screenHeight)) return kill();
  alpha += as;
  scale += ss;
  draw();
}

void TRainParticle::draw() const { drawWeatherParticle(*this); }

// --- the level's weather ----------------------------------------------------------------

void generateWeather() {
  // Only the assets and the interval are set here. The first particles come when the counter first
  // runs out.
  const LevelWeather w = levelWeather();
  if (w.kind == WeatherKind::Snow) TSnowParticle::Init(w.interval);
  else if (w.kind == WeatherKind::Rain) TRainParticle::Init(w.interval);
}

void updateWeather() {
  // The weather is looked up again every frame. The burst's size comes from this frame's row.
  const LevelWeather w = levelWeather();
  if (w.kind == WeatherKind::Snow) {
    weatherFrame(snowParticle_List, counterSnow, intervalSnow, soundSnow, [](TSnowParticle& p) { p.update(); },
                 [&] { TSnowParticle::CreateSnowEffect(w.burst); });
  } else if (w.kind == WeatherKind::Rain) {
    weatherFrame(rainParticle_List, counterRain, intervalRain, soundRain, [](TRainParticle& p) { p.Update(); },
                 [&] { TRainParticle::CreateRainEffect(w.burst); });
  }
}

// The lists are emptied and both pictures released. The sound rows are not touched here.
void clearWeather() {
  snowParticle_List.clear();
  rainParticle_List.clear();
  releaseAssetRow(kSnowPicture);
  releaseAssetRow(kRainPicture);
}

void ImageKontrolSnow(AssetAction mode) { TSnowParticle::ImageKontrol(mode); }
void ImageKontrolRain(AssetAction mode) { TRainParticle::ImageKontrol(mode); }

void forEachWeatherRow(const std::function<void(const AssetRow&)>& fn) {
  // The rows are visited in a fixed order: snow picture, rain picture, snow sound, rain sound.
  for (const AssetRow* r : {&kSnowPicture, &kRainPicture, &kSnowSound, &kRainSound}) fn(*r);
}
