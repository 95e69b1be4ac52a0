// The demonstration field's boars, their shots and the scheduler that
// brings waiting boars in: battle boars made in demoWorld.
#pragma once
#include <memory>

#include "battle/boars/enemy_anim.h"
#include "battle/boars/enemy_weapon.h"

// A boar of the scene on (row, column), appended to nitm_EnemyAnim_List
// when listFlag is 0.
std::shared_ptr<TEnemyAnim> generateDemoBoar(int row, int column, int boarCode, int itemDrop, int wave, int delay,
                                             int listFlag);
// One frame of a demonstration boar; it draws too.
void updateDemoBoar(TEnemyAnim& e);
// The replay: the boar back where the scene put it.
void resetDemoBoar(TEnemyAnim& e);
// One frame of a demonstration boar's shot.
void updateDemoBoarShot(TEnemyWeapon& s);
