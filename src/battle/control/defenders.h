// Row defenders: one at the left end of each open row strikes the boar
// that reaches it, then reloads for three game minutes.
#pragma once
#include <memory>

#include "battle/control/item_drops.h"
#include "battle/control/world.h"
#include "platform/lst.h"
#include "shell/asset_slots.h"

struct TEnemyAnim;

// Shared pictures and sounds the first loading screen loads; each names
// the asset slot that holds its handle.
inline int& imageAnimDefender_1 = assetSlot("animDefender_1");
inline int& imageAnimDefender_timerBG = assetSlot("animDefender_timerBG");
inline int& imageAnimDefender_timerFill = assetSlot("animDefender_timerFill");

struct TDefender {
  TWorld* world = &battleWorld;
  int id = 0;                   // list position + 1
  float x = 0, y = 0;           // the middle of its feet
  int noBaris = 0, noKolom = 0;
  int image = 0, imageIdle = 0, imageAction = 0, imageDead = 0;
  int currFrame = 0, maxFrame = 1, maxFrameIdle = 1, maxFrameAction = 20, maxFrameDead = 0;
  int tipe = 0;
  int serang = 0;
  int state = 0;                // 0 idle, 4 striking; boars treat 7 as beaten
  int hp = 0, maxhp = 5;
  int att = 1000;
  float delayKenaHit = 0;       // hit-flash frames left
  float loadingTime = 180;      // game seconds between strikes
  float loadingCounter = 0;     // game seconds left, 0 ready
  float currWaktuGame = 0;      // the clock as last seen
  float xTimer = 0, yTimer = 0, xTimerAwal = 0, yTimerAwal = 0;
  float lebarTimer = 0, tinggiTimer = 0, lebarTimerAwal = 0, tinggiTimerAwal = 0;
  float currSkala = 1;          // the reload bar's fill, 0 to 1
  float tickSkalaSkrang = 0, tickSkalaAwal = 0;   // fill gained per game second
  int imageTimerBG = 0, imageTimerFill = 0;
  std::weak_ptr<TEnemyAnim> prey;   // the boar of the running strike

  void hapus();
  // Once a battle frame: reload, look, strike; it draws too.
  void update();
  // A boar's blow landed: the flash only, the blow itself takes the hp.
  void kena();
  void draw();
  // A defender of `kind` at the left of (row, column).
  static std::shared_ptr<TDefender> Generate(int row, int column, int kind, TWorld& world = battleWorld);
};
// One defender for each row whose first cell is open (none while a level is
// restored: its save brings them).
void generateDefenders();
extern TList<TDefender> defender_List;

// How close (x of the boar less x of the defender) a boar must come.
constexpr float DEFENDER_REACH = 60.0f;
// The strike's frame on which the boar falls.
constexpr int DEFENDER_STRIKE_FRAME = 9;
