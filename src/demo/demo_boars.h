// The demonstration field's boars: the battle's own boars (TEnemyAnim) made
// in the demonstration world. Their behaviour is the battle's; what differs
// there is a rule of the world or a step of its scene (battle/control/world.h),
// and what a scene adds (its replays, its sequence of boars) lives in the
// tables below, keyed by the scene: the reward's item code (newItem.tipe).
//
// What the demonstration never does, whatever the scene: start the battle's
// lose sequence, count a boar toward the level (totalEnemyLeft, kills, bio
// counters), drop an item, or touch a battle crop or defender (a boar only
// reaches the lists of its own world).
#pragma once
#include <memory>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "kinds/boars.h"
#include "kinds/weapons.h"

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
    {BOAR_SWORD, BAG_RATTAN_TRAP, kAnyColumn, DemoBoarAct::Nothing},
    {BOAR_SWORD, BAG_PAPAYA, kAnyColumn, DemoBoarAct::Nothing},
    {BOAR_SWORD, BAG_LONG_BEANS, 0, DemoBoarAct::Replay},
    {BOAR_SWORD, BAG_CARROT, 2, DemoBoarAct::OwnResetHidden},
    {BOAR_SWORD, BAG_TURNIP, kAnyColumn, DemoBoarAct::Nothing},
    {BOAR_SWORD, BAG_SNOW_PUMPKIN, 0, DemoBoarAct::Replay},
    {BOAR_SWORD, BAG_WATERMELON_FROZEN, 0, DemoBoarAct::Replay},
    {BOAR_SWORD, BAG_TREE_CONVOLUTION, 0, DemoBoarAct::Replay},
    {BOAR_SWORD, BAG_BANANA_CANNON, 3, DemoBoarAct::BananaTarget},
    {BOAR_SWORD, kAnyScene, 1, DemoBoarAct::Replay},
    {BOAR_SCYTHE, BAG_CARROT, 2, DemoBoarAct::OwnResetHidden},
    {BOAR_SCYTHE, BAG_WATERMELON_FROZEN, 0, DemoBoarAct::Replay},
    {BOAR_SCYTHE, BAG_TREE_CONVOLUTION, 0, DemoBoarAct::Replay},
    {BOAR_SCYTHE, kAnyScene, 1, DemoBoarAct::Replay},
    {BOAR_SPEAR_PLAIN, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_SPEAR, BAG_CARROT, 0, DemoBoarAct::HushedOwnReset},
    {BOAR_SHIELD_PLAIN, BAG_CARROT, 2, DemoBoarAct::OwnResetHidden},
    {BOAR_SHIELD_PLAIN, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_SHIELD_PLAIN, BAG_WATERMELON_FROZEN, 0, DemoBoarAct::Replay},
    {BOAR_SHIELD_PLAIN, kAnyScene, 1, DemoBoarAct::Replay},
    {BOAR_SHIELD, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::Replay},
    {BOAR_SPRING_PLAIN, BAG_WATERMELON_FROZEN, 2, DemoBoarAct::OwnReset},
    {BOAR_ROCKET, BAG_CARROT, 2, DemoBoarAct::HushedOwnReset},
    {BOAR_TREASURE_PLAIN, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_SPIKED_VEST_PLAIN, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_IRON_VEST_PLAIN, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_CAR, BAG_TREE_CONVOLUTION, 2, DemoBoarAct::OwnReset},
    {BOAR_INVISIBLE, kAnyScene, 0, DemoBoarAct::Replay},
};

