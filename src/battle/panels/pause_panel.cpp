// The in-battle pause panel and the save on quitting.
#include "battle/panels/pause_panel.h"

#include "battle/panels/game_over.h"
#include "battle/panels/panel_button.h"
#include "battle/panels/statistics.h"
#include "battle/control/level_sections.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/rt.h"
#include "shell/sprites.h"
#include "shell/flow.h"
#include "shell/cursor.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/overlays.h"
#include "shell/screen_mode.h"
#include "shell/sound_control.h"
#include "shell/startup_assets.h"

// Keeps the pause panel over a battle, the garden or the pens. generatePanelInGame centres the
// panel and builds one button per kPauseButtons row. drawPanelInGame shades the scene and draws
// the panel and its buttons. Each button's cekMouseEvent resumes, opens the options, flags a
// restart, or saves and leaves. kontrolPanel opens and closes the panel together with the pause
// and the sounds, while close only hides it. While the panel is open its counterPause runs down,
// and drawPanelInGame reads that count to tell whether the scene beneath was drawn anew.
TBgPanelInGame bgPanelInGame;
TList<TBtnPanelInGame> btnPanelInGame_List;

namespace {

// Rewritten by drawPanelInGame each frame; starting true lets a read before the first draw allow
// the shade.
bool sceneDrawn = true;

bool inFarmScene() {
  return currLevelName == LEV_GARDEN || currLevelName == LEV_RANCH_SHEEPFOLD ||
         currLevelName == LEV_RANCH_COWHOUSE || currLevelName == LEV_RANCH_HENHOUSE;
}

// One row per button: its tipe, its frames in the button strip, its offset from the panel's
// centre, and its extra offset in farm scenes. Generate and placed both look a button up here by
// tipe.
struct PauseButtonKind {
  int tipe;
  int upFrame, overFrame;
  float dy;          // below the panel's centre
  float farmShift;   // moved down in the garden and the pens
};
constexpr PauseButtonKind kPauseButtons[] = {
    {1, 0, 1, -70.0f, 0.0f},
    {2, 2, 3, 10.0f, 20.0f},
    {3, 26, 27, 80.0f, 0.0f},
    {4, 30, 31, 150.0f, -15.0f},
};

}  // namespace

void TBgPanelInGame::kontrolPanel(int show) {
  isMuncul = show;
  // The statistics and game-over panels keep the battle paused under a
  // closed pause panel, or the clock would run over them.
  isPaused = show == 1 || bgStatistik.isMuncul == 1 || bgPanelGameOver.isMuncul == 1 ? 1 : 0;
  // The same flag pauses or resumes the sounds, so closing through here resumes them, unlike
  // close.
  pauseAllSound(show, show);
  if (show == 1) cursorObjek.isDraw = 0;
  // Every call restarts the count, closing included, so the next opening runs the full
  // counterPauseTime frames.
  counterPause = counterPauseTime;
}

void TBgPanelInGame::close() {
  isMuncul = 0;
  counterPause = counterPauseTime;
  isPaused = 0;
}

void TBgPanelInGame::draw() {
  // The count runs only while the panel is open and stops at zero; garbage is collected once, on
  // the frame the count reaches zero.
  if (isMuncul == 1 && counterPause > 0) {
    --counterPause;
    if (counterPause == 0) rtCollectGarbage();
  }
  gfxDrawImage(image, x, y);
}

std::shared_ptr<TBtnPanelInGame> TBtnPanelInGame::Generate(float px, float py, int tipe) {
  auto b = std::make_shared<TBtnPanelInGame>();
  b->x = px;
  b->y = b->yAsli = py;
  b->tipe = tipe;
  for (const auto& k : kPauseButtons)
    if (k.tipe == tipe) {
      b->upFrame = b->currFrame = k.upFrame;
      b->overFrame = k.overFrame;
    }
  // Only the resume button has its own picture; the others are frames of imageButtonSet1.
  b->image = tipe == 1 ? imageBtnResume : imageButtonSet1;
  if (b->image) imgMidHandle(b->image);
  btnPanelInGame_List.addLast(b);
  return b;
}

bool TBtnPanelInGame::placed(float& px, float& py) const {
  px = x;
  py = y;
  if (!inFarmScene()) return true;
  // The restart button has no place in the garden and the pens, so it is neither drawn nor
  // clickable there.
  if (tipe == 3) return false;
  // Example: the options button, 10 px below the centre, stands 30 px below it in a farm scene;
  // the quit button moves up from 150 to 135.
  for (const auto& k : kPauseButtons)
    if (k.tipe == tipe) py += k.farmShift;
  return true;
}

void TBtnPanelInGame::draw() {
  float px, py;
  if (placed(px, py)) gfxDrawImage(image, px, py, currFrame);
}

void TBtnPanelInGame::cekMouseEvent(const TMouseTester& probe) {
  float px, py;
  // The click is tested where the button is drawn, so a hidden button never fires.
  if (!placed(px, py) || !panelButtonClicked(*this, probe, px, py)) return;
  switch (tipe) {
    case 1: bgPanelInGame.kontrolPanel(0); break;
    case 2: gameFlow.showOptions(); break;
    case 3: isRestartLevel = 1; break;
    case 4:
      saveOnQuit();
      gameFlow.leaveToMainMenu();
      break;
    default: break;
  }
}

void drawPanelInGame() {
  // Before the panel counts its frame down: the battle drew its field this
  // frame while the count was still running.
  sceneDrawn = currLevelName != LEV_UTAMA || bgPanelInGame.counterPause > 0;
  // Computed before the early return, so panelSceneDrawnThisFrame stays right while the panel is
  // closed too.
  if (bgPanelInGame.isMuncul != 1) return;
  // The paused scene steps back behind the panel.
  if (sceneDrawn) shadeScreen();
  bgPanelInGame.draw();
  for (auto b : btnPanelInGame_List) b->draw();
}

bool panelSceneDrawnThisFrame() { return sceneDrawn; }

void saveOnQuit() {
  if (currLevelName == LEV_UTAMA) {
    // Story levels 1-1 and 1-2 of the battle mode, and any level with the tutor running, are left
    // unsaved.
    bool tutorialLevel = currGameMode == MODE_BATTLE && currLevel == 1 && (currSublevel == 1 || currSublevel == 2);
    if (!tutorialLevel && isTutorActive != 1) saveLevel(1);
  } else if (inFarmScene()) {
    gameFlow.savePlace();   // the garden or the pen
  }
}

void generatePanelInGame() {
  TBgPanelInGame& p = bgPanelInGame;
  p.x = static_cast<float>(wideOffsetX()) + static_cast<float>(imgWidth(imageBGCurrent)) / 2.0f;
  p.y = static_cast<float>(imgHeight(imageBGCurrent)) / 2.0f;
  p.image = imageMenuMenuInGamePanel;
  if (p.image) imgMidHandle(p.image);
  p.isMuncul = 0;
  p.counterPause = p.counterPauseTime;
  // Emptied first, or each call would stack a second set of buttons on the first.
  btnPanelInGame_List.clear();
  for (const auto& k : kPauseButtons) TBtnPanelInGame::Generate(p.x, p.y + k.dy, k.tipe);
}
