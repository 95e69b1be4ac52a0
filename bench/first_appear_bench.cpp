// First appearances in a running fight: a kind's pictures and sounds load
// when its first object is made, in the middle of the fight. Each iteration
// releases the kinds it is about to use (as a level that never used them
// stands), then times the frame they first appear in. Pictures are decoded
// at load, as the SDL game does. Each figure comes twice: with the kinds
// decoded ahead (as the level's loading screen leaves the kinds it can use)
// and, for comparison, with nothing decoded ahead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "battle/boars/boar_fixture.h"
#include "battle/boars/enemy_kinds.h"
#include "battle/plants/trap_anim.h"
#include "kinds/weapons.h"
#include "kinds/boars.h"
#include "platform/headless/headless.h"
#include "platform/img.h"
#include "platform/snd.h"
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
    hl::decodePicturesWhenNeeded(false);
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

constexpr double kBudgetMs = 11.7;   // a frame's own work before it slips

// What was decoded ahead goes; with `ahead`, the codes are decoded ahead again.
void decodeAhead(bool ahead, std::initializer_list<int> codes) {
  imgForgetKept();
  sndForgetKept();
  if (ahead)
    for (int c : codes) prepareItemAssets(c);
}

// Times the frame of each first appearance: `prepare` (untimed) releases
// what is about to appear, `appear` makes it and says whether it stands on
// the field; the loop pass that follows is timed with it.
template <class Prepare, class Appear>
void firstAppearances(benchmark::State& state, Prepare prepare, Appear appear, const char* fault) {
  ff::Harness& h = fight();
  double worstMs = 0;
  int over = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const bool there = appear();
    h.step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    worstMs = std::max(worstMs, ms);
    over += ms > kBudgetMs;
    if (std::getenv("FF_BENCH_EACH")) std::fprintf(stderr, "frame %.2f ms\n", ms);
    state.PauseTiming();
    dieUnless(there && currLevelName == LEV_UTAMA, fault);
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
  state.counters["frames_over_budget"] = over;
}

// Three boars of three kinds not loaded come in in one frame.
void BM_FirstBoarsOfThreeKinds(benchmark::State& state) {
  const bool ahead = state.range(0) != 0;
  constexpr int kinds = static_cast<int>(std::size(kBoarKinds));
  int at = 0;
  int codes[3] = {};
  firstAppearances(
      state,
      [&] {
        enemyAnim_List.clear();
        totalEnemyLeft = 100000;
        for (int& c : codes) c = kBoarKinds[at++ % kinds].code;
        for (int c : codes) ImageKontrolMusuh(c, AssetAction::Unload);
        decodeAhead(ahead, {codes[0], codes[1], codes[2]});
      },
      [&] {
        for (int i = 0; i < 3; ++i) ff::walker(i * 2, codes[i], static_cast<float>(arrColX[10]));
        return enemyAnim_List.count() >= 3;
      },
      "the three boars are not on the field");
}
BENCHMARK(BM_FirstBoarsOfThreeKinds)->ArgName("decoded_ahead")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(13);

// A weapon of a kind not loaded is bought and placed: its set loads and the
// plant stands on the field in the same frame.
void BM_FirstWeaponOfAKind(benchmark::State& state) {
  const bool ahead = state.range(0) != 0;
  constexpr int kinds = static_cast<int>(std::size(kWeaponKinds));
  int at = 0;
  const WeaponKindInfo* kind = nullptr;
  firstAppearances(
      state,
      [&] {
        trapAnim_List.clear();
        for (int r = 0; r < GRID_ROWS; ++r)
          for (int c = 0; c < GRID_COLS; ++c) battleWorld.setCell(r, c, 0);
        kind = &kWeaponKinds[at++ % kinds];
        // Its bag waits in the panel; the plant's own set is released with it.
        ImageKontrolSenjata(kind->bagCode, AssetAction::Unload);
        decodeAhead(ahead, {kind->weaponCode});
        ImageKontrolSenjata(kind->bagCode, AssetAction::Load);
      },
      [&] {
        // Picked up and put down: the plant's set loads as the cursor takes it.
        ImageKontrolSenjata(kind->weaponCode, AssetAction::Load);
        auto plant = kind->bagCode == 590 ? TTrapAnim::GenerateGinseng(2, 4, kind->bagCode, 0)
                                          : TTrapAnim::Generate(2, 4, kind->bagCode, 0);
        return plant && trapAnim_List.contains(plant.get()) && plant->image != 0;
      },
      "the weapon is not on the field with its picture");
}
BENCHMARK(BM_FirstWeaponOfAKind)->ArgName("decoded_ahead")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(24);

}  // namespace
