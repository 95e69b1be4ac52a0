// Snow and rain over the field: particles in two lists, a burst every few
// frames, the looping weather sound. Purely visual.
#pragma once
#include <functional>
#include <memory>

#include "platform/lst.h"
#include "shell/asset_action.h"
#include "shell/asset_slots.h"
#include "shell/asset_table.h"
#include "shell/game_ids.h"

// One flake; the drop below has the same fields.
struct TSnowParticle {
  int img = 0;
  int life = 0, frame = 0;        // frame 0 is drawn; life is not used
  float x = 0, y = 0;             // on the screen
  float xs = 0, ys = 0;           // movement per frame
  float xAwal = 0;                // x at creation: the sway turns 5 px either side
  float xsORI = 0;                // the sideways speed given at creation
  float scale = 1, ss = 0;
  float speed = 0;
  float gravity = 0;
  int bounce = 0;
  float ang = 0;                  // degrees
  float rs = 0;
  float alpha = 1, as = 0;

  // Moves and draws; a flake that leaves the screen goes at once.
  void update();
  void kill();
  void draw() const;
  static void Init(int interval);
  // n + 1 flakes along the top edge.
  static void CreateSnowEffect(int n);
  static void ImageKontrol(AssetAction command);
  static std::shared_ptr<TSnowParticle> CreateSnow(int img, float x, float y, float scale, float ss, float speed,
                                                   float unused1, int unused2);
};

struct TRainParticle {
  int img = 0;
  int life = 0, frame = 0;
  float x = 0, y = 0;
  float xs = 0, ys = 0;
  float xAwal = 0;
  float xsORI = 0;
  float scale = 1, ss = 0;
  float speed = 0;
  float gravity = 0;
  int bounce = 0;
  float ang = 0;
  float rs = 0;
  float alpha = 1, as = 0;

  void Update();
  void draw() const;
  void kill();
  static void Init(int interval);
  // n + 1 drops along the top, up to a screen width right of it.
  static void CreateRainEffect(int n);
  static void ImageKontrol(AssetAction command);
  static std::shared_ptr<TRainParticle> CreateRain(int img, float x, float y, float scale, float ss, float speed,
                                                   float unused1, int unused2);
};

extern TList<TSnowParticle> snowParticle_List;
extern TList<TRainParticle> rainParticle_List;
// Frames between bursts, and frames to the next one.
extern int intervalSnow, counterSnow;
extern int intervalRain, counterRain;

// The level's weather by its table (battle set-up).
void generateWeather();
// One frame of the level's weather (every battle frame).
void updateWeather();
// Both lists emptied, both pictures released.
void clearWeather();
void ImageKontrolSnow(AssetAction mode);
void ImageKontrolRain(AssetAction mode);
// Every picture and sound the weather loads.
void forEachWeatherRow(const std::function<void(const AssetRow&)>& fn);

// What weather a level has: none, or a kind with its interval and the n
// its bursts are made with (n + 1 particles).
enum class WeatherKind { None, Snow, Rain };
struct LevelWeather {
  WeatherKind kind = WeatherKind::None;
  int interval = 0;
  int burst = 0;
};
LevelWeather levelWeather();

// The levels with weather; every other level has none. A 0 matches any
// card, level or game.
struct WeatherRow {
  int modes[3];
  int season;       // currLevel: the story season or the card
  int level;        // currSublevel
  int game;         // the special game's number
  LevelWeather weather;
};
inline constexpr WeatherRow kLevelWeather[] = {
    {{MODE_BATTLE, MODE_MORE_BATTLE, 0}, 5, 1, 0, {WeatherKind::Rain, 10, 16}},
    {{MODE_BATTLE, MODE_MORE_BATTLE, 0}, 5, 6, 0, {WeatherKind::Rain, 1, 16}},
    {{MODE_BATTLE, MODE_MORE_BATTLE, 0}, 5, 9, 0, {WeatherKind::Snow, 30, 20}},
    {{MODE_NIGHTMARE, MODE_HARVEST, MODE_DEFENSE}, 5, 0, 0, {WeatherKind::Snow, 30, 8}},
    {{MODE_SPECIALGAMES, 0, 0}, 0, 0, 3, {WeatherKind::Rain, 10, 16}},
};

inline int& imageSnow = assetSlot("snow");
inline int& imageRain = assetSlot("rain");
inline int& soundSnow = assetSlot("snow_sfx");
inline int& soundRain = assetSlot("rain_sfx");
