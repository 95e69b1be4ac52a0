// The demonstration field's boars and their scheduler.
#include "demo/demo_boars.h"

#include "demo/new_item_demo.h"
#include "shell/grid.h"
#include "shell/pending.h"

std::shared_ptr<TEnemyAnim> generateDemoBoar(int row, int column, int boarCode, int itemDrop, int wave, int delay,
                                             int listFlag) {
  // Made on no list: nothing of it counts toward the battle's boars.
  auto e = TEnemyAnim::GenerateEnemy(row, boarCode, itemDrop, wave, delay, -1, demoWorld);
  const int c = column < 0 ? 0 : column > 13 ? 13 : column;
  const int r = row < 0 ? 0 : row > 6 ? 6 : row;
  e->id = nitm_EnemyAnim_List.count() + 1;
  e->noBaris = row;
  e->noKolom = column;
  e->x = e->xAwal = static_cast<float>(arrColXNitm[c] + 60);
  e->y = e->yAwal = static_cast<float>(arrRowYNitm[r] - 15);
  e->isDraw = 1;
  if (listFlag == 0) nitm_EnemyAnim_List.addLast(e);
  PENDING("the demonstration boars' own set-up");
  return e;
}

void updateDemoBoar(TEnemyAnim& e) {
  e.draw();
  PENDING("the demonstration boars");
}

void resetDemoBoar(TEnemyAnim&) { PENDING("the demonstration boars' replay"); }

void updateDemoBoarShot(TEnemyWeapon&) { PENDING("the demonstration boars' shots"); }

void updateNewItemDemoWave() { PENDING("the demonstration boars' scheduler"); }
