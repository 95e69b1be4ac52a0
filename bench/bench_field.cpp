/*
 * Fills a running fight with a fixed crowd and keeps it at that size. build empties the battle
 * lists and grid cells, then calls topUp. topUp plants each cell and spawns boars from a seeded
 * generator until the count is met and every requested kind stands. It also adds shots and
 * effects. The benchmarks call topUp between frames because the fight thins the field, and
 * checkOrDie exits with status 2 when counts or kinds fall short.
 */
#include "bench_field.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/control/world.h"
#include "battle/control/battle_frame.h"
#include "battle/plants/harvest_flight.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "battle/plants/weapon_shots.h"
#include "kinds/boars.h"
#include "shell/game_state.h"
#include "shell/grid.h"

namespace ff::bench {

namespace {

// Straight shooters' shots: they fly until they hit or leave the field.
constexpr int kShotKinds[] = {211, 241, 285, 291};

// Cells take weapon kinds in reading order and wrap around: cell (r, c) uses index r*GRID_COLS+c
// modulo the number of kinds.
int weaponBagAt(int row, int column) {
  constexpr int kinds = static_cast<int>(std::size(kWeaponKinds));
  return kWeaponKinds[(row * GRID_COLS + column) % kinds].bagCode;
}

std::shared_ptr<TTrapAnim> plantAt(int row, int column) {
  const int bag = weaponBagAt(row, column);
  // Bag code 590 is made by GenerateGinseng; every other bag goes through Generate.
  if (bag == 590) return TTrapAnim::GenerateGinseng(row, column, bag, 0);
  return TTrapAnim::Generate(row, column, bag, 0);
}

}  // namespace

// A linear congruential step whose unsigned product wraps modulo 2^32. The low 8 bits are dropped
// before the modulo, giving 0..n-1, so n must be positive. Each FullField starts from the same
// seed, so its draws repeat from run to run.
int FullField::next(int n) {
  seed_ = seed_ * 1103515245u + 12345u;
  return static_cast<int>((seed_ >> 8) % static_cast<unsigned>(n));
}

void FullField::build(std::vector<int> kinds) {
  kinds_ = std::move(kinds);
  if (kinds_.empty())
    for (const auto& k : kBoarKinds) kinds_.push_back(k.code);
  enemyAnim_List.clear();
  enemyAnimPreview_List.clear();
  trapAnim_List.clear();
  for (auto& row : planted_)
    for (auto& p : row) p.reset();
  plantAnim_List.clear();
  ninjaWeapon_List.clear();
  effEnemy_List.clear();
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c) battleWorld.setCell(r, c, 0);
  moneyLevel = 1000000;
  topUp();
}

void FullField::topUp() {
  // The fight goes on as long as the benchmark runs.
  totalEnemyLeft = 100000;
  for (int r = 0; r < GRID_ROWS; ++r)
    for (int c = 0; c < GRID_COLS; ++c)
      if (auto& p = planted_[r][c]; !p || !trapAnim_List.contains(p.get())) p = plantAt(r, c);

  const int kinds = static_cast<int>(kinds_.size());
  // Boars start between column 2's x and 60 past the grid's right edge.
  const int right = arrColX[GRID_COLS] + 60, left = arrColX[2];
  for (int i = enemyAnim_List.count(); i < kBoars; ++i) {
    const int code = kinds_[static_cast<size_t>(next(kinds))];
    walker(next(GRID_ROWS), code, static_cast<float>(left + next(right - left)));
  }
  // Every kind at least once: the rare ones put back first.
  std::set<int> seen;
  for (const auto& e : enemyAnim_List) seen.insert(e->tipe);
  // Each kind missing after the fill gets one more boar near the right edge, so the count can end
  // above kBoars.
  for (int code : kinds_)
    if (!seen.count(code)) walker(next(GRID_ROWS), code, static_cast<float>(right - next(200)));

  for (int i = ninjaWeapon_List.count(); i < kShots; ++i) {
    const int row = next(GRID_ROWS);
    const float x = static_cast<float>(arrColX[0] + next(arrColX[GRID_COLS] - arrColX[0]));
    const float y = static_cast<float>(arrRowY[row + 1] - 30);
    TNinjaWeapon::GenerateNinjaWeapon(x, y, 1, kShotKinds[next(4)], 1, row, 8, 0, 0);
  }
  for (int i = effEnemy_List.count(); i < kEffects; ++i)
    TEffEnemy::GenerateEnemyEffect(arrColX[2] + next(700), arrRowY[0] + next(400), kShotKinds[next(4)]);
}

int FullField::plants() const { return trapAnim_List.count(); }
int FullField::boars() const { return enemyAnim_List.count(); }
int FullField::shots() const { return ninjaWeapon_List.count(); }

void FullField::checkOrDie(const char* what) const {
  // The plants' own second forms (shells, bursts) and the effects of real
  // hits come on top of what the field was filled with.
  int onCells = 0;
  for (const auto& row : planted_)
    for (const auto& p : row) onCells += p && trapAnim_List.contains(p.get());
  // Plants standing on their own cells must number exactly kPlants, while the other lists need
  // only reach their minimum. The level and battle flags must show a fight still running.
  bool ok = onCells == kPlants && boars() >= kBoars && shots() >= kShots && effEnemy_List.count() >= kEffects &&
            currLevelName == LEV_UTAMA && isBattleStop == 0;
  std::set<int> weaponKinds, boarKinds;
  for (const auto& t : trapAnim_List) weaponKinds.insert(t->tipe);
  for (const auto& e : enemyAnim_List) boarKinds.insert(e->tipe);
  // Weapon kinds are matched by weaponCode against the plants' tipe, even though cells are planted
  // by bagCode.
  for (const auto& w : kWeaponKinds) ok = ok && weaponKinds.count(w.weaponCode);
  for (int code : kinds_) ok = ok && boarKinds.count(code);
  if (ok) return;
  std::fprintf(stderr,
               "%s: the field is not what the benchmark times: %d plants, %d of the field's own (%d kinds), %d boars (%d kinds), "
               "%d shots, %d effects, scene %d, battle stopped %d\n",
               what, plants(), onCells, static_cast<int>(weaponKinds.size()), boars(), static_cast<int>(boarKinds.size()),
               shots(), effEnemy_List.count(), currLevelName, isBattleStop);
  std::exit(2);
}

}  // namespace ff::bench
