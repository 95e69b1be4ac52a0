// Row defenders.
#include "battle/control/defenders.h"

#include <algorithm>

#include "battle/boars/boar_sounds.h"
#include "battle/boars/enemy_anim.h"
#include "battle/control/level_sections.h"
#include "platform/gfx.h"
#include "platform/img.h"
#include "platform/snd.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "shell/lit_again.h"
#include "shell/sound_control.h"

// saveDefenders and loadDefenders use this list by name, while Generate, hapus and update reach
// the list through the defender's world.
TList<TDefender> defender_List;

namespace {

// A cell no one may use (the garden's closed cells share the mark).
constexpr int kBlockedCell = -25;

// A boar the defender may strike: come in, alive, in its cell and close.
bool inReach(const TDefender& d, const TEnemyAnim& e) {
  // A boar to the left of the defender counts too, since only the upper bound of the gap is
  // checked: with d.x 100, a boar at 155 gives 55 and is in reach, one at 170 gives 70 and is not.
  return e.state != 0 && e.hp > 0 && e.noBaris == d.noBaris && e.noKolom == d.noKolom &&
         e.x - d.x <= DEFENDER_REACH;
}

void toIdle(TDefender& d) {
  d.state = 0;
  d.image = d.imageIdle;
  d.maxFrame = d.maxFrameIdle;
  d.currFrame = 0;
}

}  // namespace

// The id is the list count before the add plus one, so the first defender gets 1.
std::shared_ptr<TDefender> TDefender::Generate(int row, int column, int kind, TWorld& world) {
  auto d = std::make_shared<TDefender>();
  d->world = &world;
  d->id = world.defender_List.count() + 1;
  d->noBaris = row;
  d->noKolom = column;
  d->tipe = kind;
  // Grid lines are read at index column + 1 and row + 1; column 0 uses arrColX[1] - 70. The clamp
  // keeps both indices inside the arrays.
  const int c = std::clamp(column + 1, 0, GRID_COLS), r = std::clamp(row + 1, 0, GRID_ROWS);
  d->x = static_cast<float>(world.arrColX[c] - 70);
  d->y = static_cast<float>(world.arrRowY[r] + 4);
  d->imageIdle = d->imageAction = imageAnimDefender_1;
  // The handle sits at the bottom middle, so (x, y) is the middle of the feet.
  if (d->imageIdle) imgSetHandle(d->imageIdle, imgWidth(d->imageIdle) / 2.0f, static_cast<float>(imgHeight(d->imageIdle)));
  toIdle(*d);
  d->hp = d->maxhp = 5;
  d->att = 1000;
  d->loadingTime = 180;
  d->loadingCounter = 0;
  d->currWaktuGame = world.waktuGame;
  d->imageTimerBG = imageAnimDefender_timerBG;
  d->imageTimerFill = imageAnimDefender_timerFill;
  d->xTimer = d->xTimerAwal = d->x - 5;
  d->yTimer = d->yTimerAwal = d->y - 10;
  d->lebarTimer = d->lebarTimerAwal = static_cast<float>(imgWidth(d->imageTimerBG));
  d->tinggiTimer = d->tinggiTimerAwal = static_cast<float>(imgHeight(d->imageTimerBG));
  d->currSkala = 1.0f;
  // The bar gains 1/180 a game second, so it goes from 0 to 1 over one full reload.
  d->tickSkalaSkrang = d->tickSkalaAwal = 1.0f / d->loadingTime;
  world.defender_List.addLast(d);
  return d;
}

void generateDefenders() {
  // A restored level gets its defenders from loadDefenders instead.
  if (isLoadingLevel == 1) return;
  for (int row = 0; row < GRID_ROWS; ++row)
    if (battleWorld.cell(row, 0) != kBlockedCell) TDefender::Generate(row, 0, 0);
}

void TDefender::hapus() { world->defender_List.remove(this); }

