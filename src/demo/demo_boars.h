// The demonstration field's boars: the battle's own boars (TEnemyAnim) made
// in the demonstration world. Their behaviour is the battle's; what differs
// there is switched by world->isDemo inside it, and what a scene adds (its
// replays, its sequence of boars) lives in the tables below, keyed by the
// scene: the reward's item code (newItem.tipe).
//
// What the demonstration never does, whatever the scene: start the battle's
// lose sequence, count a boar toward the level (totalEnemyLeft, kills, bio
// counters), drop an item, or touch a battle crop or defender (a boar only
// reaches the lists of its own world).
#pragma once
#include <memory>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"

// A boar of `kind` on `column` of `row`, waiting (state 0) until the
// scheduler brings it in after `delay` demo seconds (1000: until a scene's
// sequence shows it). For the Arrow and Yeti Boars `delay` is the first
// shot's delay in seconds instead, and they come in at once. `listFlag` 0
// appends it (and a Commander's escorts) to the world's boar list.
std::shared_ptr<TEnemyAnim> generateDemoBoar(int row, int column, int kind, int itemDrop, int wave, int delay,
                                             int listFlag, TWorld& world = demoWorld);
// One frame of a demonstration boar (the battle's behaviour); it draws too.
void updateDemoBoar(TEnemyAnim& e);
// The replay: the boar starts over (TEnemyAnim::reset).
void resetDemoBoar(TEnemyAnim& e);
// One frame of a demonstration boar's shot.
void updateDemoBoarShot(TEnemyWeapon& s);

// The scheduler, first in every demonstration frame: once a demo second it
// counts down the waiting boars' delays and brings in those whose delay ran
// out. updateNewItemDemoWave runs it on demoWorld.
void updateDemoBoarWave(TWorld& world);

// What a scene's boar does at one of its moments.
enum class DemoBoarAct {
  Nothing,
  Replay,             // the whole scene starts over
  OwnReset,           // the boar and the weapons start over
  OwnResetHidden,     // the same, and the boar stays hidden
  HushedOwnReset,     // its sounds stop, then its own reset
  HiddenOwnReset,     // hidden first (a burnt boar), then its own reset
  RearmedOwnReset,    // its armour back on (its sounds stop), then its own reset
  BananaTarget,       // the Banana Cannon's target shows
};
constexpr int kAnyScene = 0;
constexpr int kAnyColumn = -1;

// After a walking step, on reaching `column`. The kind's row of its scene
// wins over its kAnyScene row.
struct DemoStepRule {
  int kind, scene, column;
  DemoBoarAct act;
};
inline constexpr DemoStepRule kDemoStepRules[] = {
    {311, 561, kAnyColumn, DemoBoarAct::Nothing},   {311, 589, kAnyColumn, DemoBoarAct::Nothing},
    {311, 541, 0, DemoBoarAct::Replay},             {311, 581, 2, DemoBoarAct::OwnResetHidden},
    {311, 583, kAnyColumn, DemoBoarAct::Nothing},   {311, 592, 0, DemoBoarAct::Replay},
    {311, 594, 0, DemoBoarAct::Replay},             {311, 593, 0, DemoBoarAct::Replay},
    {311, 597, 3, DemoBoarAct::BananaTarget},       {311, kAnyScene, 1, DemoBoarAct::Replay},
    {321, 581, 2, DemoBoarAct::OwnResetHidden},     {321, 594, 0, DemoBoarAct::Replay},
    {321, 593, 0, DemoBoarAct::Replay},             {321, kAnyScene, 1, DemoBoarAct::Replay},
    {331, 593, 2, DemoBoarAct::OwnReset},           {332, 581, 0, DemoBoarAct::HushedOwnReset},
    {323, 581, 2, DemoBoarAct::OwnResetHidden},     {323, 593, 2, DemoBoarAct::OwnReset},
    {323, 594, 0, DemoBoarAct::Replay},             {323, kAnyScene, 1, DemoBoarAct::Replay},
    {322, 593, 2, DemoBoarAct::Replay},             {381, 594, 2, DemoBoarAct::OwnReset},
    {372, 581, 2, DemoBoarAct::HushedOwnReset},     {375, 593, 2, DemoBoarAct::OwnReset},
    {378, 593, 2, DemoBoarAct::OwnReset},           {388, 593, 2, DemoBoarAct::OwnReset},
    {393, 593, 2, DemoBoarAct::OwnReset},           {392, kAnyScene, 0, DemoBoarAct::Replay},
};

