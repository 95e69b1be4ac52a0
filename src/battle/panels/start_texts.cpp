// The ready/go text and banners.
#include "battle/panels/start_texts.h"

#include "battle/boars/enemy_anim.h"
#include "battle/control/battle_frame.h"
#include "battle/control/world.h"
#include "shell/game_state.h"
#include "shell/pending.h"
#include "shell/sound_control.h"

TAnimTextPlay animTextPlay;
void TAnimTextPlay::update() {
  if (isPlaying != 1) return;
  PENDING("ready/go text: the fight starts at once");
  isPlaying = 0;
  isBattleStop = 0;
  isBattlePrepare = 0;
  battleWorld.enemyAnimPreview_List.clear();
  playBGM(currLevelName, 1);
  setIsDrawBagPlant(1);
}
void TAnimTextPlay::Generate() {
  PENDING("ready/go text");
  animTextPlay = TAnimTextPlay{};
}
void ImageKontrolAnimTextPlay(AssetAction) { PENDING("ready/go pictures"); }