void TDefender::update() {
  // Reload counts once per change of the game clock, not once per frame, and never while striking.
  if (world->waktuGame != currWaktuGame) {
    currWaktuGame = world->waktuGame;
    if (state == 0 && loadingCounter > 0) {
      loadingCounter -= 1;
      currSkala = std::min(currSkala + tickSkalaSkrang, 1.0f);
    }
  }
  if (delayKenaHit > 0) delayKenaHit -= 1;

  if (state == 4) {
    ++currFrame;
    // The boar falls on frame 9 of the strike, not when the strike starts.
    if (currFrame == DEFENDER_STRIKE_FRAME) {
      // A strike restored from a save has lost its boar: it takes who is there.
      auto e = prey.lock();
      if (!e)
        for (auto b : world->enemyAnim_List)
          if (inReach(*this, *b)) {
            e = b;
            break;
          }
      // The hp test spares a boar that something else killed during the swing.
      if (e && e->hp > 0) {
        e->hp = 0;
        // This gives at least one frame of hit flash without shortening a longer one.
        e->delayKenaHit = std::max(e->delayKenaHit, 1.0f);
        e->kena(1);
      }
      // Dropping the target means one strike can fell only one boar.
      prey.reset();
    }
    // When the strike ends, the full 180-second reload starts and the bar empties.
    if (currFrame >= maxFrame) {
      toIdle(*this);
      loadingCounter = loadingTime;
      currSkala = 0;
    }
  } else if (++currFrame >= maxFrame) {
    currFrame = 0;
  }

  // The first boar in list order that is in reach becomes the target; the strike sound plays once.
  if (state == 0 && loadingCounter <= 0) {
    for (auto e : world->enemyAnim_List)
      if (inReach(*this, *e)) {
        prey = e;
        state = 4;
        currFrame = 0;
        image = imageAction;
        maxFrame = maxFrameAction;
        sndPlaySound(soundBeatPig, sfxChannelCommon);
        break;
      }
  }
  draw();
}

void TDefender::kena() {
  // A flash that is still running is not restarted.
  if (delayKenaHit <= 0) delayKenaHit = 4;
}

void TDefender::draw() {
  gfxDrawImage(image, x, y, currFrame);
  if (loadingCounter > 0 && imageTimerBG) {
    // Both bars stand on their bottom edge: the fill grows upward.
    imgSetHandle(imageTimerBG, 0, static_cast<float>(imgHeight(imageTimerBG)));
    gfxDrawImage(imageTimerBG, xTimer, yTimer);
    if (imageTimerFill) {
      imgSetHandle(imageTimerFill, 0, static_cast<float>(imgHeight(imageTimerFill)));
      gfxSetScale(1, currSkala);
      gfxDrawImage(imageTimerFill, xTimer, yTimer);
      gfxSetScale(1, 1);
    }
  }
  if (delayKenaHit > 0 && state != 8) drawLitAgain(image, x, y, currFrame);
}

// --- the level save ----------------------------------------------------------------

void saveDefenders(SectionWriter& out) {
  // Each record holds 11 fields in this order; loadDefenders reads them back by position, counting
  // from 1.
  out.count(static_cast<size_t>(defender_List.count()));
  for (auto d : defender_List)
    out.put(RecordWriter()
                .i(d->noBaris).i(d->noKolom).i(d->tipe).i(d->state).i(d->currFrame).i(d->maxFrame).i(d->hp)
                .f(d->delayKenaHit).f(d->loadingCounter).f(d->currWaktuGame).f(d->currSkala)
                .text);
}

void loadDefenders(SectionReader& in) {
  const int n = in.count();
  // On a pass that only checks, or after a bad record, the present defenders are kept.
  if (in.applying && in.ok()) defender_List.clear();
  for (int k = 0; k < n && in.ok(); ++k) {
    Fields r = in.numbers(11);
    const int row = r.within(1, 0, GRID_ROWS - 1), column = r.within(2, 0, GRID_COLS - 1);
    const int state = r.i(4);
    // Only the idle and the striking defender exist.
    if (state != 0 && state != 4) in.reject();
    // A checking pass reads and tests every record but builds nothing.
    if (!in.applying || !in.ok()) continue;
    // Generate sets fresh values, and the saved ones then overwrite them.
    auto d = TDefender::Generate(row, column, r.i(3));
    d->state = state;
    d->image = state == 4 ? d->imageAction : d->imageIdle;
    d->maxFrame = state == 4 ? d->maxFrameAction : d->maxFrameIdle;
    d->currFrame = r.clamp(5, 0, d->maxFrame - 1);
    // A restored defender has at least 1 hp.
    d->hp = r.clamp(7, 1, d->maxhp);
    d->delayKenaHit = std::clamp(r.fl(8), 0.0f, 4.0f);
    d->loadingCounter = std::clamp(r.fl(9), 0.0f, d->loadingTime);
    // The clock is copied as it was saved, so reloading goes on counting from the saved time.
    d->currWaktuGame = r.fl(10);
    d->currSkala = std::clamp(r.fl(11), 0.0f, 1.0f);
  }
}
