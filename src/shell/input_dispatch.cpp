// The central mouse dispatcher and the global hotkeys.
#include "shell/input_dispatch.h"

#include "battle/panels/pause_panel.h"
#include "frontend/options_panel_frame.h"
#include "platform/inp.h"
#include "shell/pending.h"

void cekMouseAll() { PENDING("mouse dispatcher"); }

// Tab and right Alt with Enter, in every frame that reads the hotkeys.
void cekHotKey() {
  if (inpKeyHit(VK_TAB)) bgPanelInGame.kontrolPanel(bgPanelInGame.isMuncul == 1 ? 0 : 1);
  if (inpKeyHit(VK_RETURN) && inpKeyDown(VK_RMENU)) cbFullScreenMenuOption.SetFullscreen_HotKey();
}