// At the end of a walking or an attack cycle, once the boar has broken its weapon.
struct DemoCycleRule {
  int kind, scene;
  DemoBoarAct walk, attack;
};
inline constexpr DemoCycleRule kDemoCycleRules[] = {
    {311, 584, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {311, kAnyScene, DemoBoarAct::Replay, DemoBoarAct::Nothing},
    {331, 584, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {334, 584, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {381, 584, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {341, kAnyScene, DemoBoarAct::Replay, DemoBoarAct::Nothing},
};

// At the end of its death animation (`deathState` 0: either death).
struct DemoDeathRule {
  int kind, scene, deathState;
  DemoBoarAct act;
};
inline constexpr DemoDeathRule kDemoDeathRules[] = {
    {311, 581, 0, DemoBoarAct::OwnReset},       {311, 583, 0, DemoBoarAct::OwnReset},
    // The Carrot's Spear Boar dies in its plain form; its sequence shows it
    // again armoured only, so it takes the armour back for the next playing.
    {331, 581, 0, DemoBoarAct::RearmedOwnReset},
    {311, kAnyScene, 0, DemoBoarAct::Replay},   {321, 581, 0, DemoBoarAct::Replay},
    {313, kAnyScene, 0, DemoBoarAct::Replay},   {332, 581, 0, DemoBoarAct::HushedOwnReset},
    {323, 581, 0, DemoBoarAct::Replay},         {341, 583, 8, DemoBoarAct::HiddenOwnReset},
    {341, 583, 0, DemoBoarAct::OwnReset},       {341, kAnyScene, 0, DemoBoarAct::Replay},
    {372, 581, 7, DemoBoarAct::HushedOwnReset}, {372, 583, 8, DemoBoarAct::HushedOwnReset},
    {394, kAnyScene, 0, DemoBoarAct::Replay},
};
// Kinds that stay on their last death frame where no rule of theirs holds;
// every other kind leaves the list as on the battle field.
inline constexpr int kDemoBoarsStayingDead[] = {321, 323, 332, 372};

// The scenes that show their boars one after another: at step `step` of the
// panel's urutanTampil a reset moves it to `next` and shows the first boar of
// `kind` (or of its `plain` form, turned back into `kind`); `every` shows all
// of them, and stops the Car Boars' sounds on the way.
struct DemoSequenceStep {
  int scene, step, next;
  int kind, plain;
  bool every;
};
inline constexpr DemoSequenceStep kDemoSequences[] = {
    {581, 1, 2, 311, 0, false},   {581, 2, 3, 321, 0, false},   {581, 3, 1, 332, 0, false},
    {583, 1, 2, 372, 0, false},   {583, 2, 3, 311, 0, false},   {583, 3, 1, 341, 0, false},
    {584, 1, 2, 382, 381, false}, {584, 2, 3, 311, 0, false},   {584, 3, 1, 333, 334, false},
    {593, 1, 2, 322, 323, false}, {593, 2, 4, 376, 375, false}, {593, 3, 1, 332, 331, true},
    {593, 4, 5, 379, 378, false}, {593, 5, 6, 389, 388, false}, {593, 6, 3, 393, 0, false},
};

// The scene the demonstration plays now (the reward's item code).
int demoBoarScene();

// The boars' moments, called from their battle behaviour on the demo field.
void demoBoarStepped(TEnemyAnim& e);
void demoBoarCycleEnded(TEnemyAnim& e, bool attackCycle);
// True when the boar stays in its list (a rule restarted it, or it lies on
// its last frame); false when it leaves as on the battle field.
bool demoBoarDeathEnded(TEnemyAnim& e);
// A boar's blow on a demonstration weapon: as on the battle field, but the
// weapons some kinds break are hidden in place for the replay, and some
// scenes end the attack early (see the .cpp).
void demoBoarStrikesWeapon(TEnemyAnim& e, TTrapAnim& t);
// A weapon the boar walks past on the demonstration field; `battle` is what
// its battle kind does.
bool demoBoarPassesOver(const TEnemyAnim& e, const TTrapAnim& t, bool battle);
// The sequence step of a reset; false in a scene without one.
bool demoBoarSequenceReset(TEnemyAnim& e);
