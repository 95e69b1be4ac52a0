// First appearances in a running fight: a kind's pictures and sounds load
// when its first object is made, in the middle of the fight. Each iteration
// releases the kinds it is about to use (as a level that never used them
// stands), then times the frame they first appear in.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/plants/trap_anim.h"
#include "battle/plants/weapon_kinds.h"
#include "shell/asset_loaders.h"
#include "shell/game_ids.h"
#include "shell/game_state.h"
#include "shell/grid.h"
#include "support/harness.h"

namespace {

ff::Harness& fight() {
  static ff::Harness h;
  static bool ready = false;
  if (!ready) {
    h.toLevel(MODE_BATTLE, 1, 4);
    ready = true;
  }
  return h;
}

void dieUnless(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "first appearance: %s\n", what);
  std::exit(2);
}

// Three boars of three kinds not loaded come in in one frame.
void BM_FirstBoarsOfThreeKinds(benchmark::State& state) {
  ff::Harness& h = fight();
  constexpr int kinds = static_cast<int>(std::size(kEnemyKinds));
  int at = 0;
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    enemyAnim_List.clear();
    totalEnemyLeft = 100000;
    int codes[3];
    for (int& c : codes) c = kEnemyKinds[at++ % kinds].code;
    for (int c : codes) ImageKontrolMusuh(c, AssetAction::Unload);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ff::walker(i * 2, codes[i], static_cast<float>(arrColX[10]));
    h.step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms > worstMs) worstMs = ms;
    state.PauseTiming();
    dieUnless(enemyAnim_List.count() >= 3 && currLevelName == LEV_UTAMA, "the three boars are not on the field");
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_FirstBoarsOfThreeKinds)->Unit(benchmark::kMillisecond)->Iterations(13);

// A weapon of a kind not loaded is bought and placed: its set loads and the
// plant stands on the field in the same frame.
void BM_FirstWeaponOfAKind(benchmark::State& state) {
  ff::Harness& h = fight();
  constexpr int kinds = static_cast<int>(std::size(kWeaponKinds));
  int at = 0;
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    trapAnim_List.clear();
    for (int r = 0; r < GRID_ROWS; ++r)
      for (int c = 0; c < GRID_COLS; ++c) battleWorld.setCell(r, c, 0);
    const auto& kind = kWeaponKinds[at++ % kinds];
    // Its bag waits in the panel; the plant's own set is released with it.
    ImageKontrolSenjata(kind.bagCode, AssetAction::Unload);
    ImageKontrolSenjata(kind.bagCode, AssetAction::Load);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // Picked up and put down: the plant's set loads as the cursor takes it.
    ImageKontrolSenjata(kind.weaponCode, AssetAction::Load);
    auto plant = kind.bagCode == 590 ? TTrapAnim::GenerateGinseng(2, 4, kind.bagCode, 0)
                                     : TTrapAnim::Generate(2, 4, kind.bagCode, 0);
    const bool placed = plant && trapAnim_List.contains(plant.get()) && plant->image != 0;
    h.step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (ms > worstMs) worstMs = ms;
    state.PauseTiming();
    dieUnless(placed, "the weapon is not on the field with its picture");
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_FirstWeaponOfAKind)->Unit(benchmark::kMillisecond)->Iterations(24);

}  // namespace
