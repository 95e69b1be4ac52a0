// Music and effect control: volumes, pausing and stopping everything that
// sounds, and the battle music per mode and season.
#pragma once
#include "shell/asset_action.h"
#include <string>

extern float volumeBGM;   // music 0..1
extern float volumeSFX;   // effects 0..1

// The five shared channels, allocated at start-up in this order.
extern int bgmChannel;
extern int sfxChannelCommon;
extern int sfxChannelInfo;
extern int sfxChannelTimer;
extern int sfxChannelWeather;

extern int bgmMain;   // the main-menu music
extern int bgmPanel;  // the menu panels' shared music
// Battle music, two per season (index 1-5; 0 unused).
extern int bgmIntro[6];
extern int bgmLoop[6];

// Every object that sounds registers here once (its constructor or factory)
// and unregisters when it goes: the global calls then reach it without
// naming its list. Lower `order` values are called first, matching the
// game's fixed order of families.
// The families, in the order the global calls reach them.
enum SoundOrder {
  SOUND_ORDER_TITLE = 0,
  SOUND_ORDER_BOAR,
  SOUND_ORDER_BOAR_SHOT,
  SOUND_ORDER_WEAPON_BAG,
  SOUND_ORDER_WEAPON,
  SOUND_ORDER_WEAPON_SHOT,
  SOUND_ORDER_CROP,
  SOUND_ORDER_TOOL,
  SOUND_ORDER_DISTURBER,
  SOUND_ORDER_GAMEOVER_ANIMAL,
  SOUND_ORDER_POWER,
  SOUND_ORDER_DEMO_BOAR,
  SOUND_ORDER_DEMO_BOAR_SHOT,
  SOUND_ORDER_DEMO_WEAPON,
  SOUND_ORDER_DEMO_WEAPON_SHOT,
  SOUND_ORDER_DEMO_CROP,
  SOUND_ORDER_DEMO_TOOL,
  SOUND_ORDER_GARDEN_CROP,
  SOUND_ORDER_RANCH_PANEL,
  SOUND_ORDER_RANCH_ANIMAL,
  SOUND_ORDER_JACKPOT,
  SOUND_ORDER_HAMMER,
};

class SoundingObject {
 public:
  virtual ~SoundingObject();
  virtual void updateVolumeSFX(int flag) = 0;   // 1 pause, 0 resume
  virtual void stopKanalSFX() = 0;
};
void registerSounding(SoundingObject* obj, int order);
void unregisterSounding(SoundingObject* obj);
int soundingCount();

// Allocates the five shared channels; music at volume 1.0.
void allocSharedChannels();

void applyVolume(float music, float effects, int store);
void pauseAllSound(int music, int effects);
void updateVolumeSFXAll(int flag);
void stopAllSFX();
void loadBGM(AssetAction mode);
void playBGM(int scene, int part);
// updateBGM, the story's hand-over from intro to loop, is the battle's
// (battle/control/battle_music.h): it asks the battle's panels.
// The intro and loop files of the current mode and season ("" for none).
void battleMusicFiles(std::string& intro, bool& introLoops, std::string& loop);