// At the end of a walking or an attack cycle, once the boar has broken its weapon.
struct DemoCycleRule {
  int kind, scene;
  DemoBoarAct walk, attack;
};
inline constexpr DemoCycleRule kDemoCycleRules[] = {
    {BOAR_SWORD, BAG_CACTUS, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {BOAR_SWORD, kAnyScene, DemoBoarAct::Replay, DemoBoarAct::Nothing},
    {BOAR_SPEAR_PLAIN, BAG_CACTUS, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {BOAR_SKATEBOARD_PLAIN, BAG_CACTUS, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {BOAR_SPRING_PLAIN, BAG_CACTUS, DemoBoarAct::OwnReset, DemoBoarAct::OwnReset},
    {BOAR_TRIDENT, kAnyScene, DemoBoarAct::Replay, DemoBoarAct::Nothing},
};

// At the end of its death animation (`deathState` 0: either death).
struct DemoDeathRule {
  int kind, scene, deathState;
  DemoBoarAct act;
};
inline constexpr DemoDeathRule kDemoDeathRules[] = {
    {BOAR_SWORD, BAG_CARROT, 0, DemoBoarAct::OwnReset},  {BOAR_SWORD, BAG_TURNIP, 0, DemoBoarAct::OwnReset},
    // The Carrot's Spear Boar dies in its plain form; its sequence shows it
    // again armoured only, so it takes the armour back for the next playing.
    {BOAR_SPEAR_PLAIN, BAG_CARROT, 0, DemoBoarAct::RearmedOwnReset},
    {BOAR_SWORD, kAnyScene, 0, DemoBoarAct::Replay},
    {BOAR_SCYTHE, BAG_CARROT, 0, DemoBoarAct::Replay},
    {BOAR_ARROW, kAnyScene, 0, DemoBoarAct::Replay},
    {BOAR_SPEAR, BAG_CARROT, 0, DemoBoarAct::HushedOwnReset},
    {BOAR_SHIELD_PLAIN, BAG_CARROT, 0, DemoBoarAct::Replay},
    {BOAR_TRIDENT, BAG_TURNIP, 8, DemoBoarAct::HiddenOwnReset},
    {BOAR_TRIDENT, BAG_TURNIP, 0, DemoBoarAct::OwnReset},
    {BOAR_TRIDENT, kAnyScene, 0, DemoBoarAct::Replay},
    {BOAR_ROCKET, BAG_CARROT, 7, DemoBoarAct::HushedOwnReset},
    {BOAR_ROCKET, BAG_TURNIP, 8, DemoBoarAct::HushedOwnReset},
    {BOAR_YETI, kAnyScene, 0, DemoBoarAct::Replay},
};
// Kinds that stay on their last death frame where no rule of theirs holds;
// every other kind leaves the list as on the battle field.
inline constexpr int kDemoBoarsStayingDead[] = {BOAR_SCYTHE, BOAR_SHIELD_PLAIN, BOAR_SPEAR, BOAR_ROCKET};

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
    {BAG_CARROT, 1, 2, BOAR_SWORD, 0, false},
    {BAG_CARROT, 2, 3, BOAR_SCYTHE, 0, false},
    {BAG_CARROT, 3, 1, BOAR_SPEAR, 0, false},
    {BAG_TURNIP, 1, 2, BOAR_ROCKET, 0, false},
    {BAG_TURNIP, 2, 3, BOAR_SWORD, 0, false},
    {BAG_TURNIP, 3, 1, BOAR_TRIDENT, 0, false},
    {BAG_CACTUS, 1, 2, BOAR_SPRING, BOAR_SPRING_PLAIN, false},
    {BAG_CACTUS, 2, 3, BOAR_SWORD, 0, false},
    {BAG_CACTUS, 3, 1, BOAR_SKATEBOARD, BOAR_SKATEBOARD_PLAIN, false},
    {BAG_TREE_CONVOLUTION, 1, 2, BOAR_SHIELD, BOAR_SHIELD_PLAIN, false},
    {BAG_TREE_CONVOLUTION, 2, 4, BOAR_TREASURE, BOAR_TREASURE_PLAIN, false},
    {BAG_TREE_CONVOLUTION, 3, 1, BOAR_SPEAR, BOAR_SPEAR_PLAIN, true},
    {BAG_TREE_CONVOLUTION, 4, 5, BOAR_SPIKED_VEST, BOAR_SPIKED_VEST_PLAIN, false},
    {BAG_TREE_CONVOLUTION, 5, 6, BOAR_IRON_VEST, BOAR_IRON_VEST_PLAIN, false},
    {BAG_TREE_CONVOLUTION, 6, 3, BOAR_CAR, 0, false},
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
