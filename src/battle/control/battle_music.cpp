// The battle music per frame: it waits for the panels that hold the field.
#include "battle/control/battle_music.h"

#include "battle/panels/cutscene.h"
#include "battle/panels/new_item.h"
#include "battle/panels/start_texts.h"
#include "platform/snd.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/sound_control.h"

void updateBGM() {
  if (newItem.isDraw == 1) return;
  if (currGameMode != MODE_BATTLE && currGameMode != MODE_MORE_BATTLE && currGameMode != MODE_NIGHTMARE &&
      currGameMode != MODE_HARVEST)
    return;
  if (isBattleStop != 0 || isPaused != 0 || isBattlePrepare != 0) return;
  if (animTextPlay.isPlaying != 0 || cutScene.isAdaTeaser != 0) return;
  if (!sndChannelPlaying(bgmChannel)) playBGM(currLevelName, 2);
}
