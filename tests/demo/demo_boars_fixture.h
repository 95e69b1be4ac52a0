// A small demonstration world for the boars' tests: its own boars, weapons,
// crops, defenders, drops and boar shots on the demonstration grid, with its own clock;
// every other list (the bags too) is the battle's. Entered from an emptied running fight.
#pragma once
#include <memory>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"
#include "battle/control/item_drops.h"
#include "battle/control/level_timer.h"
#include "battle/control/world.h"
#include "battle/panels/new_item.h"
#include "battle/plants/bag_trap.h"
#include "demo/demo_boars.h"
#include "shell/grid.h"

namespace ff {

struct DemoBoarField {
  TList<TEnemyAnim> boars;
  TList<TTrapAnim> weapons;
  TList<TPlantAnim> crops;
  TList<TDefender> defenders;
  TList<TItemDrop> drops;
  TList<TEnemyWeapon> shots;
  float seconds = 300, full = 300, silver = 0;
  TWorld world{
      battleWorld.enemyAnimPreview_List, drops, battleWorld.animPanenBuah_List, battleWorld.animFarmTool_List,
      battleWorld.obstacleTanam_List, boars, weapons, battleWorld.btnPower_List, crops,
      battleWorld.ballonTextPlant_List, battleWorld.bagPlant_List, battleWorld.bagTrap_List, battleWorld.targetTanamDone_List,
      battleWorld.farmTool_List, battleWorld.powerAnim_List, battleWorld.ninjaWeapon_List, defenders,
      battleWorld.effEnemy_List, battleWorld.nomorLevel_List, battleWorld.moneyGame_List,
      battleWorld.nilaiLevel_List, battleWorld.panenCounter_List, battleWorld.btnLumbung_List,
      battleWorld.btnBoar_List, battleWorld.animHammerExtra_List, shots, arrRowYNitm,
      arrColXNitm, nullptr, seconds, full, silver, battleWorld.timerGame, battleWorld.rightEdge, demoWorld.rules, demoWorld.scene, true};

  // The scene of reward `item`.
  explicit DemoBoarField(int item) { newItem.tipe = item; }
  DemoBoarField(const DemoBoarField&) = delete;

  std::shared_ptr<TEnemyAnim> boar(int row, int column, int kind, int delay = 0) {
    return generateDemoBoar(row, column, kind, 0, 0, delay, 0, world);
  }
  // A demo second passes.
  void tick() { seconds -= 1; }
  // One demonstration frame of the boars: the scheduler, then each boar.
  void frame() {
    updateDemoBoarWave(world);
    for (auto e : boars) e->update();
  }
  // The boar walking, its clock seen.
  static void walking(TEnemyAnim& e) {
    e.state = 1;
    e.isDraw = 1;
    e.munculCounter = 0;
    setEnemyStrip(e, 1);
    e.currWaktuGame = e.world->waktuGame;
  }
};

}  // namespace ff
