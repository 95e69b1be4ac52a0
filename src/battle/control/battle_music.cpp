// The battle music per frame: it waits for the panels that hold the field.
#include "battle/control/battle_music.h"

#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "platform/snd.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/level_played.h"
#include "shell/sound_control.h"

void updateBGM() {
  if (newItem.isDraw == 1) return;
  // A one-track mode's music loops by itself: the intro-and-loop modes go on to their loop.
  if (playingRow().oneTrack || playingRow().mode == MODE_NONE) return;
  if (isBattleStop != 0 || isPaused != 0 || isBattlePrepare != 0) return;
  if (animTextPlay.isPlaying != 0 || cutScene.isAdaTeaser != 0) return;
  if (!sndChannelPlaying(bgmChannel)) playBGM(currLevelName, 2);
}
