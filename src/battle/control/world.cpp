// The battle world, bound to the battle's globals.
#include "battle/control/world.h"

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/boars/waves.h"
#include "battle/control/boar_mania.h"
#include "battle/control/catapult.h"
#include "battle/control/defenders.h"
#include "battle/control/extra_games.h"
#include "battle/control/farm_tools.h"
#include "battle/control/hud.h"
#include "battle/control/level_timer.h"
#include "battle/control/obstacles.h"
#include "battle/control/powers.h"
#include "battle/plants/bag_plant.h"
#include "battle/plants/bag_trap.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/plant_anim.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_shots.h"
#include "platform/img.h"
#include "shell/balloons.h"
#include "shell/grid.h"
#include "shell/planting_tick.h"
#include "shell/screen_mode.h"
#include "shell/startup_assets.h"

namespace {
// The bounds for both cell accessors: rows 0 to GRID_ROWS-1, columns 0 to GRID_COLS-1.
bool inGrid(int row, int column) { return row >= 0 && row < GRID_ROWS && column >= 0 && column < GRID_COLS; }

// The offset plus the current background's width, computed on each call, so a new background or
// screen mode takes effect at once.
float battleRightEdge() { return static_cast<float>(wideOffsetX() + imgWidth(imageBGCurrent)); }
}  // namespace

// A read outside the grid and a read from a world with no occupancy both give 0, the same as an
// empty cell.
int TWorld::cell(int row, int column) const {
  return arrGrid && inGrid(row, column) ? arrGrid[row][column] : 0;
}

void TWorld::setCell(int row, int column, int value) const {
  if (arrGrid && inGrid(row, column)) arrGrid[row][column] = value;
}

// Zeroes every cell; a world without occupancy is left alone.
void TWorld::clearGrid() const {
  if (!arrGrid) return;
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) arrGrid[r][c] = 0;
}

// Aggregate initialisation binds the references in TWorld's member order, so this list must follow
// world.h's order. rules, scene and isDemo keep their defaults: kBattleRules, no scene, and isDemo
// false.
TWorld battleWorld{
    enemyAnimPreview_List, itemDrop_List,     animPanenBuah_List, animFarmTool_List,
    obstacleTanam_List,    enemyAnim_List,    trapAnim_List,      btnPower_List,
    plantAnim_List,        ballonTextPlant_List, bagPlant_List,   bagTrap_List,
    targetTanamDone_List,  farmTool_List,     powerAnim_List,     ninjaWeapon_List,
    defender_List,         effEnemy_List,     nomorLevel_List,    moneyGame_List,
    nilaiLevel_List,       panenCounter_List, btnLumbung_List,    btnBoar_List,
    animHammerExtra_List,  enemyWeapon_List,
    arrRowY,               arrColX,           arrGrid,
    waktuGame,             lamaGame,          batasWaktuSilver,   timerGame,
    battleRightEdge,
};
