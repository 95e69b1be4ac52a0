// The new-item reward's demonstration field: a small scene of its own
// (lists, grid arrRowYNitm / arrColXNitm, clock) where the won item is seen
// at work inside the reward's panel. This is its driver: it builds the scene
// for an item code, runs one frame of it in its drawing order, replays it
// and clears it.
//
// Its objects are the battle's own types living in demoWorld.
#pragma once
#include <memory>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/dwarf.h"
#include "battle/control/farm_tools.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/world.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "platform/lst.h"

struct TBallonTextPlant;

// The demonstration objects are the battle's own types made in demoWorld:
// every rule that differs there is switched by the world, so a battle fix
// reaches the demonstration too. The extra fields they need are members the
// battle leaves unused.
using TNITM_TrapAnim = TTrapAnim;
using TNITM_NinjaWeapon = TNinjaWeapon;
using TNITM_EnemyWeapon = TEnemyWeapon;
using TNITM_PlantAnim = TPlantAnim;
using TNITM_EnemyAnim = TEnemyAnim;
using TNITM_ObstacleTanam = TObstacleTanam;
using TNITM_AnimFarmTool = TAnimFarmTool;
using TNITM_EffEnemy = TEffEnemy;
using TNITM_TimerGame = TTimerGame;
using TNITM_AnimKurcaci = TAnimKurcaci;

extern TList<TNITM_TrapAnim> nitm_TrapAnim_List;
extern TList<TNITM_NinjaWeapon> nitm_NinjaWeapon_List;
extern TList<TNITM_PlantAnim> nitm_PlantAnim_List;
extern TList<TNITM_EnemyAnim> nitm_EnemyAnim_List;
extern TList<TNITM_EnemyWeapon> nitm_EnemyWeapon_List;
extern TList<TNITM_ObstacleTanam> nitm_ObstacleTanam_List;
extern TList<TNITM_AnimFarmTool> nitm_AnimFarmTool_List;
// The demonstration's own hint balloons and hit effects: the battle's stay
// out of it.
extern TList<TBallonTextPlant> nitm_BallonTextPlant_List;
extern TList<TNITM_EffEnemy> nitm_EffEnemy_List;
// The demonstration clock: its own game seconds from 300, one each 19th
// frame; never drawn.
extern TNITM_TimerGame nitm_TimerGame;
extern TNITM_AnimKurcaci nitm_AnimKurcaci;

// The demonstration objects' factories: the battle's, made in demoWorld.
std::shared_ptr<TNITM_TrapAnim> generateDemoTrap(int row, int column, int bagCode, int slot);
std::shared_ptr<TNITM_PlantAnim> generateDemoPlant(int row, int column, int seedCode, int slot);
std::shared_ptr<TNITM_ObstacleTanam> generateDemoObstacle(int row, int column, int code, int stage);
std::shared_ptr<TNITM_AnimFarmTool> generateDemoFarmTool(int row, int column, int code);
void generateDemoTimer();
void generateDemoDwarf(int x, int y);

// The level just won is story level season-level: the scenes are told apart by it.
bool demoLevelIs(int season, int level);

// The scene for an item code (empty for codes without one); it sleeps
// until the reward's panel shows.
void generateNewItemDemo(int itemCode);
// One frame of the panel and its field, while the panel shows.
void updateNewItemDemo();
void updateNewItemDemoWave();
void resetNewItemDemo();
void resetNewItemDemoTraps();
void hapusNewItemDemo();

// Fills the asset loaders' release checks for the demonstration lists.
void hookNewItemDemoAssets();

// A scene's table row, for the tests that walk the same tables.
struct DemoCell {
  int row, column;
};
struct DemoBoar {
  int code, row, column;
  int delay;  // 1000 "later"; a shot delay for the Arrow and Yeti Boars
};
struct DemoWeapon {
  int code, row, column, slot;
};
struct WeaponScene {
  int item;
  DemoWeapon weapons[4];
  int weaponCount;
  DemoBoar boars[9];
  int boarCount;
  int nameFrame;
  int urutanTampil;  // 0 when the scene leaves it
};
struct ToolScene {
  int item;
  int obstacle;      // obstacle code, 0 none
  DemoCell cells[3];
  int nameFrame;
};
const WeaponScene* weaponSceneOf(int item);
const ToolScene* toolSceneOf(int item);
